// The menu's pages of game slots: which game a click lands on, the plates and
// keys that turn the page, the page the menu opens on, and the logos drawn
// for the games the scheme's logo picture has no cell for.

#include "tests/ui/menu/menu_fixture.h"

#include "engine/game_rules.h"
#include "ui/menu/drawn_art.h"
#include "ui/menu/menu_geometry.h"
#include "ui/menu/url_label.h"

#include <QFile>
#include <QMenu>
#include <QTest>

#include <algorithm>
#include <set>

namespace vexley::test {
namespace {

int lastGame() {
    return gameCount() - 1;
}

int lastPage() {
    return menu::pageOf(lastGame());
}

// The game in slot `place` of page `page`, or the page's last game when
// that slot is empty.
int gameAt(int page, int place) {
    return std::min(page * menu::kSlotsPerPage + place, lastGame());
}

bool allBlack(const QImage& picture) {
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            if ((picture.pixel(x, y) & 0xFFFFFF) != 0) {
                return false;
            }
        }
    }
    return true;
}

void clickAt(TVexleyMenu& menu, QPoint point) {
    QTest::mouseClick(menu.logoBoxWidget(), Qt::LeftButton, {}, point);
}

TEST(MenuPages, EachPageHoldsNineGamesInTheFirstPagesLayout) {
    struct Case {
        int games;
        int pages;
    };
    for (const Case c :
         {Case{1, 1}, Case{9, 1}, Case{10, 2}, Case{18, 2}, Case{19, 3}, Case{kMaxGames, 5}}) {
        EXPECT_EQ(menu::pageCount(c.games), c.pages) << c.games << " games";
    }
    // Every game of the registry is hit in its own slot on its own page and
    // on no other page; its slot is the first page's slot in the same place.
    const int games = gameCount();
    ASSERT_GT(games, menu::kSlotsPerPage) << "the built-in games fill more than one page";
    for (int id = 0; id < games; ++id) {
        const QRect slot = menu::slotRect(id);
        EXPECT_EQ(slot, menu::slotRect(id % menu::kSlotsPerPage)) << "game " << id;
        for (int page = 0; page < menu::pageCount(games); ++page) {
            EXPECT_EQ(menu::slotAt(slot.center(), page, games) == id, page == menu::pageOf(id))
                << "game " << id << " on page " << page;
        }
    }
    EXPECT_EQ(menu::slotAt(menu::slotRect(0).center(), 1, games), menu::kSlotsPerPage);
    // The empty slots of a last page that is not full are no slots.
    EXPECT_EQ(menu::slotAt(menu::slotRect(0).center(), 1, 10), 9);
    for (int place = 1; place < menu::kSlotsPerPage; ++place) {
        EXPECT_EQ(menu::slotAt(menu::slotRect(place).center(), 1, 10), -1) << "slot " << place;
    }
    // Between the slots there is no game.
    EXPECT_EQ(menu::slotAt(QPoint(0, 0), 0, games), -1);
    EXPECT_EQ(menu::slotAt(menu::backPlateRect().center(), 1, games), -1);
}

TEST_F(MenuTest, ThePagePlatesCoverNothingElseOfTheMenu) {
    open();
    const QRect box = controller().logoBox().image().rect();
    for (const QRect plate : {menu::backPlateRect(), menu::forwardPlateRect()}) {
        EXPECT_TRUE(box.contains(plate));
        for (int place = 0; place < menu::kSlotsPerPage; ++place) {
            EXPECT_FALSE(plate.intersects(menu::frameRect(place))) << "slot " << place;
        }
        EXPECT_FALSE(plate.intersects(menu().creditValueWidget()->geometry()));
        EXPECT_FALSE(plate.intersects(menu().suiteWebArea()->geometry()));
    }
    EXPECT_FALSE(menu::backPlateRect().intersects(menu::forwardPlateRect()));
}

TEST_F(MenuTest, PageKeysAndArrowsMoveThePickerAcrossThePages) {
    writeSettings({"LastGame=4"});
    open();
    ASSERT_EQ(controller().page(), 0);
    struct Step {
        Qt::Key key;
        int page; // the page the key turns to; the slot's place stays
    };
    const Step steps[] = {
        {Qt::Key_PageDown, 1},
        {Qt::Key_PageUp, 0},
        {Qt::Key_PageUp, lastPage()}, // round to the last page
        {Qt::Key_PageDown, 0},        // and back round to the first
    };
    for (const Step& step : steps) {
        const int expected = gameAt(step.page, session().LastGame % menu::kSlotsPerPage);
        QTest::keyClick(&menu(), step.key);
        EXPECT_EQ(session().LastGame, expected) << "key " << step.key;
        EXPECT_EQ(controller().page(), step.page) << "key " << step.key;
        EXPECT_TRUE(pickerAround(controller().logoBox().image(), expected)) << "key " << step.key;
    }
    // A page turned to where the slot is empty picks its last game.
    if (gameCount() % menu::kSlotsPerPage != 0) {
        session().LastGame = 8;
        QTest::keyClick(&menu(), Qt::Key_PageUp);
        EXPECT_EQ(session().LastGame, lastGame());
    }
    // The arrows step over the page's edge.
    session().LastGame = 8;
    QTest::keyClick(&menu(), Qt::Key_Right);
    EXPECT_EQ(session().LastGame, 9);
    EXPECT_EQ(controller().page(), 1);
    EXPECT_TRUE(pickerAround(controller().logoBox().image(), 9));
    QTest::keyClick(&menu(), Qt::Key_Left);
    EXPECT_EQ(session().LastGame, 8);
    EXPECT_EQ(controller().page(), 0);
    EXPECT_TRUE(pickerAround(controller().logoBox().image(), 8));
    EXPECT_TRUE(launcher.played.empty());
}

