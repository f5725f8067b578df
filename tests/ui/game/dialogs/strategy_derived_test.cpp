// The strategy table dialog's derived list: a tab away from the hand-made
// table of Jacks or Better, alone for Deuces Wild, read from the cache or
// derived off the user-interface thread while the event loop keeps running,
// with the returns under the list and the strategy card saved as one PDF
// page. With VEXLEY_DIALOG_SHOTS set to a folder, the dialog and the card of
// the Deuces Wild list are also saved there (strategy-table-derived.png,
// strategy-card-deuces.pdf and .png) to be looked at.

#include "engine/custom_pays.h"
#include "engine/game_rules.h"
#include "engine/pay_tables.h"
#include "resources/builtin_fonts.h"
#include "strategy/derived_strategy_cache.h"
#include "tests/session/session_fixture.h"
#include "tests/ui/dialog_fixture.h"
#include "ui/game/dialogs/strategy_card.h"
#include "ui/game/dialogs/strategy_table_dialog.h"

#include <QDir>
#include <QFile>
#include <QImage>
#include <QLabel>
#include <QListWidget>
#include <QPainter>
#include <QProgressBar>
#include <QPushButton>
#include <QTabBar>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <cstdlib>

namespace vexley {
namespace {

class DerivedListDialog : public testing::Test {
  protected:
    static void SetUpTestSuite() { installFontSubstitutions(); }
    void SetUp() override {
        ASSERT_TRUE(cache.isValid());
        ASSERT_EQ(::setenv("XDG_CACHE_HOME", cache.path().toLocal8Bit().constData(), 1), 0);
        session = place.makeSession();
    }
    void TearDown() override { ::unsetenv("XDG_CACHE_HOME"); }

    // A short made-up list in the cache with the figures its rows give (a
    // list is followed only then), so that the dialog shows it at once.
    static DerivedStrategy cacheList(const GameRules& rules, const PayTable& pays,
                                     std::vector<DerivedRow> rows) {
        const DerivedStrategy list = valueStrategyList(rules, pays, rows);
        EXPECT_EQ(list.rows.size(), rows.size());
        EXPECT_TRUE(writeCachedStrategy(derivedStrategyCacheFolder(), rules, list));
        return list;
    }
    static DerivedStrategy cacheList(const GameRules& rules, bool altPayTable) {
        return cacheList(rules, rules.payTable(altPayTable).row,
                         {{"4 Royal", {"4 Royal"}, 0, 0},
                          {"Pat Straight, Full House", {"Pat Straight", "Pat Full House"}, 0, 0},
                          {"Redraw", {"Redraw"}, 0, 0}});
    }

