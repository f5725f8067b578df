/*
 * Drives the whole menu window through key presses, clicks, popup choices and direct timer ticks,
 * then checks the session, the widgets and the recorded sounds, pauses and errors. Most tests
 * write settings or schemes and set dialog callbacks before `open()`, because the session and
 * window are made there. A recurring check is that whatever comes in front of the menu, be it a
 * game, a dialog or the help, finds the hooks given back, and that the menu takes them again
 * afterwards. Callbacks look at the menu while the other screen is open; the lines after the call
 * look at what was restored.
 */
#include "tests/ui/fake_trainer.h"
#include "tests/ui/menu/menu_fixture.h"

#include "engine/statistics.h"
#include "resources/builtin_fonts.h"
#include "session/paint_box.h"
#include "ui/menu/banner.h"
#include "ui/menu/menu_geometry.h"
#include "ui/menu/menu_panel.h"
#include "ui/menu/url_label.h"

#include <QAction>
#include <QFile>
#include <QFontMetrics>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QTest>

namespace vexley::test {
namespace {

// The info line is red while there are no credits to play with and yellow once there are.
const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);
// The info line's texts, written out as the player reads them.
const QString kChooseAGameText = QStringLiteral("Click a Screen Button to Select a Game");
const QString kAddCreditsText =
    QStringLiteral("Add Credits and Click one of the Game Buttons. Good Luck!");

TEST_F(MenuTest, FirstStartWithNoSettingsFileShowsTheDefaults) {
    open();
    // Opening the menu on defaults alone must not create a settings file.
    EXPECT_FALSE(QFile::exists(settingsPath()));
    EXPECT_EQ(menu().windowTitle(), "Vexley");
    EXPECT_EQ(menu().size(), QSize(800, 600));
    EXPECT_TRUE(menu().windowFlags().testFlag(Qt::FramelessWindowHint));
    EXPECT_EQ(session().Credits, 150);
    EXPECT_EQ(session().CreditValue, 1);
    EXPECT_EQ(session().LastGame, 0);
    EXPECT_TRUE(pickerAround(controller().logoBox().image(), 0));
    EXPECT_EQ(menu().infoLine()->text(), kChooseAGameText);
    EXPECT_EQ(controller().infoColour(), kYellow);
    // Credit value 1 is a quarter, so 150 credits are worth 150 x $0.25 = $37.50.
    EXPECT_EQ(menu().creditMeterWidget()->toolTip(), "$37.50");
    EXPECT_TRUE(menu().timerRunning());
    EXPECT_TRUE(menu().hooksInstalled());
    EXPECT_TRUE(menu().webArea()->isActive());
    EXPECT_TRUE(menu().suiteWebArea()->isActive());
    EXPECT_EQ(menu().webArea()->geometry(), QRect(621, 62, 154, 70));
}

TEST_F(MenuTest, ThePickerWrapsAroundBothWaysWithoutASound) {
    // The picker steps through every game, the last page's too.
    const int last = gameCount() - 1;
    open();
    QTest::keyClick(&menu(), Qt::Key_Left);
    EXPECT_EQ(session().LastGame, last);
    EXPECT_EQ(controller().page(), menu::pageOf(last));
    EXPECT_TRUE(pickerAround(controller().logoBox().image(), last));

    QTest::keyClick(&menu(), Qt::Key_Right);
    EXPECT_EQ(session().LastGame, 0);
    EXPECT_EQ(controller().page(), 0);
    EXPECT_TRUE(pickerAround(controller().logoBox().image(), 0));
    // No trace of the picker may stay around the first page's last slot after the trip to the last
    // page and back.
    EXPECT_TRUE(frameEmpty(controller().logoBox().image(), 8));

    // The letter keys and the keypad's arrows move it too.
    const std::pair<int, Qt::KeyboardModifiers> keys[] = {
        {Qt::Key_N, Qt::NoModifier},     {Qt::Key_Z, Qt::NoModifier},
        {Qt::Key_4, Qt::KeypadModifier}, {Qt::Key_B, Qt::NoModifier},
        {Qt::Key_Slash, Qt::NoModifier}, {Qt::Key_6, Qt::KeypadModifier},
    };
    // Starting from game 0, N, Z and the keypad's 4 each step left: last, last - 1, last - 2. B,
    // the slash and the keypad's 6 step right again, the final one wrapping from the last game to
    // 0.
    const int expected[] = {last, last - 1, last - 2, last - 1, last, 0};
    for (std::size_t i = 0; i < std::size(keys); ++i) {
        QTest::keyClick(&menu(), static_cast<Qt::Key>(keys[i].first), keys[i].second);
        EXPECT_EQ(session().LastGame, expected[i]) << "key " << i;
    }
    EXPECT_TRUE(sound.events.isEmpty());
    EXPECT_TRUE(launcher.played.empty());
}

TEST_F(MenuTest, ArrowKeysNeverMoveTheFocus) {
    open();
    menu().activateWindow();
    // Read after the window is activated, so the comparison below is with the focus the menu
    // really has at that point.
    QWidget* focused = QApplication::focusWidget();
    // Sent to a button on purpose: Qt by default uses arrow keys on a button to move the focus,
    // and here the key has to reach the picker instead.
    QTest::keyClick(menu().exitButton(), Qt::Key_Right);
    EXPECT_EQ(session().LastGame, 1);
    EXPECT_EQ(QApplication::focusWidget(), focused);
}

TEST_F(MenuTest, LaunchingAGameHidesTheMenuAndComesBackWithTheCreditsItLeft) {
    open();
    // Remembered before the launch, to check later that the session draws its credits on the
    // menu's meter again.
    PaintBox* menuMeter = session().CreditBox;
    // A local that dies with the test body, while the session belongs to the fixture and lives
    // longer. The menu has to attach its own boxes again once the game ends.
    PaintBox gameMeter(QSize(165, 42), Qt::black);
    launcher.during = [&](int) {
        EXPECT_FALSE(menu().isVisible());
        EXPECT_FALSE(menu().hooksInstalled());
        EXPECT_FALSE(menu().timerRunning());
        EXPECT_TRUE(controller().busy());
        // Does what a game screen does: points the session at the game's meter and leaves a
        // different number of credits behind.
        session().AttachBoxes(&gameMeter, nullptr, nullptr, nullptr);
        session().Credits = 37;
    };
    QTest::keyClick(&menu(), Qt::Key_Right);
    QTest::keyClick(&menu(), Qt::Key_Right);
    QTest::keyClick(&menu(), Qt::Key_Return);

    EXPECT_EQ(launcher.played, std::vector<int>{2});
    EXPECT_EQ(session().LastGame, 2);
    EXPECT_TRUE(menu().isVisible());
    EXPECT_TRUE(menu().hooksInstalled());
    EXPECT_TRUE(menu().timerRunning());
    EXPECT_FALSE(controller().busy());
    EXPECT_EQ(session().CreditBox, menuMeter);
    // 37 quarters make $9.25, so the meter has been refreshed from the credits the game left.
    EXPECT_EQ(menu().creditMeterWidget()->toolTip(), "$9.25");
    EXPECT_TRUE(pickerAround(controller().logoBox().image(), 2));
    EXPECT_EQ(sound.events, QStringList{"Snd12"});
    // The picker already stands on game 2 when Return is pressed, and only the 200 and 25 ms
    // pauses follow. The click on another slot in
    // `ASlotWithoutAGameScreenSaysSoAndChangesNothingElse` records a further 25 ms ahead of them.
    EXPECT_EQ(pause.pauses, (std::vector<int>{200, 25}));
    EXPECT_TRUE(menu().infoLine()->isVisible());
    EXPECT_EQ(controller().tickCounter(), 0);
}

TEST_F(MenuTest, AGameScreenThatFailsToOpenStillBringsTheMenuBack) {
    open();
    // The exception leaves `playGame` itself, so the menu has to restore its window, hooks, timer
    // and busy flag on the failing path as well.
    launcher.during = [](int) { throw std::runtime_error("the card pictures are missing"); };
    QTest::mouseClick(menu().logoBoxWidget(), Qt::LeftButton, {}, menu::slotRect(0).center());
    EXPECT_EQ(launcher.played, std::vector<int>{0});
    EXPECT_TRUE(menu().isVisible());
    EXPECT_TRUE(menu().hooksInstalled());
    EXPECT_TRUE(menu().timerRunning());
    EXPECT_FALSE(controller().busy());
    ASSERT_EQ(errors.size(), 1);
    // Only the exception's own text is looked for, which leaves the wording around it free.
    EXPECT_TRUE(errors[0].contains("the card pictures are missing"));
}

TEST_F(MenuTest, ASlotWithoutAGameScreenSaysSoAndChangesNothingElse) {
    launcher.screens[3] = false;
    open();
    // While the slot is pressed it shows one pixel right and down.
    QImage pressed;
    // The 200 ms pause falls while the slot is down, which makes it the one moment at which the
    // pressed picture can be copied.
    pause.onPause = [&](int ms) {
        if (ms == 200) {
            pressed = controller().logoBox().image();
        }
    };
    QTest::mouseClick(menu().logoBoxWidget(), Qt::LeftButton, {}, menu::slotRect(3).center());
    EXPECT_TRUE(launcher.played.empty());
    // The slot becomes the selected game even though there is nothing to launch.
    EXPECT_EQ(session().LastGame, 3);
    EXPECT_TRUE(pickerAround(controller().logoBox().image(), 3));
    EXPECT_EQ(pause.pauses, (std::vector<int>{25, 200, 25}));
    const QImage& released = controller().logoBox().image();
    const QRect slot = menu::slotRect(3);
    // The pressed logo, read one pixel right and down, equals the released logo in its normal
    // place. The next check makes sure that the two pictures do differ, so that the first cannot
    // pass on a logo that never moved.
    EXPECT_EQ(pressed.copy(slot.translated(1, 1)), released.copy(slot));
    EXPECT_NE(pressed.copy(slot), released.copy(slot));
    // A second logo box, given the same look and drawn straight with the picker on 3, is the
    // reference. Any pixel left over from the pressed state would make the two pictures differ.
    LogoBox fresh;
    fresh.setLook(controller().look().logos, controller().look().picker, false, Qt::yellow);
    fresh.repaint(3);
    EXPECT_EQ(released, fresh.image());
    EXPECT_EQ(menu().infoLine()->text(),
              QStringLiteral("Deuces Wild opens soon. Pick another game!"));
    EXPECT_TRUE(menu().isVisible());
    EXPECT_TRUE(menu().timerRunning());
    EXPECT_TRUE(menu().hooksInstalled());
    EXPECT_FALSE(controller().busy());
    EXPECT_EQ(session().Credits, 150);
}

TEST_F(MenuTest, InsertingCreditsGivesBackTheHooksAndTurnsTheInfoLineYellow) {
    writeSettings({"Credits=0", "CreditValue=0"});
    // The dialog answers dollars, not credits: $5 at a nickel a credit becomes 100 credits.
    dialogs.insertCredits = [this] {
        EXPECT_FALSE(menu().hooksInstalled());
        return 5;
    };
    // Each message is read whole in the line's own face: none is wider than
    // the line.
    installFontSubstitutions();
    // Measures whatever the line shows at the time of the call, so it is called once for each
    // message.
    const auto fitsTheLine = [this] {
        const QLabel* line = menu().infoLine();
        return QFontMetrics(line->font()).horizontalAdvance(line->text()) <=
               line->contentsRect().width();
    };
    open();
    EXPECT_EQ(menu().infoLine()->text(), kAddCreditsText);
    EXPECT_EQ(controller().infoColour(), kRed);
    EXPECT_TRUE(fitsTheLine());
    QTest::mouseClick(menu().creditMeterWidget(), Qt::LeftButton);
    EXPECT_EQ(session().Credits, 100);
    EXPECT_EQ(menu().infoLine()->text(), kChooseAGameText);
    EXPECT_EQ(controller().infoColour(), kYellow);
    EXPECT_TRUE(fitsTheLine());
    EXPECT_EQ(menu().creditMeterWidget()->toolTip(), "$5.00");
    EXPECT_TRUE(menu().hooksInstalled());
}

TEST_F(MenuTest, TheMenuHelpStopsTheTimerAndStopsTheBanner) {
    int shown = 0;
    menuHelp = [&] {
        ++shown;
        EXPECT_FALSE(menu().timerRunning());
        EXPECT_FALSE(menu().hooksInstalled());
        EXPECT_FALSE(controller().bannerRunning());
    };
    open();
    // Twelve ticks are what it takes to start the banner, so the first opening of the help has a
    // running banner to stop.
    for (int tick = 0; tick < 12; ++tick) {
        controller().timerTick();
    }
    ASSERT_TRUE(controller().bannerRunning());
    QTest::mouseClick(menu().helpButton(), Qt::LeftButton);
    QTest::keyClick(&menu(), Qt::Key_F1);
    // The button and F1 each open the help once.
    EXPECT_EQ(shown, 2);
    EXPECT_TRUE(menu().timerRunning());
    EXPECT_TRUE(menu().hooksInstalled());
    EXPECT_TRUE(menu().infoLine()->isVisibleTo(&menu()));
}

TEST_F(MenuTest, ASavedSchemeWithADamagedPictureStartsWithTheBuiltInLook) {
    // The colour is valid and only the picture is damaged. 65280 is 0x00FF00, so a green exit
    // panel would mean that part of the scheme had been applied.
    addScheme("Damaged", {"ExitPnlClr=65280"}, {{"Games.bmp", QByteArray("BM truncated")}});
    writeSettings({"SchemeName=Damaged"});
    open();
    EXPECT_EQ(session().SchemeName(), "default");
    // The failure is reported once, and the message names the picture at fault.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("Games.bmp"));
    EXPECT_EQ(menu().exitPanel()->colour(), QColor(128, 0, 0));
    EXPECT_TRUE(pickerAround(controller().logoBox().image(), 0));
}

TEST_F(MenuTest, ChangingTheCreditValueDropsCreditsThatMakeNoWholeCredit) {
    writeSettings({"Credits=3", "CreditValue=0"});
    open();
    // Copied from the look before the change, so that the panel can later be shown to have left
    // the nickel picture.
    const QImage nickel = controller().look().values.copy(menu::valueCell(0));
    const auto chooseValue = [&](int value) {
        const auto popup = menu().makeCreditValueMenu();
        // The popup's actions stand in the order of the credit values, so the value doubles as the
        // index. `popup` has to stay alive until `runAction` returns, as it owns the action.
        menu().runAction(popup->actions().at(value));
    };
    // Three nickels are $0.15, less than one quarter, so no credit is left and the line asks for
    // more.
    chooseValue(1);
    EXPECT_EQ(session().CreditValue, 1);
    EXPECT_EQ(session().Credits, 0);
    EXPECT_EQ(menu().infoLine()->text(), kAddCreditsText);
    EXPECT_EQ(controller().infoColour(), kRed);
    EXPECT_EQ(menu().creditMeterWidget()->toolTip(), "$0.00");
    // The accessor answers a plain widget; the cast is needed to reach the panel's picture.
    EXPECT_NE(static_cast<MenuPanel*>(menu().creditValueWidget())->picture(), nickel);

    // Seven quarters are $1.75, which is 35 nickels without a remainder. Changing those to dollars
    // gives one credit and drops the other $0.75.
    session().Credits = 7;
    chooseValue(0);
    EXPECT_EQ(session().Credits, 35);
    choose(creditValueCaption(2));
    EXPECT_EQ(session().Credits, 1);
    EXPECT_EQ(menu().creditMeterWidget()->toolTip(), "$1.00");
}

TEST_F(MenuTest, StatisticsAndCashOutAreEnabledOnlyWhenTheyHaveSomethingToDo) {
    writeSettings({"Credits=0"});
    int statisticsShown = 0;
    dialogs.statistics = [&] {
        EXPECT_FALSE(menu().hooksInstalled());
        ++statisticsShown;
    };
    open();
    EXPECT_FALSE(popupAction("Statistics Page...")->isEnabled());
    EXPECT_FALSE(popupAction("Cash &Out")->isEnabled());
    // The shortcut has to respect the same condition as the disabled popup item: with no
    // statistics it opens nothing.
    QTest::keyClick(&menu(), Qt::Key_F10);
    EXPECT_EQ(statisticsShown, 0);

    // One counted round gives the statistics page something to show. The popup is made anew by
    // every `popupAction` call, so the changed state appears at once.
    countRound(session().Stats, 2);
    session().Credits = 5;
    EXPECT_TRUE(popupAction("Statistics Page...")->isEnabled());
    EXPECT_TRUE(popupAction("Cash &Out")->isEnabled());
    QTest::keyClick(&menu(), Qt::Key_F10);
    EXPECT_EQ(statisticsShown, 1);
    EXPECT_TRUE(menu().hooksInstalled());

    choose("Cash &Out");
    EXPECT_EQ(session().Credits, 0);
    EXPECT_EQ(menu().infoLine()->text(), kAddCreditsText);
    EXPECT_FALSE(popupAction("Cash &Out")->isEnabled());
}

TEST_F(MenuTest, ThePopupsMarksComeFromTheSessionEachTimeItOpens) {
    writeSettings(
        {"MaximumBet=20", "AutoHold=0", "ShowMistakes=1", "Bet1PerHand=0", "FastCredits=1"});
    open();
    // 20 is not among the offered maximum bets, so no item may carry the mark, rather than the
    // nearest one.
    for (const int bet : kMaximumBets) {
        EXPECT_FALSE(popupAction(maximumBetCaption(bet))->isChecked()) << bet;
    }
    EXPECT_TRUE(popupAction("Show Mistakes")->isChecked());
    EXPECT_FALSE(popupAction("Auto Hold")->isChecked());
    // `Bet1PerHand=0` selects the other item of the pair, the bet of one credit on the game.
    EXPECT_TRUE(popupAction("Bet 1 Credit on Game")->isChecked());
    EXPECT_TRUE(popupAction("Fast Credits")->isChecked());
    EXPECT_TRUE(popupAction(creditValueCaption(1))->isChecked());
    EXPECT_TRUE(popupAction("default")->isChecked());
    EXPECT_EQ(popupAction("E&xit")->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_X));

