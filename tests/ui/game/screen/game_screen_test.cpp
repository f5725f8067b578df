// The game screen in a window off screen: what the player sees, probed pixel
// by pixel on grabbed pictures, and rounds played with real key and mouse
// events.

#include "resources/builtin_fonts.h"
#include "resources/builtin_resources.h"
#include "session/corvish_session.h"
#include "tests/ui/game/chosen_cards.h"
#include "ui/game/dialogs/pay_table_dialog.h"
#include "ui/game/screen/card_area.h"
#include "ui/game/screen/game_screen.h"
#include "ui/game/screen/info_area.h"
#include "ui/game/screen/mistake_panel.h"
#include "ui/game/screen/pay_table_page.h"
#include "ui/game/screen/popup_qmenu.h"
#include "ui/game/screen/screen_colours.h"
#include "ui/game/screen/side_panel.h"
#include "ui/toolkit/paint_box_widget.h"
#include "ui/toolkit/shadow_caption.h"

#include <gtest/gtest.h>

#include <QAction>
#include <QActionGroup>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QSet>
#include <QSpinBox>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <deque>
#include <memory>

namespace vexley {
namespace {

// Waits take no time; pending events are handled at every wait, as the
// toolkit's pause service does.
class InstantPause final : public PauseService {
  public:
    void pause(int) override { QCoreApplication::processEvents(); }
    // Tells a caller that polls during a wait that no Escape was pressed, so in these tests Escape
    // reaches the game only as a key event sent by press().
    bool escapePressed() override { return false; }
    void processPendingEvents() override { QCoreApplication::processEvents(); }
};

class SilentSound final : public SoundSink {
  public:
    void play(const QString&) override {}
    void stop() override {}
};

// Finds a card code by trying the codes in turn. As 13 and 4 share no factor, a rank and a suit
// meet in just one of 52 codes: of the codes with rank 11, which are 11, 24, 37 and 50, only 50
// also has suit 2.
Card card(int rankIndex, int suitIndex) {
    // The code whose rank (code mod 13) and suit (code mod 4) are those asked.
    for (Card c = 0; c < kDeckSize; ++c) {
        if (rankOf(c) == rankIndex && suitOf(c) == suitIndex) {
            return c;
        }
    }
    // Only a rank or suit index out of range gets here. Code 0 is a real card, so a wrong index
    // shows up as a wrong card and not as an error.
    return 0;
}

// Loads a built-in picture in the same 32-bit format that pixel() uses, so colours from the two
// can be compared as plain numbers.
QImage builtIn(const char* name) {
    return QImage(builtinBitmapPath(QString::fromLatin1(name)))
        .convertToFormat(QImage::Format_RGB32);
}

// Paints the widget afresh on each call, so a probe shows its present state without waiting for a
// repaint. The point is in the widget's own coordinates, which match the picture's pixels at a
// device pixel ratio of 1.
QRgb pixel(QWidget& widget, QPoint at) {
    return widget.grab().toImage().convertToFormat(QImage::Format_RGB32).pixel(at);
}

// Holds what one game needs: a temporary folder with its settings file, a session on that file and
// a screen on that session. A test sets any cards or scheme files first, then calls open(), then
// plays through press() and mouse clicks.
class GameScreenTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() {
        ensureBuiltinResources();
        installFontSubstitutions();
    }

