#pragma once

// What the statistics page shows, worked out from the session's counters
// without any widget: the game on display, which game buttons are enabled,
// the rows of its categories with counts, credits, percentages and bar
// widths, and the "This Game" and "Session" totals. The page only draws it.

#include "engine/game_catalogue.h"
#include "engine/statistics.h"

#include <QRect>
#include <QSize>
#include <QString>

#include <array>
#include <vector>

namespace vexley {

// A bar of 100 % is this many pixels wide.
inline constexpr int kFullBarWidth = 250;
inline constexpr int kStatisticsSlots = Stats::kCategories;

struct StatisticsRow {
    int category = 0; // 0 = "No Winner"
    int slot = 0;     // 0..13, slot 0 at the bottom of the table
    QString caption;
    QString count;   // "#,##0"
    QString credits; // "#,##0"
    double percent = 0;
    QString percentText; // "##0.00%"
    int barWidth = 0;    // pixels, truncated
    bool noWinner = false;
};

struct StatisticsTotals {
    QString games;
    QString creditsBet;
    QString hands;
    QString creditsWon;
    QString payback; // "##0.00%", or a dash while nothing was bet
};

struct StatisticsPageModel {
    int shownGame = 0;
    QString caption;                 // "Current Session Statistics for Jacks or Better"
    std::vector<bool> buttonEnabled; // one per game
    // The game's categories, "No Winner" first; it takes the lowest slot
    // shown, the last category the top slot.
    std::vector<StatisticsRow> rows;
    StatisticsTotals thisGame;
    StatisticsTotals session;

    // The lowest slot in use: the separator line marks its top.
    int noWinnerSlot() const { return kStatisticsSlots - static_cast<int>(rows.size()); }
};

// Where the page's buttons lie: the column of game buttons, as many rows
// as fit above Reset All Stats and Close Form and a scroll bar beside them
// when there are more games; Reset and Close right under the column.
inline constexpr QSize kStatisticsPageSize{890, 566};
inline constexpr int kStatisticsGameRows = 10; // game buttons in view at once

struct StatisticsLayout {
    QRect gameList;       // what of the column is in view, scroll bar included
    int listHeight = 0;   // every game's button, top to bottom
    bool scrolls = false; // more games than rows: the column scrolls
    QRect reset;
    QRect close;
    QPoint sheet; // the table and totals right of the buttons

    // Game `game`'s button within the column (0 at the top of the list).
    QRect gameButton(int game) const;
};

// The page's buttons for `games` games (at least one).
StatisticsLayout statisticsLayout(int games);

// The game the page opens on: the current game when it has a dealt round,
// else the lowest game that has one, else the game shown last time.
int openingGame(const Stats& stats, int lastGame, int shownGame);

// The page for `game` (a valid game id).
StatisticsPageModel statisticsPage(const Stats& stats, int game);

} // namespace vexley