    choose("Auto Hold"); // Auto Hold only
    EXPECT_TRUE(session().AutoHold);
    // Choosing Auto Hold also switches off the Show Mistakes that the settings had turned on.
    EXPECT_FALSE(session().ShowMistakes);
    EXPECT_TRUE(popupAction("Auto Hold")->isChecked());
    QTest::keyClick(&menu(), Qt::Key_F5); // the checked mode again: Normal
    EXPECT_FALSE(session().AutoHold);
    EXPECT_TRUE(popupAction("Normal")->isChecked());

    choose(maximumBetCaption(60));
    EXPECT_EQ(session().MaximumBet, 60);
    // The caption is written out here, so that the wording for 60 is checked apart from
    // `maximumBetCaption`, which the line above relies on.
    EXPECT_TRUE(popupAction("20 per Hand (60 credit Max)")->isChecked());
    QTest::keyClick(&menu(), Qt::Key_F4);
    EXPECT_FALSE(session().Sound);
    EXPECT_FALSE(popupAction("&Sound")->isChecked());
}

TEST_F(MenuTest, TheAdvisorIsARadioPairOfTheSessionsFlag) {
    open();
    EXPECT_TRUE(popupAction("Strategy Table")->isChecked());
    EXPECT_FALSE(popupAction("Perfect Play")->isChecked());
    EXPECT_TRUE(popupAction("Perfect Play")->actionGroup() != nullptr);

    // Emptied so that the counts below cover only the choices made from here on.
    sound.events.clear();
    choose("Perfect Play");
    EXPECT_TRUE(session().PerfectPlay);
    EXPECT_TRUE(popupAction("Perfect Play")->isChecked());
    EXPECT_FALSE(popupAction("Strategy Table")->isChecked());
    EXPECT_EQ(sound.events, QStringList{QStringLiteral("Snd5")});
    choose("Perfect Play"); // already the advisor: nothing, not even the click
    EXPECT_TRUE(session().PerfectPlay);
    EXPECT_EQ(sound.events.size(), 1);
    choose("Strategy Table");
    EXPECT_FALSE(session().PerfectPlay);
}