    // A settings file with these [Menu] lines (credits 100 unless given).
    void open(const QStringList& menu, const GameParameters& parameters = jacksOrBetterParameters(),
              QString schemes = {}) {
        QFile file(settingsPath());
        // A fatal assertion ends only the function it stands in, so a failure here leaves open()
        // and not the test that called it.
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write("[Menu]\nCredits=100\nSpeed=2\n");
        for (const QString& line : menu) {
            file.write(line.toUtf8() + "\n");
        }
        // Closing writes the buffered lines to disk. This has to happen before the session is
        // made, which gets only the path of the file.
        file.close();
        SessionFiles files{settingsPath().toStdString(),
                           schemes.isEmpty() ? dir.filePath(QStringLiteral("Schemes")) : schemes};
        SessionDialogs dialogs;
        // The session and the screen report into the same list, so a count of errors covers both.
        dialogs.showError = [this](const QString& message) { errors << message; };
        session = std::make_unique<TCorvishSession>(files, pause, sound, dialogs);
        GameScreenServices services;
        // Reads nextColour at the moment the game asks, so a test can choose the colour after
        // open() and just before the menu item.
        services.chooseColour = [this](const QColor&, const QString&) { return nextColour; };
        services.showError = [this](const QString& message) { errors << message; };
        // Copies dealt and draws when the factory is called, not when it is set up here. Tests
        // that need certain draws fill them before open().
        services.cards = [this] {
            auto cards = std::make_unique<ChosenCards>();
            cards->deals = {dealt};
            cards->repeatLastDeal = true; // every round deals `dealt`
            cards->draws = draws;
            return cards;
        };
        // The screen is built on a reference to the session, so the session must exist first and
        // must outlive it.
        screen = std::make_unique<GameScreen>(*session, parameters, services);
        screen->open();
        screen->show();
        // Lets the events queued by showing the window run, so a test starts with a window that is
        // already laid out.
        QCoreApplication::processEvents();
    }

    QString settingsPath() const { return dir.filePath(QStringLiteral("Vexley.ini")); }
    QString settingsText() const {
        QFile file(settingsPath());
        file.open(QIODevice::ReadOnly);
        return QString::fromUtf8(file.readAll());
    }
    GameController& game() { return screen->controller(); }
    // Sends a full press and release to the widget with the focus, as a keyboard would. Off screen
    // there may be no focus widget, and then the window itself gets the key.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier) {
        QWidget* target = QApplication::focusWidget();
        QTest::keyClick(target != nullptr ? target : screen.get(), key, modifiers);
    }
    // The middle of card k of the bottom row, in card-area coordinates.
    static QPoint bottomCard(int k) { return QPoint(102 * k + 47, 390); }
    // The middle of a button on a strip, in the strip's coordinates. Slots count from 0 and are
    // 108 pixels apart, so slot 3 is probed at x 374.
    static QPoint stripSlot(int slot) { return QPoint(108 * slot + 50, 14); }

    // The screen refers to the session and so goes first. Both go while the pause, the sound, the
    // error list and the folder they were given still exist.
    void TearDown() override {
        screen.reset();
        session.reset();
    }

    // Declared first and so destroyed last: the folder and its settings file stay until everything
    // declared below is gone. Each test gets a new fixture and with it an empty folder.
    QTemporaryDir dir;
    InstantPause pause;
    SilentSound sound;
    QStringList errors;
    std::optional<QColor> nextColour;
    // A pair of kings with nothing else: Auto Hold holds the kings.
    std::array<Card, kHandSize> dealt{card(rank::King, suit::Clubs), card(rank::Two, suit::Hearts),
                                      card(rank::King, suit::Hearts),
                                      card(rank::Seven, suit::Spades),
                                      card(rank::Nine, suit::Diamonds)};
    std::deque<Card> draws;
    std::unique_ptr<TCorvishSession> session;
    std::unique_ptr<GameScreen> screen;
};

