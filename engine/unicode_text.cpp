#include "engine/unicode_text.h"

#include <algorithm>
#include <array>

namespace vexley {

namespace {

struct FormatRange {
    char32_t first;
    char32_t last;
};

// The characters of general category Cf in Unicode 14.0, in order: every
// code point whose category Python 3.11's unicodedata module (Unicode
// 14.0.0) gives as "Cf", runs of neighbours joined into one range.
constexpr std::array<FormatRange, 21> kFormatRanges{{
    {0x00AD, 0x00AD},   {0x0600, 0x0605},   {0x061C, 0x061C},   {0x06DD, 0x06DD},
    {0x070F, 0x070F},   {0x0890, 0x0891},   {0x08E2, 0x08E2},   {0x180E, 0x180E},
    {0x200B, 0x200F},   {0x202A, 0x202E},   {0x2060, 0x2064},   {0x2066, 0x206F},
    {0xFEFF, 0xFEFF},   {0xFFF9, 0xFFFB},   {0x110BD, 0x110BD}, {0x110CD, 0x110CD},
    {0x13430, 0x13438}, {0x1BCA0, 0x1BCA3}, {0x1D173, 0x1D17A}, {0xE0001, 0xE0001},
    {0xE0020, 0xE007F},
}};

bool isFormatCharacter(char32_t c) {
    // The first range that ends at or after c.
    const auto range =
        std::lower_bound(kFormatRanges.begin(), kFormatRanges.end(), c,
                         [](const FormatRange& r, char32_t code) { return r.last < code; });
    return range != kFormatRanges.end() && range->first <= c;
}

bool isUtf8Continuation(unsigned char byte, unsigned char low = 0x80, unsigned char high = 0xBF) {
    return byte >= low && byte <= high;
}

} // namespace

Utf8Char readUtf8Char(std::string_view text) {
    const auto lead = static_cast<unsigned char>(text.front());
    const Utf8Char notValid{lead, 1, false};
    if (lead < 0x80) {
        return {lead, 1, true};
    }
    // The well-formed sequences: the lead byte gives the length and the
    // range of the second byte, which rules out overlong forms, surrogates
    // and codes beyond U+10FFFF; the other bytes are 80..BF.
    std::size_t length = 0;
    unsigned char low = 0x80;
    unsigned char high = 0xBF;
    char32_t code = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        low = lead == 0xE0 ? 0xA0 : 0x80;
        high = lead == 0xED ? 0x9F : 0xBF;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        low = lead == 0xF0 ? 0x90 : 0x80;
        high = lead == 0xF4 ? 0x8F : 0xBF;
    } else {
        return notValid;
    }
    if (text.size() < length) {
        return notValid;
    }
    for (std::size_t i = 1; i < length; ++i) {
        const auto byte = static_cast<unsigned char>(text[i]);
        if (!(i == 1 ? isUtf8Continuation(byte, low, high) : isUtf8Continuation(byte))) {
            return notValid;
        }
        code = (code << 6) | (byte & 0x3Fu);
    }
    return {code, length, true};
}

bool isValidUtf8(std::string_view text) {
    while (!text.empty()) {
        const Utf8Char c = readUtf8Char(text);
        if (!c.valid) {
            return false;
        }
        text.remove_prefix(c.length);
    }
    return true;
}

bool isControlOrFormat(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029 ||
           isFormatCharacter(c);
}

} // namespace vexley