TEST_F(MenuTest, ThePlatesTurnThePageByMouseAndShowOnlyWhereThereIsAPage) {
    open();
    const auto plateShown = [this](const QRect& plate) {
        return !allBlack(controller().logoBox().image().copy(plate));
    };
    const QRect back = menu::backPlateRect();
    const QRect forward = menu::forwardPlateRect();
    EXPECT_FALSE(plateShown(back));
    EXPECT_FALSE(controller().handCursorAt(back.center()));
    clickAt(menu(), back.center());
    EXPECT_EQ(controller().page(), 0);
    EXPECT_EQ(session().LastGame, 0);

    for (int page = 1; page <= lastPage(); ++page) {
        ASSERT_TRUE(plateShown(forward)) << "page " << page - 1;
        EXPECT_TRUE(controller().handCursorAt(forward.center()));
        clickAt(menu(), forward.center());
        EXPECT_EQ(controller().page(), page);
        EXPECT_EQ(session().LastGame, gameAt(page, 0));
        EXPECT_TRUE(plateShown(back)) << "page " << page;
    }
    EXPECT_FALSE(plateShown(forward));
    clickAt(menu(), forward.center());
    EXPECT_EQ(controller().page(), lastPage());

    // The last page's empty slots show nothing and take no click.
    const int filled = gameCount() - lastPage() * menu::kSlotsPerPage;
    for (int place = filled; place < menu::kSlotsPerPage; ++place) {
        const QRect slot = menu::slotRect(place);
        EXPECT_TRUE(allBlack(controller().logoBox().image().copy(slot))) << "slot " << place;
        EXPECT_FALSE(controller().handCursorAt(slot.center())) << "slot " << place;
        clickAt(menu(), slot.center());
    }
    EXPECT_TRUE(launcher.played.empty());

    clickAt(menu(), back.center());
    EXPECT_EQ(controller().page(), lastPage() - 1);
    EXPECT_EQ(sound.events, QStringList(lastPage() + 1, QStringLiteral("Snd5")));
}

TEST_F(MenuTest, ALaterPagesGameOpensItsPageAndIsTheOneLaunchedAndRemembered) {
    writeSettings({"LastGame=10"});
    open();
    EXPECT_EQ(controller().page(), 1);
    EXPECT_TRUE(pickerAround(controller().logoBox().image(), 10));
    QTest::keyClick(&menu(), Qt::Key_Return);
    EXPECT_EQ(launcher.played, std::vector<int>{10});

    clickAt(menu(), menu::slotRect(11).center());
    EXPECT_EQ(launcher.played, (std::vector<int>{10, 11}));
    EXPECT_EQ(session().LastGame, 11);
    EXPECT_EQ(controller().page(), 1);
    QFile file(settingsPath());
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("LastGame=11"));
}

TEST_F(MenuTest, GamesOffTheLogoPictureShowLogosDrawnFromTheirOwnDefinition) {
    writeSettings({"LastGame=9"});
    open();
    std::set<QRgb> seen;
    std::vector<QImage> logos;
    for (int id = menu::kLogoCells; id < gameCount(); ++id) {
        const QImage logo = menu::drawnGameLogo(gameRules(id).definition().logo);
        EXPECT_EQ(logo.size(), menu::kSlotSize);
        EXPECT_FALSE(allBlack(logo)) << "game " << id;
        for (const QImage& other : logos) {
            EXPECT_NE(logo, other) << "game " << id;
        }
        logos.push_back(logo);
        if (menu::pageOf(id) == controller().page()) {
            EXPECT_EQ(controller().logoBox().image().copy(menu::slotRect(id)), logo)
                << "game " << id;
        }
    }
    // The plate takes the game's colour: the same name on two colours
    // differs, and the plate's middle leans to its colour.
    const QImage red = menu::drawnGameLogo({"Same", "Name", 0xC00000});
    const QImage green = menu::drawnGameLogo({"Same", "Name", 0x00C000});
    EXPECT_NE(red, green);
    const QPoint plateMiddle(70, 62);
    EXPECT_GT(qRed(red.pixel(plateMiddle)), qGreen(red.pixel(plateMiddle)));
    EXPECT_GT(qGreen(green.pixel(plateMiddle)), qRed(green.pixel(plateMiddle)));
}

} // namespace
} // namespace vexley::test