TEST_F(MenuTest, TheSessionReportOpensOnF11OnlyWithATrainer) {
    open();
    EXPECT_FALSE(popupAction("Session Report...")->isEnabled());
    EXPECT_EQ(popupAction("Session Report...")->shortcut(), QKeySequence(Qt::Key_F11));
    QTest::keyClick(&menu(), Qt::Key_F11); // no trainer: nothing opens

    FakeTrainer trainer;
    // Starts as true, so the check for false further down also proves that the callback ran.
    bool hooksWhileOpen = true;
    trainer.duringReport = [&] { hooksWhileOpen = menu().hooksInstalled(); };
    controller().setTrainer(&trainer);
    EXPECT_TRUE(popupAction("Session Report...")->isEnabled());
    QTest::keyClick(&menu(), Qt::Key_F11);
    // One report and not two: the F11 pressed before there was a trainer has not been kept for
    // later.
    EXPECT_EQ(trainer.reports, 1);
    EXPECT_FALSE(hooksWhileOpen); // given back while the report is in front
    EXPECT_TRUE(menu().hooksInstalled());
    choose("Session Report...");
    EXPECT_EQ(trainer.reports, 2);
}

TEST_F(MenuTest, TheBannerStartsAfterSixQuietSecondsAndEndsOnceItsTextHasPassed) {
    open();
    // Blink: shown, shown, hidden.
    std::vector<bool> shown;
    // Ticks are called by hand, so the blink does not depend on real time. The line is hidden
    // after ticks 2 and 5 and shown after 1, 3, 4 and 6.
    for (int tick = 0; tick < 6; ++tick) {
        controller().timerTick();
        shown.push_back(menu().infoLine()->isVisibleTo(&menu()));
    }
    EXPECT_EQ(shown, (std::vector<bool>{true, false, true, true, false, true}));
    // Brings the count to eleven, the last tick at which the banner is still off; the twelfth
    // starts it.
    for (int tick = 6; tick < 11; ++tick) {
        controller().timerTick();
    }
    EXPECT_FALSE(controller().bannerRunning());
    controller().timerTick();
    EXPECT_TRUE(controller().bannerRunning());
    EXPECT_TRUE(menu().banner()->isRunning());
    EXPECT_TRUE(menu().banner()->isVisibleTo(&menu()));
    EXPECT_FALSE(menu().infoLine()->isVisibleTo(&menu()));
    EXPECT_EQ(menu().banner()->interval(), 20);
    EXPECT_EQ(menu().banner()->step(), 2);

    // The end depends on the measured text. With a text 1000 pixels wide it would be 1000 + 618 -
    // 2 = 1616: at 1614, one step of 2 earlier, the banner still runs, and at 1616 it stops.
    const int end = menu().banner()->textWidth(menu().banner()->text()) + 618 - 2;
    EXPECT_EQ(controller().bannerEnd(), end);
    controller().bannerScrolled(end - 2);
    EXPECT_TRUE(controller().bannerRunning());
    controller().bannerScrolled(end);
    EXPECT_FALSE(controller().bannerRunning());
    EXPECT_FALSE(menu().banner()->isVisibleTo(&menu()));
    EXPECT_TRUE(menu().infoLine()->isVisibleTo(&menu()));
    // The count starts again from 0, so the banner needs another full quiet spell before it
    // returns.
    EXPECT_EQ(controller().tickCounter(), 0);
}

