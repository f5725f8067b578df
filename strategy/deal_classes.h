#pragma once

// The 2,598,960 possible deals fall into 134,459 classes under renaming of the
// suits: deals of one class play alike (the pay categories do not depend on
// which suit is which), so the analyzer works out one deal per class and
// weighs it by the size of its class.

#include "engine/card.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vexley::analyzer {

struct DealClass {
    std::array<std::uint8_t, kHandSize> codes{}; // the representative deal, ascending codes
    std::uint8_t weight = 0;                     // deals in the class (1..24)

    std::array<Card, kHandSize> cards() const {
        return {codes[0], codes[1], codes[2], codes[3], codes[4]};
    }
};

// Every class once. The representative gives suit 0 the most cards, suit 1
// the next most and so on (equal counts by rank pattern).
std::vector<DealClass> dealClasses();

} // namespace vexley::analyzer
