// A player's own pay table as the settings file and the command line give
// it: the reading of its pays and the names it may carry.

#include "engine/custom_pays.h"
#include "engine/game_rules.h"
#include "engine/pay_presets.h"
#include "engine/unicode_text.h"

#include <gtest/gtest.h>

#include <initializer_list>
#include <optional>
#include <string>
#include <utility>

namespace vexley {
namespace {

// Joins copies of a whole string, since the std::string fill constructor repeats a single char and
// the two-byte letter in the name cases is two chars. Twenty copies of it make 40 bytes, and a
// count of zero or less gives an empty string.
std::string repeated(const std::string& text, int times) {
    std::string result;
    for (int i = 0; i < times; ++i) {
        result += text;
    }
    return result;
}

// The shared tail of the refusals below. It starts so that "9 values where " can run straight into
// it, and its count of 10 includes the no-win place. The range is typed out by hand, so a new
// largest pay has to be changed here as well.
const std::string kJacksNeeds =
    "Jacks or Better needs 10 pays (no win 0, each pay 0 to 100,000 per coin)";

TEST(CustomPays, ReadingSaysWhyPaysAreNoTable) {
    // The out-of-range rows show that the figure is judged before it is narrowed: $FFFFFFFF is
    // 4294967295, which would become -1 as a signed 32-bit number, yet the refusal quotes it as
    // typed. Quoted figures lose the blanks around them, as " 99999999999 " shows.
    const struct {
        const char* what;
        std::string text;
        std::string problem; // "" for a table
    } cases[] = {
        {"the 9/6 pays", "0,1,2,3,4,6,9,25,50,250", ""},
        {"hex and blanks", " 0 ,$1, 0x2 ,3,4,6,9,25,50,$186A0", ""},
        {"a word", "0,1,2,3,4,six,9,25,50,250", "\"six\" is not a number; " + kJacksNeeds},
        {"a bare hex mark", "0,1,2,3,4,0x,9,25,50,250", "\"0x\" is not a number; " + kJacksNeeds},
        {"two signs", "0,1,2,3,4,--6,9,25,50,250", "\"--6\" is not a number; " + kJacksNeeds},
        {"digits beyond 32 bits", "0,1,2,3,4,6,9,25,50, 99999999999 ",
         "pay 99999999999 is out of range; " + kJacksNeeds},
        {"hex beyond 32 bits", "0,1,2,3,4,6,9,25,50,$1FFFFFFFF",
         "pay $1FFFFFFFF is out of range; " + kJacksNeeds},
        {"negative beyond 32 bits", "0,1,2,3,4,6,9,25,50,-99999999999",
         "pay -99999999999 is out of range; " + kJacksNeeds},
        {"one over the largest", "0,1,2,3,4,6,9,25,50,100001",
         "pay 100001 is out of range; " + kJacksNeeds},
        {"hex that wraps to -1", "0,1,2,3,4,6,9,25,50,$FFFFFFFF",
         "pay $FFFFFFFF is out of range; " + kJacksNeeds},
        {"negative", "0,1,2,3,-4,6,9,25,50,250", "pay -4 is out of range; " + kJacksNeeds},
        {"no win pays", "1,1,2,3,4,6,9,25,50,250", "no win pays 1; " + kJacksNeeds},
        {"one short", "0,1,2,3,4,6,9,25,50", "9 values where " + kJacksNeeds},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PayFiguresRead read = readPayFigures(game::JacksOrBetter, c.text);
        EXPECT_EQ(read.problem, c.problem);
        // A row and a problem exclude each other: a refused text leaves no partly filled row
        // behind.
        EXPECT_EQ(read.row.has_value(), c.problem.empty());
    }
    // Picked by position, so the "hex and blanks" case has to stay second in the list. Its last
    // figure, $186A0, is 65536 + 32768 + 1536 + 160 = 100000, the largest pay allowed.
    const PayFiguresRead hex = readPayFigures(game::JacksOrBetter, cases[1].text);
    // Stops the test here when there is no row, because the next line dereferences the optional.
    ASSERT_TRUE(hex.row);
    EXPECT_EQ((*hex.row)[category::RoyalFlush], kMaxCustomPay);
    // The same words stand inside the brackets of kJacksNeeds, so a change to the range text shows
    // up in both places.
    EXPECT_EQ(payRangeText(), "each pay 0 to 100,000 per coin");
}

TEST(CustomPays, NamesHoldNoControlOrFormatCharacter) {
    const struct {
        const char* what;
        std::string name;
        bool valid;
    } cases[] = {
        {"letters, digits and signs", "Downtown 9/6, \"full\" = 99.5%", true},
        {"accents and other scripts", "Caf\u00e9 \ud55c\uad6d \u00a0\u2014", true},
        {"emoji", "\U0001F0A1 Aces", true},
        {"empty", "", true},
        {"forty bytes", std::string(kMaxCustomNameLength, 'n'), true},
        {"forty-one bytes", std::string(kMaxCustomNameLength + 1, 'n'), false},
        {"twenty letters of two bytes", repeated("\u00e9", 20), true},
        {"twenty-one letters of two bytes", repeated("\u00e9", 21), false},
        {"blank at the start", " Downtown", false},
        {"blank at the end", "Downtown ", false},
        {"tab", "9\t6", false},
        {"escape", "a\x1b[31mb", false},
        {"delete", "a\x7f", false},
        {"C1 next line U+0085", "a\u0085b", false},
        {"C1 U+009F", "a\u009fb", false},
        {"soft hyphen U+00AD", "a\u00adb", false},
        {"right-to-left override U+202E", "\u202e6/9", false},
        {"left-to-right mark U+200E", "a\u200e", false},
        {"zero width space U+200B", "a\u200bb", false},
        {"first strong isolate U+2068", "a\u2068b", false},
        {"byte order mark", "\ufeffa", false},
        {"line separator U+2028", "a\u2028b", false},
        {"paragraph separator U+2029", "a\u2029b", false},
        {"language tag U+E0001", "a\U000E0001b", false},
        {"cancel tag U+E007F", "a\U000E007Fb", false},
        {"not UTF-8: a Latin-1 byte", "Caf\xe9", false},
        {"not UTF-8: a stray continuation", "a\x80", false},
        {"not UTF-8: an overlong NUL", "a\xc0\x80", false},
        {"not UTF-8: a surrogate", "a\xed\xa0\x80", false},
        {"not UTF-8: beyond U+10FFFF", "a\xf4\x90\x80\x80", false},
        {"not UTF-8: cut short", "a\xe2\x80", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        EXPECT_EQ(isValidPayName(c.name), c.valid);
    }
}

// What headings and reports call a table: a player's table without a name
// by the published table with its pays, else by its full house and flush
// and what sets it apart from a published table of those two.
TEST(CustomPays, TablesWithoutANameGetATitleAPlayerReads) {
    // Copies a built-in row and overwrites the given places, leaving the built-in one as it was.
    // Places are category indexes, and the same kind of hand can sit at a different index in
    // another game, so callers look them up through that game's own rules.
    const auto with = [](int gameId, bool alt, std::initializer_list<std::pair<int, int>> pays) {
        PayTable row = payTableFor(gameId, alt);
        for (const auto& [place, pay] : pays) {
            row[static_cast<std::size_t>(place)] = pay;
        }
        return row;
    };
    const GameRules& triple = gameRules(game::TripleDoubleBonus);
    const GameRules& jacks = gameRules(game::JacksOrBetter);
    const GameRules& deuces = gameRules(game::DeucesWild);
    // One pay that differs from the closest table is named with its new value, as Two Pair 2 is on
    // the 9/7 row. Several are just counted: Two Pair 2 to 3, four of a kind 25 to 40 and the
    // royal 250 to 500 give "3 pays changed".
    const struct {
        const char* what;
        int gameId;
        std::optional<CustomPays> custom;
        std::string title;
    } cases[] = {
        {"a named table", game::JacksOrBetter, std::nullopt, "9/6"},
        {"the player's name", game::JacksOrBetter,
         CustomPays{with(game::JacksOrBetter, false, {{jacks.place(HandKind::Flush), 7}}),
                    "Downtown"},
         "Downtown"},
        {"a named table's pays", game::JacksOrBetter,
         CustomPays{payTableFor(game::JacksOrBetter, false), ""}, "8/5"},
        {"a published table's pays", game::DeucesWild,
         CustomPays{payPresetNamed(game::DeucesWild, "Full Pay")->row, ""}, "Full Pay"},
        {"a full house no table pays", game::TripleDoubleBonus,
         CustomPays{with(game::TripleDoubleBonus, false, {{triple.place(HandKind::FullHouse), 10}}),
                    ""},
         "own table 10/7"},
        {"one pay off a named table", game::TripleDoubleBonus,
         CustomPays{with(game::TripleDoubleBonus, false, {{triple.place(HandKind::TwoPair), 2}}),
                    ""},
         "own table 9/7, Two Pair 2"},
        {"one pay off the nearer of two 3/2 tables", game::DeucesWild,
         CustomPays{[&] {
                        // Built on the spot because the helper above starts from a regular or
                        // alternative row, while this case starts from a preset found by name.
                        // With one pay altered it is a single step from Full Pay, so that table is
                        // the one the title compares it with.
                        PayTable row = payPresetNamed(game::DeucesWild, "Full Pay")->row;
                        row[static_cast<std::size_t>(deuces.place(HandKind::FourDeuces))] = 400;
                        return row;
                    }(),
                    ""},
         "own table 3/2, Four Deuces 400"},
        {"several pays off a named table", game::JacksOrBetter,
         CustomPays{with(game::JacksOrBetter, true,
                         {{jacks.place(HandKind::TwoPair), 3},
                          {jacks.place(HandKind::FourOfAKind), 40},
                          {jacks.place(HandKind::RoyalFlush), 500}}),
                    ""},
         "own table 9/6, 3 pays changed"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // The alternative flag is true for all the cases, yet the row with the regular Jacks or
        // Better pays is still titled 8/5. Custom pays therefore decide the title, and the flag
        // counts when there are none, as in the 9/6 case.
        EXPECT_EQ(payRowName(c.gameId, true, c.custom), c.title);
    }
}

TEST(UnicodeText, ReadsEachCharacterAndItsLength) {
    // A failed read gives back the first byte as the code with length 1, so a caller can step over
    // that byte and go on. U+FFFD written out properly is valid with length 3, which keeps it
    // apart from a failure. Text after the first character is ignored: the x behind the two-byte
    // letter does not count towards its length.
    const struct {
        std::string text;
        char32_t code;
        std::size_t length;
        bool valid;
    } cases[] = {
        {"A", U'A', 1, true},
        {"\u00e9x", 0xE9, 2, true},
        {"\u202e", 0x202E, 3, true},
        {"\ud55c", 0xD55C, 3, true},
        {"\U0010FFFF", 0x10FFFF, 4, true},
        {"\xef\xbf\xbd", 0xFFFD, 3, true},
        {"\xff", 0xFF, 1, false},
        {"\xc1\xbf", 0xC1, 1, false},     // overlong "?"
        {"\xe0\x9f\xbf", 0xE0, 1, false}, // overlong U+07FF
        {"\xf0\x8f\xbf\xbf", 0xF0, 1, false},
        {"\xed\xbf\xbf", 0xED, 1, false}, // a surrogate
        {"\xc3", 0xC3, 1, false},
        {"\xe2\x28\xae", 0xE2, 1, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        const Utf8Char read = readUtf8Char(c.text);
        EXPECT_EQ(read.code, c.code);
        EXPECT_EQ(read.length, c.length);
        EXPECT_EQ(read.valid, c.valid);
    }
    EXPECT_TRUE(isValidUtf8("Caf\u00e9 \U0001F0A1"));
    // The byte E9 announces a three-byte character, but an exclamation mark follows where a
    // continuation byte is due.
    EXPECT_FALSE(isValidUtf8("Caf\xe9!"));
}

TEST(UnicodeText, ControlsAndFormatsAreTheirCategoriesOnly) {
    // Mostly the ends of ranges, paired with their outside neighbours in the second list: 0x600
    // and 0x605 are in, 0x5FF and 0x606 are out. U+2028 and U+2029 count too, though Unicode files
    // them as separators.
    for (const char32_t c :
         {0x00,   0x1F,   0x7F,   0x80,    0x9F,    0xAD,    0x600,   0x605,   0x61C,  0x180E,
          0x200B, 0x200F, 0x2028, 0x2029,  0x202A,  0x202E,  0x2060,  0x2064,  0x2066, 0x206F,
          0xFEFF, 0xFFF9, 0xFFFB, 0x110BD, 0x13430, 0x1D17A, 0xE0001, 0xE0020, 0xE007F}) {
        EXPECT_TRUE(isControlOrFormat(c)) << std::hex << static_cast<unsigned>(c);
    }
    // A range widened by one at an end tested here fails: 0xAC and 0xAE enclose the soft hyphen
    // 0xAD, and 0xE0080 follows the last tag character 0xE007F.
    for (const char32_t c : {0x20,   0x7E,    0xA0,    0xAC,    0xAE,    0xE9,    0x5FF,   0x606,
                             0x200A, 0x2010,  0x2027,  0x202F,  0x2070,  0xFEFE,  0xFFFC,  0xFFFD,
                             0xD55C, 0x1D172, 0x1D17B, 0x1F0A1, 0xE0000, 0xE0080, 0x10FFFF}) {
        EXPECT_FALSE(isControlOrFormat(c)) << std::hex << static_cast<unsigned>(c);
    }
}

} // namespace
} // namespace vexley
