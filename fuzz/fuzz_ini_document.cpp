// The settings file's line editor on any text: reading keeps every byte,
// a write sets exactly the key written, and the integer and list readers
// take any value.

#include "engine/profile.h"
#include "fuzz/ini_profile.h"
#include "settings/ini_document.h"

#include <fuzzer/FuzzedDataProvider.h>

#include <algorithm>
#include <array>
#include <utility>

namespace {

using vexley::IniDocument;
using vexley::fuzz::check;

// Section and key names as the game writes them: one line, not blank at
// either end, without the characters that make a line a section or a
// comment.
bool isPlainName(std::string_view name) {
    if (name.empty() || name.front() == ' ' || name.front() == '\t' || name.back() == ' ' ||
        name.back() == '\t' || name.front() == ';' || name.front() == '#') {
        return false;
    }
    return std::none_of(name.begin(), name.end(), [](char c) {
        return c == '\n' || c == '\r' || c == '[' || c == ']' || c == '=' || c == '\0';
    });
}

// A value that reads back as written: one line, not blank at either end and
// not enclosed in quotes.
bool readsBackAsWritten(std::string_view value) {
    if (std::any_of(value.begin(), value.end(), [](char c) { return c == '\n' || c == '\r'; })) {
        return false;
    }
    if (!value.empty() && (value.front() == ' ' || value.front() == '\t' || value.back() == ' ' ||
                           value.back() == '\t')) {
        return false;
    }
    return !(value.size() >= 2 && (value.front() == '"' || value.front() == '\'') &&
             value.back() == value.front());
}

bool sameNoCase(std::string_view a, std::string_view b) {
    return a.size() == b.size() && std::equal(a.begin(), a.end(), b.begin(), [](char x, char y) {
               return std::tolower(static_cast<unsigned char>(x)) ==
                      std::tolower(static_cast<unsigned char>(y));
           });
}

constexpr std::array<std::pair<std::string_view, std::string_view>, 6> kWatched{{
    {"Menu", "Credits"},
    {"Menu", "SchemeName"},
    {"DrawPoker", "LastDrawn1"},
    {"DrawPoker", "LastHeld"},
    {"Menu_Data", "URLAreaRectangle"},
    {"Default_Scheme", "PaysPanelColor"},
}};

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    FuzzedDataProvider input(data, size);
    const std::string section = input.ConsumeRandomLengthString(24);
    const std::string key = input.ConsumeRandomLengthString(24);
    const std::string value = input.ConsumeRandomLengthString(64);
    const std::string text = input.ConsumeRemainingBytesAsString();

    IniDocument document(text);
    check(document.text() == text, "reading and writing back changes no byte");

    std::array<std::optional<std::string>, kWatched.size()> before;
    for (std::size_t i = 0; i < kWatched.size(); ++i) {
        before[i] = document.value(kWatched[i].first, kWatched[i].second);
    }
    (void)document.value(section, key);
    (void)vexley::parseProfileInteger(value);
    (void)vexley::leadingInteger(value);
    for (const std::string_view piece : vexley::splitNonEmpty(value)) {
        check(!piece.empty() && piece.find(',') == std::string_view::npos,
              "list pieces are whole and not empty");
    }

    if (!isPlainName(section) || !isPlainName(key) ||
        value.find_first_of("\r\n") != std::string::npos) {
        return 0;
    }
    document.setValue(section, key, value);
    const IniDocument reread(document.text());
    if (readsBackAsWritten(value)) {
        check(document.value(section, key) == value, "a written key reads back");
        check(reread.value(section, key) == value, "a written key reads back from the text");
    }
    for (std::size_t i = 0; i < kWatched.size(); ++i) {
        if (sameNoCase(kWatched[i].first, section) && sameNoCase(kWatched[i].second, key)) {
            continue;
        }
        check(reread.value(kWatched[i].first, kWatched[i].second) == before[i],
              "a write leaves every other key as it was");
    }
    return 0;
}
