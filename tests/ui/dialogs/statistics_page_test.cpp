// The statistics page with every game of the registry: the games past the
// first rows of the column scroll into view, each button shows its name
// whole inside the page and clear of the others, the page opens on a game of
// any row with its button in view, and every game's rows and heading fit.

#include "engine/game_rules.h"
#include "tests/ui/dialog_fixture.h"
#include "ui/dialogs/statistics_page.h"
#include "ui/dialogs/statistics_sheet.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPushButton>
#include <QScrollArea>
#include <QTest>

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace vexley {
namespace {

using test::DialogTest;
using test::saveShot;

int gameId(std::string_view key) {
    const GameRules* rules = gameRulesByKey(key);
    return rules != nullptr ? rules->id : -1;
}

// Where `widget` lies in `page`; and whether all of it is in view.
QRect placeIn(const QWidget& widget, const QWidget& page) {
    return {widget.mapTo(&page, QPoint(0, 0)), widget.size()};
}
bool wholeInView(const QWidget& widget) {
    return widget.isVisible() && widget.visibleRegion() == QRegion(widget.rect());
}

// The column for any number of games the registry can hold: every row of
// buttons inside the page, a scroll bar once the rows are full, and Reset
// and Close below the column, never over the table.
TEST(StatisticsLayout, FitsThePageForAnyNumberOfGames) {
    const QRect page(QPoint(0, 0), kStatisticsPageSize);
    for (const int games : {1, 9, kStatisticsGameRows, kStatisticsGameRows + 1, 15, kMaxGames}) {
        SCOPED_TRACE(games);
        const StatisticsLayout layout = statisticsLayout(games);
        EXPECT_EQ(layout.scrolls, games > kStatisticsGameRows);
        EXPECT_TRUE(page.contains(layout.gameList));
        EXPECT_LT(layout.gameList.right(), layout.sheet.x());
        EXPECT_GT(layout.reset.top(), layout.gameList.bottom());
        EXPECT_GT(layout.close.top(), layout.reset.bottom());
        EXPECT_TRUE(page.contains(layout.close));
        EXPECT_LT(layout.close.right(), layout.sheet.x());
        // Rows one under the other, the column as tall as all of them; the
        // rows in view are whole.
        for (int g = 0; g + 1 < games; ++g) {
            EXPECT_LT(layout.gameButton(g).bottom(), layout.gameButton(g + 1).top());
        }
        EXPECT_EQ(layout.listHeight, layout.gameButton(games - 1).bottom() + 1);
        const int rowsInView = std::min(games, kStatisticsGameRows);
        EXPECT_EQ(layout.gameList.height(), layout.gameButton(rowsInView - 1).bottom() + 1);
        EXPECT_GE(layout.gameList.width(), layout.gameButton(0).width());
    }
    // Nine games stand in the column with Reset and Close right under them.
    EXPECT_EQ(statisticsLayout(9).reset.top(), 418);
}

class StatisticsPageTest : public DialogTest {
  protected:
    void dealIn(const std::vector<int>& games) {
        for (const int g : games) {
            countRound(session->Stats, g);
        }
    }
};

// The page opens on the current game, or the lowest one with a round, in
// any row of the column: its button chosen and whole in view; only games
// with a dealt round have their button enabled.
TEST_F(StatisticsPageTest, OpensOnAGameOfAnyRowWithItsButtonInView) {
    const int tens = gameId("tens");
    const int looseDeuces = gameId("loose-deuces");
    ASSERT_GE(tens, kStatisticsGameRows);
    ASSERT_GE(looseDeuces, kStatisticsGameRows);
    const struct {
        const char* name;
        std::vector<int> dealt;
        int lastGame;
        int opens;
    } cases[] = {
        {"TheCurrentGameFarDown", {game::JacksOrBetter, tens}, tens, tens},
        {"TheLowestDealt", {looseDeuces}, game::JacksOrBetter, looseDeuces},
        {"BackAtTheTop",
         {game::JacksOrBetter, looseDeuces},
         game::JacksOrBetter,
         game::JacksOrBetter},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        session->Stats.reset();
        dealIn(c.dealt);
        session->LastGame = c.lastGame;
        TTableBuilderForm page(*session);
        page.show();
        EXPECT_EQ(page.model().shownGame, c.opens);
        QAbstractButton* shown = page.gameButton(c.opens);
        EXPECT_TRUE(shown->isChecked());
        EXPECT_TRUE(wholeInView(*shown));
        for (int g = 0; g < gameCount(); ++g) {
            const bool dealt = std::find(c.dealt.begin(), c.dealt.end(), g) != c.dealt.end();
            EXPECT_EQ(page.gameButton(g)->isEnabled(), dealt) << gameRules(g).name();
        }
        if (c.opens == looseDeuces) {
            saveShot(page, "statistics-page-2");
        }
    }
}

// With a round in every game, each game's button scrolled into view shows
// its name whole, inside the page and clear of Reset, Close and the table;
// a click there shows the game under its whole heading.
TEST_F(StatisticsPageTest, EveryGameButtonWholeAndClearOfTheOthers) {
    std::vector<int> every;
    for (int g = 0; g < gameCount(); ++g) {
        every.push_back(g);
    }
    dealIn(every);
    TTableBuilderForm page(*session);
    page.show();
    const QRect pageRect = page.rect();
    const StatisticsSheet* sheet = page.sheet();
    EXPECT_TRUE(pageRect.contains(sheet->geometry()));
    const QLabel* heading = page.heading();

    std::vector<QRect> inColumn;
    for (int g = 0; g < gameCount(); ++g) {
        SCOPED_TRACE(gameRules(g).name());
        auto* button = qobject_cast<QPushButton*>(page.gameButton(g));
        ASSERT_NE(button, nullptr);
        EXPECT_EQ(button->text(), QString::fromUtf8(gameInfo(g).statsButton));
        EXPECT_LE(button->sizeHint().width(), button->width());

        page.gameList()->ensureWidgetVisible(button, 0, 0);
        EXPECT_TRUE(wholeInView(*button));
        const QRect place = placeIn(*button, page);
        EXPECT_TRUE(pageRect.contains(place));
        for (const QWidget* other : {static_cast<const QWidget*>(page.resetButton()),
                                     static_cast<const QWidget*>(page.closeButton()),
                                     static_cast<const QWidget*>(sheet)}) {
            EXPECT_FALSE(place.intersects(other->geometry()));
        }
        for (const QRect& before : inColumn) {
            EXPECT_FALSE(button->geometry().intersects(before));
        }
        inColumn.push_back(button->geometry());

        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_EQ(page.model().shownGame, g);
        EXPECT_EQ(heading->text(), page.model().caption);
        EXPECT_LE(heading->fontMetrics().horizontalAdvance(heading->text()), heading->width());
    }
    EXPECT_TRUE(wholeInView(*page.resetButton()));
    EXPECT_TRUE(wholeInView(*page.closeButton()));
}

// Every game's categories show whole beside counts of six figures, up to the
// game with the most; a name too long for its row is cut short, not run
// into the count.
TEST(StatisticsSheetRows, EveryGamesCaptionsFitBesideTheirCounts) {
    StatisticsSheet sheet;
    for (int g = 0; g < gameCount(); ++g) {
        Stats stats;
        for (int k = 0; k < gameRules(g).categoryCount(); ++k) {
            stats.handsByCategory(g, k) = 999'999;
        }
        const StatisticsPageModel page = statisticsPage(stats, g);
        ASSERT_LE(page.rows.size(), static_cast<std::size_t>(kStatisticsSlots));
        for (const StatisticsRow& row : page.rows) {
            EXPECT_EQ(sheet.shownCaption(row), row.caption) << gameRules(g).name();
        }
    }
    StatisticsRow longRow;
    longRow.caption = QStringLiteral("4 Aces with a 2, 3 or 4 and a Deuce of the Wild Kind");
    longRow.count = QStringLiteral("999,999");
    const QString shown = sheet.shownCaption(longRow);
    EXPECT_LT(shown.size(), longRow.caption.size());
    EXPECT_TRUE(shown.endsWith(QChar(0x2026))) << shown.toStdString();
    EXPECT_TRUE(longRow.caption.startsWith(shown.chopped(1))) << shown.toStdString();
}

} // namespace
} // namespace vexley
