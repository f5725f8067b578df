#pragma once

// The player's own pay table for a game (the one of the machine they
// practise for), its text forms in the settings file, the history and on
// the command line, and the pay row in force: the player's table when one is
// set, else the game's named table that the alternative flag selects.
//
// The royal flush keeps its five-coin pay of kRoyalBonusPay per coin; the
// row's royal entry is what it pays per coin with one to four coins.

#include "engine/pay_tables.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

namespace vexley {

// The largest pay per coin of a category; it keeps every sum the analyzer
// and the round make in range.
inline constexpr std::int32_t kMaxCustomPay = 100'000;
// The longest name a table can carry, in bytes.
inline constexpr std::size_t kMaxCustomNameLength = 40;

struct CustomPays {
    PayTable row{};   // one pay per category of the game, 0 for no win, 0 beyond
    std::string name; // the player's name for it ("Full Pay", "Downtown 9/6"), may be ""

    friend bool operator==(const CustomPays&, const CustomPays&) = default;
};

// Whether `row` is a pay table of game `gameId`: no pay for no win, every
// category 0..kMaxCustomPay, nothing beyond the game's categories.
bool isValidPayRow(int gameId, const PayTable& row);

// Whether `name` can name a table: UTF-8 text of at most
// kMaxCustomNameLength bytes without blanks at either end and without
// control or format characters (tabs, line breaks, escapes, direction
// overrides, zero-width characters: isControlOrFormat in unicode_text.h),
// which would change how the name and the text around it are shown.
bool isValidPayName(std::string_view name);

// The range of a pay as every message about a pay gives it:
// "each pay 0 to 100,000 per coin".
std::string payRangeText();

// The pays of the game's categories as "0,1,2,3,4,6,9,25,50,250": the form
// of the settings file, the history and --pays.
std::string payFigures(int gameId, const PayTable& row);

// The reading of a stored pay table.
struct PayFiguresRead {
    std::optional<PayTable> row; // none for an empty text or a problem
    std::string problem;         // why the text is no pay table of the game, or ""
};

// Reads payFigures' form with the settings file's rules: pieces separated by
// commas (runs of commas count as one), each an integer in decimal, "$"
// hexadecimal or "0x" hexadecimal with blanks around it. It must give one
// pay per category of the game and form a valid row. An empty (or blank)
// text is no table and no problem. The problem tells a word ("six" is not a
// number) from a number out of range (pay 99999999999 is out of range) and
// ends with what the game needs.
PayFiguresRead readPayFigures(int gameId, std::string_view text);

// The pay row in force for a game: the player's table when set, else the
// game's named table that the alternative flag selects.
PayTable payRowInForce(int gameId, bool altPayTable, const std::optional<CustomPays>& custom);

// Its name as headings, lists and reports show it: the named table's name
// ("9/6"); the player's name for their table. A table of the player's
// without a name goes by the published table whose pays it has ("Full
// Pay"), else by its full house and flush pays the way tables are called,
// "own table 10/7"; where a published table has that full house and flush,
// what sets it apart from the nearest one follows: its one other pay
// ("own table 9/7, Two Pair 2") or how many pays differ ("own table 9/6,
// 3 pays changed"). The settings file and the history keep the pays
// themselves (payFigures), never this name.
std::string payRowName(int gameId, bool altPayTable, const std::optional<CustomPays>& custom);

// The flag of the game's named table whose pays are `row`, if one has them.
std::optional<bool> namedTableWithPays(int gameId, const PayTable& row);

} // namespace vexley
