/*
 * Builds the win figures by asking winFor for the pay categories of a row at a given number of
 * coins. The side panels get one or two sets of figures, depending on how betSplit shares out the
 * total bet, while the pay-table page gets five sets plus the state of its red column and bet
 * arrows. Both builders go through figuresFor, so a category has the same index in every set.
 */
#include "ui/game/round/pay_figures.h"

#include "ui/game/round/bet_split.h"

#include <algorithm>

namespace vexley {

namespace {

CategoryFigures figuresFor(const GameRules& rules, const PayTable& row, std::int32_t coins) {
    CategoryFigures figures{};
    // Starts at 1, and the value-initialised array keeps 0 in the entries the loop doesn't reach.
    for (int c = 1; c < rules.categoryCount(); ++c) {
        figures[static_cast<std::size_t>(c)] = winFor(rules, row, c, coins);
    }
    return figures;
}

} // namespace

PayPanelFigures payPanelFigures(const GameRules& rules, const PayTable& row,
                                std::int32_t totalBet) {
    const BetSplit& split = betSplit(totalBet);
    PayPanelFigures panels;
    panels.levels = split.levels;
    panels.high = split.high;
    panels.low = split.low;
    panels.handBets = split.handBets;
    for (int k = 1; k < 3; ++k) {
        // Hand 0 keeps its default of true; the loop only decides hands 1 and 2.
        panels.goldWinBox[static_cast<std::size_t>(k)] = split.handLevels[k] == 1;
    }
    panels.highFigures = figuresFor(rules, row, split.high);
    // With one level lowFigures stays all zeros, so look at levels before using it.
    if (split.levels == 2) {
        panels.lowFigures = figuresFor(rules, row, split.low);
    }
    return panels;
}

PayPageFigures payPageFigures(const GameRules& rules, const PayTable& row, std::int32_t coins) {
    PayPageFigures page;
    // Out-of-range counts are pulled in first, so 0 becomes 1 and 20 becomes 15, and the rest
    // works from page.coins.
    page.coins = std::clamp(coins, kPayPageMinCoins, kPayPageMaxCoins);
    if (page.coins <= 4) {
        page.redColumn = page.coins;
    } else if (page.coins < kPayPageMaxCoins) {
        page.redColumn = 4;
    } else {
        page.redColumn = 5;
    }
    page.betDownShown = page.coins > kPayPageMinCoins;
    page.betUpShown = page.coins < kPayPageMaxCoins;
    // With 2 coins column 4 shows 4, with 7 it shows 7, and with 15 it shows 14 while column 5 is
    // red.
    page.column4Coins = std::clamp(page.coins, 4, 14);
    page.columns[0] = figuresFor(rules, row, 1);
    page.columns[1] = figuresFor(rules, row, 2);
    page.columns[2] = figuresFor(rules, row, 3);
    page.columns[3] = figuresFor(rules, row, page.column4Coins);
    page.columns[4] = figuresFor(rules, row, kPayPageMaxCoins);
    return page;
}

} // namespace vexley