TEST_F(GameScreenTest, OpensAsTheGamesFramelessWindowOfEightHundredBySixHundred) {
    open({});
    EXPECT_EQ(screen->size(), QSize(801, 600));
    EXPECT_TRUE(screen->windowFlags() & Qt::FramelessWindowHint);
    EXPECT_EQ(screen->windowTitle(), session->GameName(0));
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(GameScreenTest, CardCornersTakeANewBackgroundColour) {
    open({});
    CardArea& area = screen->cardArea();
    // Hand 2's first card sits at the area's top left; hand 0's first at y 320.
    const QPoint corners[] = {{0, 0}, {0, 320}, {94, 455}};
    // The points are tips of card rectangles, where the rounded card leaves the background
    // visible. The last is the bottom right of hand 0's first card, 95 wide and 136 high: x 0 +
    // 94, y 320 + 135.
    for (const QPoint at : corners) {
        EXPECT_EQ(QColor(pixel(area, at)), screen_colours::designedBackground())
            << at.x() << at.y();
    }
    const QColor red(200, 0, 0);
    // Must be set before the menu item is chosen, because the colour chooser answers at once with
    // whatever is here.
    nextColour = red;
    game().ChoosePopupItem(PopupItem::BackgroundColor);
    for (const QPoint at : corners) {
        EXPECT_EQ(QColor(pixel(area, at)), red) << at.x() << at.y();
    }
    // The card itself stays a card.
    EXPECT_NE(QColor(pixel(area, {47, 68})), red);
    // The page around the cards has to change together with the card area, or the area would stand
    // out as a rectangle.
    EXPECT_EQ(QColor(pixel(screen->gamePage(), {2, 470})), red);
}

TEST_F(GameScreenTest, OvalsShowTheMetalByBetAndTheBackUnderThem) {
    // With Bet1PerHand=1 each press of Control bets one credit on one hand, so two presses leave
    // hand 2 without a bet to compare with.
    open({QStringLiteral("AutoHold=0"), QStringLiteral("Bet1PerHand=1")});
    press(Qt::Key_Control);
    press(Qt::Key_Control); // 2 credits: hands 0 and 1 bet 1, hand 2 nothing
    ASSERT_EQ(game().State(), RoundState::Betting);
    ASSERT_EQ(game().CurrentBet(), 2);
    const QImage ovals = builtIn("Ovals");
    const QImage graphics = builtIn("PokerGraphics");
    // One picture serves all the probes below, so the three hands are compared in the same state
    // of the screen.
    const QImage shown = screen->cardArea().grab().toImage().convertToFormat(QImage::Format_RGB32);
    // The fifth card of hand h is at x 408; its oval at (480, top + 113).
    const int tops[] = {320, 149, 0};
    // A point inside the oval, measured from the oval's top left, where the metal covers the card
    // back.
    const QPoint metal(10, 2);
    struct Case {
        int hand;
        int metalLeft; // 0 silver, 20 gold
        int backLeft;  // 98 plain back, 196 picture back
    };
    // A hand with a bet shows gold on the picture back, and the hand without one shows silver on
    // the plain back.
    for (const Case c : {Case{0, 20, 196}, Case{1, 20, 196}, Case{2, 0, 98}}) {
        SCOPED_TRACE(c.hand);
        // The fifth card starts at 4 * 102 = 408 and its oval 72 further right. For hand 1 this
        // gives (480, 149 + 113) = (480, 262).
        const QPoint oval(408 + 72, tops[c.hand] + 113);
        EXPECT_EQ(shown.pixel(oval + metal), ovals.pixel(QPoint(c.metalLeft, 0) + metal));
        // The oval's own corner lies outside its curve, so the card back must show there. Cards
        // start at row 1 of the sheet, hence 1 + 113; for the picture back the column is 196 + 72
        // = 268.
        EXPECT_EQ(shown.pixel(oval), graphics.pixel(c.backLeft + 72, 1 + 113));
    }
}

TEST_F(GameScreenTest, HeldShowsOverAHeldCardOnly) {
    open({QStringLiteral("AutoHold=0"), QStringLiteral("ShowMistakes=0")});
    press(Qt::Key_B, Qt::NoModifier); // MAX BET deals at once
    ASSERT_TRUE(game().HoldPhase());
    QTest::mouseClick(&screen->cardArea(), Qt::LeftButton, Qt::NoModifier, bottomCard(2));
    ASSERT_TRUE(game().Record().held.isHeld(2));
    const QImage shown = screen->cardArea().grab().toImage();
    const QColor face = screen->look().captionFace;
    // Counts the pixels in the caption's exact face colour in the band just above the bottom row,
    // which starts at y 320. The span is the 95 pixels of card k without the gap to the next; for
    // card 2 it is x 204 to 298.
    auto captionPixels = [&](int k) {
        int count = 0;
        for (int y = 296; y < 319; ++y) {
            for (int x = 102 * k; x < 102 * k + 95; ++x) {
                count += QColor(shown.pixel(x, y)) == face ? 1 : 0;
            }
        }
        return count;
    };
    // A lower bound is enough to show that letters are drawn and does not tie the test to the
    // exact shapes of a font. The neighbours must have none at all, so the caption may not spill
    // over.
    EXPECT_GT(captionPixels(2), 20);
    EXPECT_EQ(captionPixels(1), 0);
    EXPECT_EQ(captionPixels(3), 0);
}

TEST_F(GameScreenTest, PayTablePageMovesItsRedColumnWithBetUp) {
    open({});
    press(Qt::Key_V); // SEE PAYS
    ASSERT_TRUE(screen->payTablePage().isVisible());
    PayTablePage& page = screen->payTablePage();
    // Probes two pixels inside the column's top left corner, away from the edge and from the
    // figures, so it reads the column's fill.
    auto columnColour = [&](int column) {
        return QColor(pixel(page, page.columnRect(column).topLeft() + QPoint(2, 2)));
    };
    EXPECT_EQ(columnColour(1), QColor(Qt::red));
    EXPECT_EQ(columnColour(2), QColor(Qt::black));
    // BET UP moves the coin count from 1 to 2, and the red must leave the old column as well as
    // reach the new one.
    QTest::mouseClick(&page.strip(), Qt::LeftButton, Qt::NoModifier, stripSlot(3)); // BET UP
    EXPECT_EQ(game().PayPageCoins(), 2);
    EXPECT_EQ(columnColour(1), QColor(Qt::black));
    EXPECT_EQ(columnColour(2), QColor(Qt::red));
    press(Qt::Key_Space); // back to the game, not a deal
    EXPECT_TRUE(screen->gamePage().isVisible());
    EXPECT_EQ(game().State(), RoundState::GameOver);
}

TEST_F(GameScreenTest, EscapeThroughTheWindowLeavesThePayTablePage) {
    open({});
    press(Qt::Key_V); // SEE PAYS
    ASSERT_TRUE(screen->payTablePage().isVisible());
    press(Qt::Key_Escape);
    EXPECT_TRUE(screen->gamePage().isVisible());
    // The round is still over, so the Escape was used up by the page and started nothing in the
    // game.
    EXPECT_EQ(game().State(), RoundState::GameOver);
}

TEST_F(GameScreenTest, TheTimerBlinksReturnToGameOnThePayTablePage) {
    open({});
    press(Qt::Key_V);
    QSet<int> seen;
    // Looks at the button eight times over about two seconds. qWait runs the event loop, so real
    // timers fire here although the game's own pauses take no time.
    for (int i = 0; i < 8; ++i) {
        QTest::qWait(260);
        seen << session->ButtonPages[kPayoffPage][5];
    }
    // Both faces must turn up, in whatever order, since the samples are not in step with the
    // blinking.
    EXPECT_TRUE(seen.contains(button::ReturnToGame));
    EXPECT_TRUE(seen.contains(button::Inactive));
}

TEST_F(GameScreenTest, OneRoundThroughTheWindowWithKeysAndMouse) {
    // Hand 0 draws a third king; the kings are held by mouse and key.
    draws = {card(rank::King, suit::Spades)};
    open({QStringLiteral("AutoHold=0"), QStringLiteral("ShowMistakes=0"),
          QStringLiteral("Bet1PerHand=0"), QStringLiteral("MaximumBet=45")});
    press(Qt::Key_Control); // BET 1: one credit on each hand
    press(Qt::Key_Control);
    // With Bet1PerHand=0 a press bets on all three hands: 2 presses * 3 hands = 6, and 100 - 6 =
    // 94. The credits are taken while betting, before the deal.
    EXPECT_EQ(game().CurrentBet(), 6);
    EXPECT_EQ(session->Credits, 94);
    press(Qt::Key_Space); // DEAL
    ASSERT_TRUE(game().HoldPhase());
    QTest::mouseClick(&screen->cardArea(), Qt::LeftButton, Qt::NoModifier, bottomCard(0));
    press(Qt::Key_C); // card 3
    // Bit k stands for card k counted from 0: the click on card 0 sets 1, the key for the third
    // card sets 4.
    EXPECT_EQ(game().Record().held.bits(), 0b00101);
    press(Qt::Key_Return); // DRAW
    EXPECT_EQ(game().State(), RoundState::GameOver);
    EXPECT_TRUE(screen->gameStatusCaption().isVisible());
    int won = 0;
    for (const Hand& hand : game().Record().hands) {
        won += hand.win;
    }
    EXPECT_GE(won, 2 * 1); // hand 0 draws the third king, every hand at least a pair
    // The bet was already paid, so only the wins are added. If hand 0 won 6 and the others 2 each,
    // the credits would have to be 104.
    EXPECT_EQ(session->Credits, 94 + won);
    EXPECT_EQ(screen->infoArea().page(), InfoPage::WonCredits);
}

TEST_F(GameScreenTest, ThePayTableDialogOpensCentredAndOkPlaysItsTable) {
    open({});
    // The player types 9/6 into the dialog, then Cancel, then OK.
    int opened = 0;
    bool centred = false;
    // Queues the player's answer before the dialog exists. The dialog is modal, so the menu call
    // below does not return until it closes, and the queued step runs inside the dialog's event
    // loop. ok is captured by value because the parameter is gone by then.
    const auto answer = [&](bool ok) {
        QTimer::singleShot(0, [&, ok] {
            auto* dialog = qobject_cast<PayTableDialog*>(QApplication::activeModalWidget());
            // Ends only the queued step when no dialog is open. The count of opened dialogs then
            // stays behind and fails the test below as well.
            ASSERT_NE(dialog, nullptr);
            ++opened;
            // Centres of whole-pixel rectangles are rounded when a side is even or odd, so a total
            // distance of two pixels still counts as centred.
            centred = (dialog->frameGeometry().center() - screen->frameGeometry().center())
                          .manhattanLength() <= 2;
            dialog->payBox(category::FullHouse)->setValue(9);
            dialog->payBox(category::Flush)->setValue(6);
            QTest::mouseClick(ok ? dialog->okButton() : dialog->cancelButton(), Qt::LeftButton);
        });
    };
    answer(false);
    game().ChoosePopupItem(PopupItem::EditPayTable);
    EXPECT_EQ(opened, 1);
    EXPECT_TRUE(centred);
    // Cancel must drop the 9 and the 6 typed into the boxes and keep the table the game had.
    EXPECT_EQ(game().Record().payTable, payTableFor(0, false));

    answer(true);
    game().ChoosePopupItem(PopupItem::EditPayTable);
    EXPECT_EQ(opened, 2);
    EXPECT_EQ(game().Record().payTable, payTableFor(0, true));
    EXPECT_TRUE(game().Record().altPayTable); // the pays of 9/6 are that named table
    EXPECT_TRUE(errors.isEmpty());
}

TEST_F(GameScreenTest, ControlBetsOnlyAloneAndControlMNeverReachesM) {
    open({QStringLiteral("AutoHold=0"), QStringLiteral("Bet1PerHand=1")});
    // QTest presses and releases Control itself around the M, so this also shows that a Control
    // used with another key places no bet.
    press(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(game().CurrentBet(), 0);
    EXPECT_EQ(game().State(), RoundState::GameOver); // M would have asked to close
    // Either state will do, since the key combination is allowed to minimise the window.
    EXPECT_TRUE(screen->isVisible() || screen->isMinimized());
    // The last argument marks the event as an auto-repeat, as sent while a key is held down.
    // Neither the repeated press nor the repeated release may bet, or holding Control would run up
    // credits.
    QKeyEvent repeat(QEvent::KeyPress, Qt::Key_Control, Qt::ControlModifier, QString(), true);
    QApplication::sendEvent(screen.get(), &repeat);
    QKeyEvent release(QEvent::KeyRelease, Qt::Key_Control, Qt::NoModifier, QString(), true);
    QApplication::sendEvent(screen.get(), &release);
    EXPECT_EQ(game().CurrentBet(), 0);
    // A plain tap bets exactly one credit, so the events before it left nothing behind that would
    // block or double it.
    press(Qt::Key_Control);
    EXPECT_EQ(game().CurrentBet(), 1);
}

TEST_F(GameScreenTest, MistakePanelTakesSpaceAndEscapeForItsButtons) {
    open({QStringLiteral("AutoHold=0"), QStringLiteral("ShowMistakes=1")});
    press(Qt::Key_B); // MAX BET deals; nothing held against the advice to hold the kings
    press(Qt::Key_Space);
    ASSERT_TRUE(screen->mistakePanel().isVisible());
    // The kings lie at positions 0 and 2 of the deal, so the advice marks these and not the card
    // between them.
    EXPECT_TRUE(screen->mistakePanel().holdShown(0));
    EXPECT_FALSE(screen->mistakePanel().holdShown(1));
    EXPECT_TRUE(screen->mistakePanel().holdShown(2));
    press(Qt::Key_Escape); // Cancel: still holding
    EXPECT_FALSE(screen->mistakePanel().isVisible());
    EXPECT_TRUE(game().HoldPhase());
    press(Qt::Key_Space); // the check again
    ASSERT_TRUE(screen->mistakePanel().isVisible());
    // Off screen the window may not be active, and then no widget at all has the focus; that case
    // is accepted too.
    EXPECT_TRUE(screen->mistakePanel().continueButton().hasFocus() ||
                QApplication::focusWidget() == nullptr);
    press(Qt::Key_Space); // Continue: draws with the player's holds
    EXPECT_EQ(game().State(), RoundState::GameOver);
}

TEST_F(GameScreenTest, MistakePanelUnderPerfectPlayShowsTheBestHoldAndBothWins) {
    open({QStringLiteral("AutoHold=0"), QStringLiteral("ShowMistakes=1"),
          QStringLiteral("PerfectPlay=1")});
    press(Qt::Key_B); // MAX BET deals; nothing held where the kings are best
    press(Qt::Key_Space);
    MistakePanel& panel = screen->mistakePanel();
    ASSERT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.holdShown(0));
    EXPECT_TRUE(panel.holdShown(2));
    // Only the best hold is compared in full. The other two lines end in computed amounts, so just
    // their openings are checked.
    const QStringList lines = panel.perfectPlayLines();
    ASSERT_EQ(lines.size(), 3);
    EXPECT_EQ(lines[0], QStringLiteral("Best hold: K♣ K♥"));
    EXPECT_TRUE(lines[1].startsWith(QStringLiteral("Expected win: best ")))
        << lines[1].toStdString();
    EXPECT_TRUE(lines[2].startsWith(QStringLiteral("Your hold gives away ")))
        << lines[2].toStdString();
    // The strategy table's lines step aside, and every line fits its place
    // left of the Continue button.
    for (QLabel* label : panel.findChildren<QLabel*>()) {
        // Asks whether the label would show within the panel, whatever the state of the window
        // around it.
        if (!label->isVisibleTo(&panel)) {
            continue;
        }
        EXPECT_FALSE(label->text() == QStringLiteral("Rank:") ||
                     label->text() == QStringLiteral("Expected Value:"));
        // Measures the text without its markup, since the tags take no room on the label.
        const QRect used = label->fontMetrics().boundingRect(plainTextOf(*label));
        // Only labels that end left of the Continue button are measured; the rest do not compete
        // with it for room.
        if (label->geometry().right() < panel.continueButton().x()) {
            EXPECT_LE(used.width(), label->width()) << label->text().toStdString();
            EXPECT_LE(label->geometry().bottom(), panel.height()) << label->text().toStdString();
        }
    }
    // Cancel goes back to the same hold phase, so the next Space runs the check on the same cards
    // with the other advisor.
    press(Qt::Key_Escape);
    // Back to the strategy table: the row's lines again.
    game().ChoosePopupItem(PopupItem::AdvisorStrategyTable);
    press(Qt::Key_Space);
    ASSERT_TRUE(panel.isVisible());
    EXPECT_TRUE(panel.perfectPlayLines().isEmpty());
    EXPECT_EQ(panel.rowName(), QStringLiteral("High Pair JJ-AA"));
    bool rankShown = false;
    for (QLabel* label : panel.findChildren<QLabel*>()) {
        rankShown |= label->text() == QStringLiteral("Rank:") && label->isVisibleTo(&panel);
    }
    EXPECT_TRUE(rankShown);
}

TEST_F(GameScreenTest, ClosingAsksTheRoundAndWritesTheColours) {
    open({QStringLiteral("AutoHold=0"), QStringLiteral("Bet1PerHand=1")});
    press(Qt::Key_Control); // a bet on the table keeps the screen open
    // close() returns false when the round refuses, and the window must then stay up.
    EXPECT_FALSE(screen->close());
    EXPECT_TRUE(screen->isVisible());
    // Deals and then draws, which ends the round. Only then is X the GAMES key; in the hold phase
    // it holds the second card.
    press(Qt::Key_Space);
    press(Qt::Key_Space);
    nextColour = QColor(10, 20, 30);
    game().ChoosePopupItem(PopupItem::BackgroundColor);
    bool closed = false;
    screen->onClosed = [&] { closed = true; };
    press(Qt::Key_X); // GAMES
    QCoreApplication::processEvents();
    EXPECT_TRUE(closed);
    EXPECT_FALSE(screen->isVisible());
    // 0x00BBGGRR: 30 * 65536 + 20 * 256 + 10.
    EXPECT_TRUE(settingsText().contains(QStringLiteral("DefaultBackGroundColor=1971210")))
        << settingsText().toStdString();
}

TEST_F(GameScreenTest, AFailedColourWriteIsReportedOnceAndTheRoundIsStillSaved) {
    // A scheme whose "Scheme.ini" is beyond the size the game reads: it
    // lists, reads as empty and is never rewritten.
    const QString schemes = dir.filePath(QStringLiteral("Schemes"));
    // The folder is "Blue" while the settings say "blue": the name is matched without regard to
    // case, and the session reports the folder's spelling.
    QDir().mkpath(schemes + QStringLiteral("/Blue"));
    QFile ini(schemes + QStringLiteral("/Blue/Scheme.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    ini.write(QByteArray(2 * 1024 * 1024, ';'));
    ini.close();
    open({QStringLiteral("SchemeName=blue"), QStringLiteral("AutoHold=0")},
         jacksOrBetterParameters(), schemes);
    ASSERT_EQ(session->SchemeName(), QStringLiteral("Blue"));
    press(Qt::Key_B);
    press(Qt::Key_Space);
    ASSERT_EQ(game().State(), RoundState::GameOver);
    // Closing twice and then destroying the screen gives the failed write several chances to be
    // reported, yet the list may hold one message only.
    EXPECT_TRUE(screen->close());
    screen->close();
    screen.reset();
    EXPECT_EQ(errors.size(), 1) << errors.join(QLatin1Char('|')).toStdString();
    EXPECT_TRUE(settingsText().contains(QStringLiteral("LastBet=45")))
        << settingsText().toStdString();
}

TEST_F(GameScreenTest, AnUnreadableSchemePictureFallsBackWithAMessage) {
    const QString schemes = dir.filePath(QStringLiteral("Schemes"));
    QDir().mkpath(schemes + QStringLiteral("/Blue"));
    QFile ini(schemes + QStringLiteral("/Blue/Scheme.ini"));
    ASSERT_TRUE(ini.open(QIODevice::WriteOnly));
    // Colours are stored as 0x00BBGGRR, so 255 fills the lowest byte and means pure red.
    ini.write("[Game_Data]\nBackGroundColor=255\n");
    ini.close();
    QFile broken(schemes + QStringLiteral("/Blue/3pimage.bmp"));
    ASSERT_TRUE(broken.open(QIODevice::WriteOnly));
    broken.write("not a picture");
    broken.close();
    open({QStringLiteral("SchemeName=BLUE")}, jacksOrBetterParameters(), schemes);
    // Fatal, because front() on an empty list in the next line would be undefined.
    ASSERT_EQ(errors.size(), 1);
    EXPECT_TRUE(errors.front().contains(QStringLiteral("3pimage.bmp")));
    // The colour from the scheme's ini still applies; only the picture that could not be read is
    // replaced.
    EXPECT_EQ(screen->backgroundColour(), QColor(255, 0, 0));
    // The built-in cards are shown: the bottom row's first card has their face.
    EXPECT_EQ(pixel(screen->cardArea(), {8, 320 + 110}),
              builtIn("PokerGraphics").pixel(8, 1 + 110));
    // No skin: the side panels take the screen's colour.
    EXPECT_FALSE(screen->sidePanel(0).hasSkin());
    EXPECT_EQ(QColor(pixel(screen->sidePanel(0), {2, 300})), QColor(255, 0, 0));
}

TEST_F(GameScreenTest, CreditHintShowsTheBanksCashValue) {
    open({QStringLiteral("CreditValue=0")});
    // At CreditValue=0 a credit is worth 5 cents: 250 * 0.05 = 12.50. The credits change after
    // open(), so the hint has to work from the present count.
    session->Credits = 250;
    EXPECT_EQ(screen->creditHint(), QStringLiteral("$12.50"));
}

TEST_F(GameScreenTest, ThePlayingModesAndTheAdvisorAreRadioGroupsInTheMenu) {
    open({QStringLiteral("AutoHold=0"), QStringLiteral("ShowMistakes=1")});
    QMenu menu;
    fillPopupMenu(menu, game().PopupMenu());
    int groups = 0;
    for (const QAction* item : menu.actions()) {
        const QMenu* sub = item->menu();
        // Skips plain items and the other submenus. A renamed caption would be skipped as well,
        // which the count of groups after the loop catches.
        if (sub == nullptr || (item->text() != QStringLiteral("Playing Modes") &&
                               item->text() != QStringLiteral("Advisor"))) {
            continue;
        }
        ++groups;
        const QActionGroup* group = sub->actions().front()->actionGroup();
        ASSERT_NE(group, nullptr) << item->text().toStdString();
        EXPECT_EQ(group->exclusionPolicy(), QActionGroup::ExclusionPolicy::Exclusive);
        int checked = 0;
        for (const QAction* choice : sub->actions()) {
            // All choices must share the first one's group, or two of them could be checked at
            // once.
            EXPECT_EQ(choice->actionGroup(), group);
            checked += choice->isChecked() ? 1 : 0;
        }
        EXPECT_EQ(checked, 1) << item->text().toStdString();
    }
    EXPECT_EQ(groups, 2);
    // One group per submenu: choosing in one leaves the other alone.
    const auto sub = [&](const QString& caption) {
        for (const QAction* item : menu.actions()) {
            if (item->text() == caption) {
                return item->menu();
            }
        }
        // The cast gives both returns the type QMenu*, which the lambda needs to deduce a single
        // return type.
        return static_cast<QMenu*>(nullptr);
    };
    // If both submenus shared one exclusive group, choosing a mode here would uncheck the advisor.
    sub(QStringLiteral("Playing Modes"))->actions().front()->trigger();
    EXPECT_TRUE(sub(QStringLiteral("Advisor"))->actions().front()->isChecked());
}

} // namespace
} // namespace vexley
