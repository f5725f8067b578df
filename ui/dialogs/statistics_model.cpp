/*
 * Turns the session's counters into text, percentages and pixel widths, and places the page's
 * buttons by plain arithmetic. openingGame picks a game id, and statisticsPage takes such an id
 * and builds a fresh model from the Stats it is given. Nothing is kept between calls, so a caller
 * must ask for a new model once the counters have changed.
 */
#include "ui/dialogs/statistics_model.h"

#include "session/number_format.h"

#include <algorithm>
#include <cstdint>

namespace vexley {

namespace {

constexpr int kButtonLeft = 14;
constexpr int kButtonTop = 58;
constexpr int kButtonWidth = 150;
constexpr int kButtonHeight = 32;
constexpr int kButtonStep = 38;
// The scroll bar of the dialogs' look, a little apart from the buttons.
constexpr int kScrollGap = 4;
constexpr int kScrollBarWidth = 14;
constexpr QPoint kSheetTopLeft{190, kButtonTop - 6};

// The height of `rows` buttons one under the other.
constexpr int columnHeight(int rows) {
    // The last button has no gap under it, so one gap comes off: ten rows give 10 * 38 - 6 = 374.
    return rows * kButtonStep - (kButtonStep - kButtonHeight);
}

QString paybackText(std::int64_t won, std::int64_t bet) {
    // Without a bet there is no ratio to show, and the division below would be by zero.
    if (bet <= 0) {
        return QStringLiteral("\u2014");
    }
    return formatPercent(static_cast<double>(won) / static_cast<double>(bet) * 100.0);
}

} // namespace

QRect StatisticsLayout::gameButton(int game) const {
    return {0, game * kButtonStep, kButtonWidth, kButtonHeight};
}

StatisticsLayout statisticsLayout(int games) {
    // Twelve games give ten rows in view, 374 pixels high, over a list of 450; the area then grows
    // from 150 to 168 pixels wide to hold the gap and the scroll bar.
    const int rows = std::min(games, kStatisticsGameRows);
    StatisticsLayout layout;
    layout.scrolls = games > rows;
    layout.listHeight = columnHeight(games);
    layout.gameList = QRect(kButtonLeft, kButtonTop,
                            kButtonWidth + (layout.scrolls ? kScrollGap + kScrollBarWidth : 0),
                            columnHeight(rows));
    // Follows the rows in view and not the whole list, so from ten games on Reset stays at 58 +
    // 380 + 18 = 456.
    const int below = kButtonTop + rows * kButtonStep + 18;
    layout.reset = QRect(kButtonLeft, below, kButtonWidth, kButtonHeight);
    layout.close = QRect(kButtonLeft, below + kButtonStep + 8, kButtonWidth, kButtonHeight);
    layout.sheet = kSheetTopLeft;
    return layout;
}

int openingGame(const Stats& stats, int lastGame, int shownGame) {
    // The id is checked first, so that an invalid one is not used to look up a counter.
    if (isValidGameId(lastGame) && stats.roundsDealt(lastGame) != 0) {
        return lastGame;
    }
    for (int g = 0; g < gameCount(); ++g) {
        if (stats.roundsDealt(g) != 0) {
            return g;
        }
    }
    return shownGame;
}

StatisticsPageModel statisticsPage(const Stats& stats, int game) {
    const GameInfo& info = gameInfo(game);
    const int rowCount = static_cast<int>(info.handNames.size());

    StatisticsPageModel page;
    page.shownGame = game;
    page.caption = QStringLiteral("Current Session Statistics for %1")
                       .arg(QString::fromUtf8(info.statsPageName));
    for (int g = 0; g < gameCount(); ++g) {
        page.buttonEnabled.push_back(stats.roundsDealt(g) != 0);
    }

    // Summed before the rows are built, because each row's percentage needs the full total;
    // category 0 counts too.
    std::int64_t hands = 0;
    for (int k = 0; k < rowCount; ++k) {
        hands += stats.handsByCategory(game, k);
    }
    std::int64_t won = 0;
    for (int k = 0; k < rowCount; ++k) {
        StatisticsRow row;
        row.category = k;
        // Packs the rows against the top slot: with 14 slots and ten categories, category 0 gets
        // slot 4 and category 9 slot 13.
        row.slot = kStatisticsSlots - rowCount + k;
        row.caption = QString::fromUtf8(info.handNames[static_cast<std::size_t>(k)]);
        row.count = formatCount(stats.handsByCategory(game, k));
        row.credits = formatCount(stats.creditsWonByCategory(game, k));
        row.percent = hands != 0 ? static_cast<double>(stats.handsByCategory(game, k)) /
                                       static_cast<double>(hands) * 100.0
                                 : 0.0;
        row.percentText = formatPercent(row.percent);
        // 45.5 % gives 113.75 and so 113 pixels; the cast drops the fraction.
        row.barWidth = static_cast<int>(row.percent * kFullBarWidth / 100.0);
        row.noWinner = k == 0;
        won += stats.creditsWonByCategory(game, k);
        page.rows.push_back(std::move(row));
    }

    page.thisGame.games = formatCount(stats.roundsDealt(game));
    page.thisGame.creditsBet = formatCount(stats.creditsBet(game));
    page.thisGame.hands = formatCount(hands);
    page.thisGame.creditsWon = formatCount(won);
    page.thisGame.payback = paybackText(won, stats.creditsBet(game));

    page.session.games = formatCount(stats.sessionRounds());
    page.session.creditsBet = formatCount(stats.sessionCreditsBet());
    page.session.hands = formatCount(stats.sessionHands());
    page.session.creditsWon = formatCount(stats.sessionCreditsWon());
    page.session.payback = paybackText(stats.sessionCreditsWon(), stats.sessionCreditsBet());
    return page;
}

} // namespace vexley
