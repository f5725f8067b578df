#pragma once

// Blanks (spaces and tabs) around a value read from a text file, as the
// settings, scheme and game files are written by hand.

#include <string_view>

namespace vexley {

inline std::string_view trimmedBlanks(std::string_view text) {
    const auto blank = [](char c) { return c == ' ' || c == '\t'; };
    while (!text.empty() && blank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && blank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace vexley
