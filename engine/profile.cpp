/*
 * Builds typed and grouped access to a settings store on top of string reads and writes, and
 * parses the numbers and lists kept in it. Reads go through parseProfileInteger, which is strict:
 * a value that is not entirely a number in range yields the caller's default. leadingInteger is
 * the lenient counterpart, which takes what digits it finds and does not fail. Grouped writes pass
 * down from sections to entries to writeString.
 */
#include "engine/profile.h"

#include <algorithm>
#include <limits>

namespace vexley {

namespace {

bool isBlank(char c) {
    return c == ' ' || c == '\t';
}

int hexDigitValue(char c) {
    if (c >= '0' && c <= '9') {
        return c - '0';
    }
    if (c >= 'a' && c <= 'f') {
        return c - 'a' + 10;
    }
    if (c >= 'A' && c <= 'F') {
        return c - 'A' + 10;
    }
    return -1;
}

std::string_view trimBlanks(std::string_view text) {
    while (!text.empty() && isBlank(text.front())) {
        text.remove_prefix(1);
    }
    while (!text.empty() && isBlank(text.back())) {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

ProfileWriteError::ProfileWriteError(const std::string& path, const std::string& reason)
    : std::runtime_error("Unable to write to " + path + (reason.empty() ? "" : ": " + reason)),
      path_(path), reason_(reason) {}

std::int32_t Profile::readInteger(std::string_view section, std::string_view key,
                                  std::int32_t defaultValue) const {
    // Empty text does not parse, so a missing key and a malformed value both end in the default.
    return parseProfileInteger(readString(section, key, "")).value_or(defaultValue);
}

// Any nonzero number counts as true, so "2" and "-1" do as well as "1", while a word such as
// "true" gives the default.
bool Profile::readBool(std::string_view section, std::string_view key, bool defaultValue) const {
    return readInteger(section, key, defaultValue ? 1 : 0) != 0;
}

void Profile::writeInteger(std::string_view section, std::string_view key, std::int32_t value) {
    writeString(section, key, std::to_string(value));
}

// Entries are written in the order given, and an exception from one leaves those after it
// unwritten.
void Profile::writeSection(std::string_view section, std::span<const ProfileEntry> entries) {
    for (const ProfileEntry& entry : entries) {
        writeString(section, entry.key, entry.value);
    }
}

void Profile::writeSections(std::span<const ProfileSection> sections) {
    for (const ProfileSection& section : sections) {
        writeSection(section.name, section.entries);
    }
}

void Profile::writeBool(std::string_view section, std::string_view key, bool value) {
    writeString(section, key, value ? "1" : "0");
}

std::optional<std::int32_t> parseProfileInteger(std::string_view text) {
    text = trimBlanks(text);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    bool hex = false;
    if (!text.empty() && text.front() == '$') {
        hex = true;
        text.remove_prefix(1);
    } else if (text.size() >= 2 && text[0] == '0' && (text[1] == 'x' || text[1] == 'X')) {
        hex = true;
        text.remove_prefix(2);
    }
    if (text.empty()) {
        return std::nullopt;
    }
    std::uint64_t magnitude = 0;
    for (const char c : text) {
        const int digit = hex ? hexDigitValue(c) : (c >= '0' && c <= '9' ? c - '0' : -1);
        if (digit < 0) {
            return std::nullopt;
        }
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        // Checking after every digit keeps magnitude within 32 bits, so the next multiplication by
        // 10 or 16 cannot overflow the 64-bit value, however long the text is.
        if (magnitude > std::numeric_limits<std::uint32_t>::max()) {
            return std::nullopt;
        }
    }
    if (hex) {
        // Up to eight hex digits are a 32-bit pattern: "$FFFFFFFF" is -1.
        const auto bits = static_cast<std::uint32_t>(negative ? 0u - magnitude : magnitude);
        return static_cast<std::int32_t>(bits);
    }
    // Decimal text must fit the signed range: "-2147483648" is accepted, but "4294967295" passes
    // the digit loop and is refused here. Widening to 64 bits makes the negation exact.
    const std::int64_t value =
        negative ? -static_cast<std::int64_t>(magnitude) : static_cast<std::int64_t>(magnitude);
    if (value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

// Parsing stops at the first character that is not a digit: "12abc" gives 12, and text without
// leading digits gives 0.
std::int32_t leadingInteger(std::string_view text) {
    std::size_t i = 0;
    while (i < text.size() && (isBlank(text[i]) || text[i] == '\n' || text[i] == '\r')) {
        ++i;
    }
    bool negative = false;
    if (i < text.size() && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    std::int64_t value = 0;
    // The cap is 2147483648, one above the largest positive result, so that a negative number can
    // still reach the minimum. A positive one is brought down to 2147483647 by the final clamp.
    constexpr std::int64_t kLimit = std::int64_t{std::numeric_limits<std::int32_t>::max()} + 1;
    for (; i < text.size() && text[i] >= '0' && text[i] <= '9'; ++i) {
        value = std::min(value * 10 + (text[i] - '0'), kLimit);
    }
    if (negative) {
        value = -value;
    }
    return static_cast<std::int32_t>(std::clamp<std::int64_t>(
        value, std::numeric_limits<std::int32_t>::min(), std::numeric_limits<std::int32_t>::max()));
}

// Empty pieces are dropped, so "1,,2," gives "1" and "2". The pieces are views into text, whose
// characters must outlive them.
std::vector<std::string_view> splitNonEmpty(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    std::size_t start = 0;
    while (start <= text.size()) {
        std::size_t end = text.find(separator, start);
        if (end == std::string_view::npos) {
            end = text.size();
        }
        if (end > start) {
            pieces.push_back(text.substr(start, end - start));
        }
        start = end + 1;
    }
    return pieces;
}

} // namespace vexley
