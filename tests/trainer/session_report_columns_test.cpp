// The session report's tables show every cell whole: a costly hold in each of
// the nine games and one under a player's own table with the longest name a
// table can carry, and no game's name, figure or card is cut.

#include "engine/game_catalogue.h"
#include "engine/game_rules.h"
#include "engine/pay_tables.h"
#include "history/round_history.h"
#include "resources/builtin_fonts.h"
#include "strategy/ledger.h"
#include "tests/engine/test_cards.h"
#include "ui/trainer/session_report_dialog.h"

#include <QFontMetrics>
#include <QHeaderView>
#include <QStyle>
#include <QTableWidget>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <algorithm>
#include <numeric>
#include <vector>

#include <string>

namespace vexley {
namespace {

constexpr std::int64_t kSession = 1'765'800'000'000;

// A round held badly enough to be one of the report's costly holds; each
// costs a little more than the one before, so all ten are listed.
RoundRecord costlyRound(int gameId, int order) {
    RoundRecord round;
    round.session = kSession;
    round.playedAtMs = kSession + 10'000 * order;
    round.gameId = gameId;
    round.bets = {5, 5, 5};
    round.dealt = test::cards("Ah Kh Qh Jh 2c");
    round.finals = {round.dealt, round.dealt, round.dealt};
    round.heldMask = 0;
    round.advisedMask = 0b01111;
    round.bestMask = 0b01111;
    round.ownExpected = 3;
    round.bestExpected = 20 + order;
    round.win = 0;
    return round;
}

// The width a cell needs to show its text whole: the text in the cell's
// face and the view's margin on either side of it.
int neededWidth(const QTableWidget& table, const QTableWidgetItem& item) {
    const QFont font = item.data(Qt::FontRole).isValid() ? item.font() : table.font();
    const int margin =
        table.style()->pixelMetric(QStyle::PM_FocusFrameHMargin, nullptr, &table) + 1;
    int widest = 0;
    for (const QString& line : item.text().split(QLatin1Char('\n'))) {
        widest = std::max(widest, QFontMetrics(font).horizontalAdvance(line));
    }
    return widest + 2 * margin;
}

TEST(SessionReportColumns, NoGameNameFigureOrCardIsCut) {
    installFontSubstitutions();
    QTemporaryDir dir;
    RoundHistory history(dir.filePath(QStringLiteral("history.sqlite")));
    // The report shows the costliest mistakes only: the games with the
    // longest names cost the most, so that theirs are the names shown.
    std::vector<int> byNameLength(static_cast<std::size_t>(gameCount()));
    std::iota(byNameLength.begin(), byNameLength.end(), 0);
    std::stable_sort(byNameLength.begin(), byNameLength.end(), [](int a, int b) {
        return gameRules(a).name().size() < gameRules(b).name().size();
    });
    for (int order = 0; order < gameCount(); ++order) {
        const int id = byNameLength[static_cast<std::size_t>(order)];
        RoundRecord round = costlyRound(id, order);
        ASSERT_TRUE(history.record(round)) << id;
    }
    // The longest name a table can carry, in wide letters, on the game with
    // the longest name.
    RoundRecord own = costlyRound(game::TripleDoubleBonus, gameCount());
    own.customPays = CustomPays{payTableFor(game::TripleDoubleBonus, false),
                                std::string(kMaxCustomNameLength, 'W')};
    ASSERT_TRUE(history.record(own));

    SessionReportDialog report(history, kSession);
    report.show();
    ASSERT_EQ(report.mistakesTable()->rowCount(),
              std::min(static_cast<int>(kShownMistakes), gameCount() + 1));
    EXPECT_TRUE(report.mistakesTable()->item(0, 1)->text().endsWith(
        QString(static_cast<qsizetype>(kMaxCustomNameLength), QLatin1Char('W'))));

    for (const QTableWidget* table : {report.figuresTable(), report.mistakesTable()}) {
        for (int column = 0; column < table->columnCount(); ++column) {
            for (int row = 0; row < table->rowCount(); ++row) {
                const QTableWidgetItem& item = *table->item(row, column);
                EXPECT_GE(table->columnWidth(column), neededWidth(*table, item))
                    << item.text().toStdString();
            }
        }
        // Nothing hidden beyond the table's right edge either.
        EXPECT_LE(table->horizontalHeader()->length(), table->viewport()->width());
    }
}

} // namespace
} // namespace vexley