TEST_F(MenuTest, ASchemeSwitchIsAllOrNothing) {
    // The logo picture and the colour are good and only the picker picture is bad. A switch that
    // applied parts as it read them would leave green logos or a green exit panel behind.
    addScheme("Broken", {"ExitPnlClr=65280"},
              {{"Games.bmp", bmpFile(QSize(288, 343), Qt::green)},
               {"GmPicker.bmp", QByteArray("BM this is not a picture")}});
    addScheme("Green",
              {"Name= Green Felt ", "ExitPnlClr=65280", "MenuString=Hello",
               "GameTypeNamesVisible=1", "ShowCreditBorder=0"},
              {{"Games.bmp", bmpFile(QSize(288, 343), Qt::green)}});
    open();
    // The built-in scheme comes first. A scheme without a `Name` is listed under its folder's
    // name, and a `Name` is shown without the spaces around it.
    ASSERT_EQ(controller().schemeCaptions(), (QStringList{"default", "Broken", "Green Felt"}));
    const QImage before = controller().logoBox().image();

    choose("Broken");
    EXPECT_EQ(session().SchemeName(), "default");
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors[0].contains("GmPicker.bmp"));
    EXPECT_EQ(controller().logoBox().image(), before);
    EXPECT_EQ(menu().exitPanel()->colour(), QColor(128, 0, 0));
    EXPECT_EQ(menu().banner()->text(), builtInBannerText());

    sound.events.clear();
    choose("Green Felt");
    // The session keeps the folder's name, "Green", and not the caption "Green Felt" by which the
    // player chose it.
    EXPECT_EQ(session().SchemeName(), "Green");
    EXPECT_EQ(sound.events, QStringList{"Snd5"});
    EXPECT_EQ(menu().exitPanel()->colour(), QColor(0, 255, 0));
    EXPECT_EQ(menu().creditPanel()->bevel(), PanelBevel::None);
    EXPECT_EQ(menu().banner()->text(), "Hello");
    // The scheme's logo picture is one flat green, so a single pixel in the middle of a slot tells
    // whether it is in use.
    EXPECT_EQ(controller().logoBox().image().pixelColor(menu::slotRect(5).center()),
              QColor(Qt::green));
    EXPECT_TRUE(popupAction("Green Felt")->isChecked());

    // The current scheme again: the click and nothing else.
    const QImage green = controller().logoBox().image();
    sound.events.clear();
    choose("Green Felt");
    EXPECT_EQ(sound.events, QStringList{"Snd5"});
    EXPECT_EQ(controller().logoBox().image(), green);
    EXPECT_EQ(errors.size(), 1);
}

