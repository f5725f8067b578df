#pragma once

// The pay figures the game screen shows: the side panels for the bet on the
// table, and the pay-table page for 1 to 15 coins, for any game's categories.

#include "engine/game_rules.h"
#include "engine/pay_tables.h"

#include <array>
#include <cstdint>

namespace vexley {

// Figures are indexed by the game's pay category, 1 up to its count (entry 0,
// no win, and the entries past the game's categories are 0).
using CategoryFigures = std::array<std::int32_t, kMaxCategories>;

struct PayPanelFigures {
    std::int32_t levels = 0; // 1: one wide figure per row; 2: a gold and a silver one
    std::int32_t high = 0;   // the high bet level (hand 0's bet)
    std::int32_t low = 0;    // the low level when there are two
    std::array<std::int32_t, 3> handBets{}; // the numbers on the three bet ovals
    // The win box of each hand is gold when it bets as much as hand 0, else
    // silver (hand 0's is always gold).
    std::array<bool, 3> goldWinBox{true, true, true};
    CategoryFigures highFigures{}; // the wide or gold figures
    CategoryFigures lowFigures{};  // the silver figures (two levels only)

    friend bool operator==(const PayPanelFigures&, const PayPanelFigures&) = default;
};

// The side panels for a total bet under a pay row of game `rules`.
PayPanelFigures payPanelFigures(const GameRules& rules, const PayTable& row, std::int32_t totalBet);

inline constexpr int kPayPageMinCoins = 1;
inline constexpr int kPayPageMaxCoins = 15;
inline constexpr int kPayPageColumns = 5;

struct PayPageFigures {
    std::int32_t coins = 1;     // the coins shown under "BET"
    std::int32_t redColumn = 1; // 1..5: the column for `coins`
    bool betDownShown = false;  // BET DOWN is offered above 1 coin
    bool betUpShown = true;     // BET UP is offered below 15 coins
    // Columns 1, 2, 3 for 1, 2, 3 coins, column 4 for column4Coins, column 5
    // for 15 coins.
    std::int32_t column4Coins = 4;
    std::array<CategoryFigures, kPayPageColumns> columns{};

    friend bool operator==(const PayPageFigures&, const PayPageFigures&) = default;
};

// The page for `coins` (1..15) under a pay row. Column 4 covers 4 to 14 coins
// and shows the nearest count of that range; the red column is the one that
// shows `coins`.
PayPageFigures payPageFigures(const GameRules& rules, const PayTable& row, std::int32_t coins);

} // namespace vexley
