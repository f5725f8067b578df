#include "ui/game/round/pay_figures.h"

#include "ui/game/round/bet_split.h"

#include <algorithm>

namespace vexley {

namespace {

CategoryFigures figuresFor(const PayTable& row, std::int32_t coins) {
    CategoryFigures figures{};
    for (int c = category::JacksOrBetter; c <= category::RoyalFlush; ++c) {
        figures[static_cast<std::size_t>(c)] = winFor(row, c, coins);
    }
    return figures;
}

} // namespace

PayPanelFigures payPanelFigures(const PayTable& row, std::int32_t totalBet) {
    const BetSplit& split = betSplit(totalBet);
    PayPanelFigures panels;
    panels.levels = split.levels;
    panels.high = split.high;
    panels.low = split.low;
    panels.handBets = split.handBets;
    for (int k = 1; k < 3; ++k) {
        panels.goldWinBox[static_cast<std::size_t>(k)] = split.handLevels[k] == 1;
    }
    panels.highFigures = figuresFor(row, split.high);
    if (split.levels == 2) {
        panels.lowFigures = figuresFor(row, split.low);
    }
    return panels;
}

PayPageFigures payPageFigures(const PayTable& row, std::int32_t coins) {
    PayPageFigures page;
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
    page.column4Coins = std::clamp(page.coins, 4, 14);
    page.columns[0] = figuresFor(row, 1);
    page.columns[1] = figuresFor(row, 2);
    page.columns[2] = figuresFor(row, 3);
    page.columns[3] = figuresFor(row, page.column4Coins);
    page.columns[4] = figuresFor(row, kPayPageMaxCoins);
    return page;
}

} // namespace vexley