TEST_F(MenuTest, AWebAreaOpensOnlyWebAddresses) {
    addScheme("Local", {"URLAreaActive=1", "URLAreaRectangle=10,20,100,30",
                        "URLAreaAddress=file:///etc/passwd", "URLAreaHintText=Open me"});
    // Spaces after the commas are accepted, and the fifth number is ignored: the area takes 10,
    // 20, 100, 30.
    addScheme("Web", {"URLAreaActive=1", "URLAreaRectangle=10, 20, 100, 30, 99",
                      "URLAreaAddress=https://example.org/schemes", "URLAreaHintText=Schemes"});
    // Three numbers do not make a rectangle, so the area stays off although its address is a web
    // address.
    addScheme("Short", {"URLAreaActive=1", "URLAreaRectangle=10,20,100",
                        "URLAreaAddress=https://example.org/"});
    open();
    TURLLabel& area = *menu().webArea();
    std::vector<QUrl> opened;
    // Catches the address in a list, so the click can be checked without opening a browser.
    area.setOpener([&](const QUrl& url) { opened.push_back(url); });

    choose("Local");
    // A `file:` address switches the whole area off, its hint included, although the scheme asks
    // for it to be active.
    EXPECT_FALSE(area.isActive());
    EXPECT_TRUE(area.toolTip().isEmpty());

    choose("Web");
    EXPECT_TRUE(area.isActive());
    EXPECT_EQ(area.geometry(), QRect(10, 20, 100, 30));
    EXPECT_EQ(area.toolTip(), "Schemes");
    QTest::mouseClick(&area, Qt::LeftButton);
    EXPECT_EQ(opened, std::vector<QUrl>{QUrl("https://example.org/schemes")});

    choose("Short");
    EXPECT_FALSE(area.isActive());
    choose("default");
    EXPECT_TRUE(area.isActive());
    // Going back to the built-in scheme restores its own rectangle; nothing of the earlier
    // schemes' areas stays.
    EXPECT_EQ(area.geometry(), QRect(621, 62, 154, 70));
}

