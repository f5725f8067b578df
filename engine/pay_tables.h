#pragma once

// Pay tables of the nine games, the switch to each game's alternative table
// and the royal-flush bonus.
//
// The rows here are constants. The pay table in force is a value: the game
// session copies its game's row (payTableFor) and switches it with
// applyAltPayTable, so every caller reads the current row from the session.

#include <array>
#include <cstdint>
#include <string_view>

namespace vexley {

struct GameRules;

// Pay categories of the two played games.
namespace category {
inline constexpr std::int32_t NoWin = 0;
inline constexpr std::int32_t JacksOrBetter = 1;
inline constexpr std::int32_t TwoPair = 2;
inline constexpr std::int32_t ThreeOfAKind = 3;
inline constexpr std::int32_t Straight = 4;
inline constexpr std::int32_t Flush = 5;
inline constexpr std::int32_t FullHouse = 6;
inline constexpr std::int32_t FourOfAKind = 7;
inline constexpr std::int32_t StraightFlush = 8;
inline constexpr std::int32_t RoyalFlush = 9;
} // namespace category

// Credits paid per coin for each category index; unused entries are 0.
inline constexpr int kPayTableSize = 14;
using PayTable = std::array<std::int32_t, kPayTableSize>;

// The regular row of every game id, indexed by game id, in the order of the
// game's category list (game_rules.h). Triple Double Bonus pays four Aces
// with a 2, 3 or 4 800 per coin, as every published table of that game does.
extern const std::array<PayTable, 9> basePayTables;

// The row of a game with the alternative table applied or not.
PayTable payTableFor(int gameId, bool altPayTable);

// Writes the entries the alternative table switches into `row`: the full
// house and the flush of the named table (Jacks or Better Flush 5 -> 6 and
// Full House 8 -> 9; Bonus Deluxe Flush 6 -> 5; ...).
void applyAltPayTable(PayTable& row, int gameId, bool altPayTable);

// Names of the two tables of each game ("8/5", "9/6", ...), indexed by
// game id * 2 + flag.
extern const std::array<std::string_view, 18> payTableNames;
std::string_view payTableName(int gameId, bool altPayTable);

// A royal flush pays this per coin from kRoyalBonusBet coins on the hand up.
inline constexpr std::int32_t kRoyalBonusPay = 800;
inline constexpr std::int32_t kRoyalBonusBet = 5;

// Credits a hand of `category` wins with `bet` coins under `row`; the royal
// flush is category `royalCategory` (9 in the two played games).
std::int32_t winFor(const PayTable& row, std::int32_t royalCategory, std::int32_t category,
                    std::int32_t bet);
std::int32_t winFor(const GameRules& rules, const PayTable& row, std::int32_t category,
                    std::int32_t bet);
// The same for the two played games.
std::int32_t winFor(const PayTable& row, std::int32_t category, std::int32_t bet);

} // namespace vexley