    static bool waitForList(const TStrategyTable& dialog) {
        return QTest::qWaitFor([&dialog] { return dialog.derivedList().has_value(); }, 120'000);
    }

    QTemporaryDir cache;
    test::SessionPlace place;
    std::unique_ptr<TCorvishSession> session;
};

TEST_F(DerivedListDialog, HandMadeTableWithTheDerivedListATabAway) {
    const DerivedStrategy list = cacheList(gameRules(game::JacksOrBetter), true);
    TStrategyTable dialog(*session);
    dialog.fillGame(gameRules(game::JacksOrBetter), true);
    EXPECT_EQ(dialog.windowTitle(), "Strategy Table for Jacks or Better (9/6)");
    ASSERT_FALSE(dialog.tabs()->isHidden());
    EXPECT_EQ(dialog.list()->count(), 45);
    EXPECT_FALSE(dialog.saveCardButton()->isEnabled());

    dialog.tabs()->setCurrentIndex(1);
    ASSERT_TRUE(waitForList(dialog));
    ASSERT_EQ(dialog.list()->count(), 3);
    EXPECT_EQ(dialog.list()->item(1)->text(),
              "    2   " + QStringLiteral("Pat Straight, Full House").leftJustified(33) +
                  QString::asprintf("  %8.4f", list.rows[1].value));
    EXPECT_EQ(dialog.status()->text(),
              QString::asprintf("List return %.4f %%, perfect play %.4f %% (%.4f points less)",
                                list.listReturn * 100.0, list.perfectReturn * 100.0,
                                (list.perfectReturn - list.listReturn) * 100.0));
    EXPECT_TRUE(dialog.saveCardButton()->isEnabled());

    dialog.tabs()->setCurrentIndex(0);
    EXPECT_EQ(dialog.list()->count(), 45);
    EXPECT_FALSE(dialog.saveCardButton()->isEnabled());
}

TEST_F(DerivedListDialog, GameWithoutHandMadeTableShowsOnlyTheDerivedList) {
    cacheList(gameRules(game::DoubleBonus), false);
    TStrategyTable dialog(*session);
    dialog.fillGame(gameRules(game::DoubleBonus), false);
    EXPECT_EQ(dialog.windowTitle(), "Strategy Table for Double Bonus (9/6)");
    EXPECT_TRUE(dialog.tabs()->isHidden());
    ASSERT_TRUE(waitForList(dialog));
    EXPECT_EQ(dialog.list()->count(), 3);
    EXPECT_TRUE(dialog.list()->item(0)->text().startsWith("    1   4 Royal "));
}

TEST_F(DerivedListDialog, PlayersOwnTableGetsTheListOfItsPays) {
    const GameRules& jacks = gameRules(game::JacksOrBetter);
    CustomPays own{jacks.payTable(true).row, "Downtown"};
    own.row[category::Flush] = 7;
    cacheList(jacks, own.row, {{"4 Royal", {"4 Royal"}, 0, 0}, {"Redraw", {"Redraw"}, 0, 0}});

    TStrategyTable dialog(*session);
    dialog.fillGame(jacks, true, own);
    EXPECT_EQ(dialog.windowTitle(), "Strategy Table for Jacks or Better (Downtown)");
    EXPECT_TRUE(dialog.tabs()->isHidden()); // no hand-made table for these pays
    ASSERT_TRUE(waitForList(dialog));
    EXPECT_EQ(dialog.list()->count(), 2);

    // The pays of a named table: its hand-made table too.
    cacheList(jacks, false);
    dialog.fillGame(jacks, true, CustomPays{jacks.payTable(false).row, ""});
    EXPECT_EQ(dialog.windowTitle(), "Strategy Table for Jacks or Better (8/5)");
    EXPECT_FALSE(dialog.tabs()->isHidden());
    EXPECT_TRUE(dialog.list()->item(22)->text().startsWith("   23   AKQJ "));
}

// A player's own table is named in the heading whole, in the words every
// other place uses, the heading's face made smaller for a long name.
TEST_F(DerivedListDialog, HeadingNamesThePlayersTableWhole) {
    const GameRules& triple = gameRules(game::TripleDoubleBonus);
    PayTable tenSeven = triple.payTable(false).row;
    tenSeven[static_cast<std::size_t>(triple.place(HandKind::FullHouse))] = 10;
    const std::string longest(kMaxCustomNameLength, 'W');
    const struct {
        CustomPays table;
        QString heading;
    } cases[] = {
        {{tenSeven, ""}, "Triple Double Bonus (own table 10/7)"},
        {{tenSeven, longest}, QStringLiteral("Triple Double Bonus (%1)").arg(longest.c_str())},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.heading.toStdString());
        cacheList(triple, c.table.row, {{"Redraw", {"Redraw"}, 0, 0}});
        TStrategyTable dialog(*session);
        dialog.fillGame(triple, false, c.table);
        EXPECT_EQ(dialog.windowTitle(), "Strategy Table for " + c.heading);
        const QLabel* heading = dialog.heading();
        EXPECT_EQ(heading->text(), c.heading);
        EXPECT_LE(heading->fontMetrics().horizontalAdvance(heading->text()), heading->width());
    }
}

// Under the derived list, and only there, a note says why its values rise
// here and there; it shows whole, apart from the list, the legend and the
// returns.
TEST_F(DerivedListDialog, DerivedListSaysWhatItsOrderMeans) {
    cacheList(gameRules(game::JacksOrBetter), true);
    TStrategyTable dialog(*session);
    dialog.fillGame(gameRules(game::JacksOrBetter), true);
    dialog.show();
    const QLabel* note = dialog.orderNote();
    EXPECT_FALSE(note->isVisible()); // the hand-made table is in the advisor's order
    dialog.tabs()->setCurrentIndex(1);
    ASSERT_TRUE(waitForList(dialog));
    ASSERT_TRUE(note->isVisible());
    EXPECT_FALSE(note->text().isEmpty());
    EXPECT_LE(note->heightForWidth(note->width()), note->height());
    EXPECT_LE(note->geometry().bottom(), dialog.status()->geometry().top());
    EXPECT_LT(dialog.list()->geometry().bottom(), note->geometry().top());

    QTest::mouseClick(dialog.legendButton(), Qt::LeftButton);
    ASSERT_TRUE(dialog.legend()->isVisible());
    EXPECT_LT(dialog.list()->geometry().bottom(), dialog.legend()->geometry().top());
    EXPECT_LT(dialog.legend()->geometry().bottom(), note->geometry().top());
    EXPECT_TRUE(note->isVisible());
    // The button closes the legend again.
    QTest::mouseClick(dialog.legendButton(), Qt::LeftButton);
    EXPECT_FALSE(dialog.legend()->isVisible());
}

TEST_F(DerivedListDialog, DerivesOffTheUserInterfaceThreadAndSavesTheCard) {
    // Nothing cached: the list is derived while the event loop runs.
    TStrategyTable dialog(*session);
    dialog.show();
    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&ticks] { ++ticks; });
    timer.start(20);
    dialog.fillGame(gameRules(game::DeucesWild), false);
    EXPECT_FALSE(dialog.progress()->isHidden());
    int largestShare = 0;
    QObject::connect(dialog.progress(), &QProgressBar::valueChanged,
                     [&largestShare](int value) { largestShare = std::max(largestShare, value); });
    ASSERT_TRUE(waitForList(dialog));
    EXPECT_GT(ticks, 10);        // the loop went on while the list was derived
    EXPECT_GT(largestShare, 50); // with progress shown on the way
    EXPECT_TRUE(dialog.progress()->isHidden());
    const DerivedStrategy& list = *dialog.derivedList();
    EXPECT_EQ(dialog.list()->count(), static_cast<int>(list.rows.size()));
    EXPECT_LE(list.perfectReturn - list.listReturn, 0.0005);
    // ... and kept for the next time.
    EXPECT_TRUE(
        readCachedStrategy(derivedStrategyCacheFolder(), gameRules(game::DeucesWild), list.pays));

    const QString card = QDir(cache.path()).filePath("card.pdf");
    ASSERT_TRUE(dialog.saveStrategyCard(card));
    QFile file(card);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray pdf = file.readAll();
    EXPECT_TRUE(pdf.startsWith("%PDF-"));
    EXPECT_TRUE(pdf.contains("/Count 1")) << "one page";
    if (const std::optional<QDir> shots = test::dialogShotFolder()) {
        test::saveShot(dialog, QStringLiteral("strategy-table-derived"));
        const QString copy = shots->filePath("strategy-card-deuces.pdf");
        QFile::remove(copy);
        QFile::copy(card, copy);
        // The same page as a picture, two pixels a point.
        const QRectF page(0, 0, 842, 595);
        QImage picture((page.size() * 2).toSize(), QImage::Format_RGB32);
        picture.fill(Qt::white);
        QPainter painter(&picture);
        painter.scale(2, 2);
        paintStrategyCard(painter, page, QStringLiteral("Deuces Wild"), QStringLiteral("(3/2)"),
                          list);
        painter.end();
        picture.save(shots->filePath("strategy-card-deuces.png"));
    }
}

} // namespace
} // namespace vexley