TEST_F(MenuTest, ExitClosesTheWindow) {
    open();
    QTest::keyClick(&menu(), Qt::Key_X, Qt::ControlModifier);
    EXPECT_FALSE(menu().isVisible());
    EXPECT_EQ(sound.events, QStringList{"Snd12"});
}

TEST(CreditValuePictureTest, ASchemePictureTooSmallForItsCellsLeavesTheRestBlack) {
    QImage values(89, 100, QImage::Format_RGB32);
    values.fill(Qt::green);
    // The cell begins at row 68 of a picture whose last row is 99, so 100 - 68 = 32 rows can be
    // copied. Row 31 of the result is therefore the last green one and row 32 the first black one.
    const QImage quarter = creditValuePicture(values, 1); // rows 68..122: 32 inside
    EXPECT_EQ(quarter.size(), QSize(89, 55));
    EXPECT_EQ(quarter.pixelColor(88, 31), QColor(Qt::green));
    EXPECT_EQ(quarter.pixelColor(88, 32), QColor(Qt::black));
    const QImage dollar = creditValuePicture(values, 2); // rows 141..195: none inside
    EXPECT_EQ(dollar.pixelColor(0, 0), QColor(Qt::black));
    // A null picture still gives a black cell, here read at its middle.
    EXPECT_EQ(creditValuePicture(QImage(), 0).pixelColor(44, 27), QColor(Qt::black));
}

} // namespace
} // namespace vexley::test
