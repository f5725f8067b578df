#pragma once

// Pay tables of the games, the switch to each game's alternative table and
// the royal-flush bonus.
//
// The rows here are constants. The pay table in force is a value: the game
// session copies its game's row (payTableFor) and switches it with
// applyAltPayTable, so every caller reads the current row from the session.

#include "engine/game_definition.h"

#include <array>
#include <cstdint>
#include <string_view>

namespace vexley {

class GameRules;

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

// The row of a game with the alternative table applied or not.
PayTable payTableFor(int gameId, bool altPayTable);

// Writes the entries the alternative table switches into `row`: those where
// the game's two named tables differ, as the named table has them (Jacks or
// Better Flush 5 -> 6 and Full House 8 -> 9; Bonus Deluxe Flush 6 -> 5;
// Loose Deuces Five of a Kind 17 -> 15; ...).
void applyAltPayTable(PayTable& row, int gameId, bool altPayTable);

// The name of one of a game's two tables ("8/5", "9/6", ...).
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
