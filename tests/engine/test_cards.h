#pragma once

// Five cards from text such as "As Td 2c 9h Kh", for test tables.

#include "engine/card_text.h"

#include <gtest/gtest.h>

#include <array>
#include <stdexcept>
#include <string>

namespace vexley::test {

inline std::array<Card, kHandSize> cards(const std::string& text) {
    const auto parsed = parseHand(std::string_view(text));
    if (!parsed) {
        throw std::invalid_argument("bad test hand \"" + text + "\": " + parsed.error);
    }
    return *parsed.value;
}

} // namespace vexley::test
