#pragma once

// UTF-8 text read one character at a time, and the characters that steer
// how text is shown rather than being shown themselves: controls (tab, line
// breaks, escape, the C1 controls) and formats (direction overrides,
// zero-width joiners, the byte order mark). A table's name may hold none of
// them, and an error message writes them escaped.

#include <cstddef>
#include <string_view>

namespace vexley {

// One character read from UTF-8 text.
struct Utf8Char {
    char32_t code = 0;      // the character; the byte itself when not valid
    std::size_t length = 1; // the bytes it takes; 1 for a byte that is not valid
    bool valid = false;     // false for a byte that begins no well-formed sequence
};

// The character at the start of `text` (not empty). A stray continuation
// byte, an overlong form, a surrogate, a code beyond U+10FFFF and a sequence
// cut short are not valid UTF-8: each of their bytes reads as one byte that
// is not valid.
Utf8Char readUtf8Char(std::string_view text);

// Whether `text` is well-formed UTF-8 throughout.
bool isValidUtf8(std::string_view text);

// Whether `c` is a control or format character: Unicode general category Cc
// (C0 controls, DEL, C1 controls), Cf (formats such as U+202E right-to-left
// override), Zl or Zp (line and paragraph separators).
bool isControlOrFormat(char32_t c);

} // namespace vexley
