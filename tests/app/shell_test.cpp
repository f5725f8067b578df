// The whole program off screen: start-up from no settings, the dialogs the
// menu opens with its hooks given back meanwhile, a game visited and left,
// what exit writes, and an error in an event handler that the game survives.

#include "app/shell.h"
#include "app/shutdown_deadline.h"
#include "app/termination_signals.h"
#include "app/vexley_application.h"
#include "engine/game_catalogue.h"
#include "ui/game/screen/game_screen.h"

#include <QFile>
#include <QPushButton>
#include <QStringList>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>
#include <functional>
#include <memory>
#include <stdexcept>
#include <thread>
#include <unistd.h>

namespace vexley {
namespace {

class ShellTest : public ::testing::Test {
  protected:
    ShellTest() {
        const QString settings = dir.filePath(QStringLiteral("Vexley.ini"));
        files.settingsFile = settings.toStdString();
        files.schemesFolder = dir.filePath(QStringLiteral("Schemes"));
    }

    std::unique_ptr<Shell> start() {
        auto shell =
            std::make_unique<Shell>(files, [this](const QString& message) { errors << message; });
        shell->show();
        return shell;
    }

    // Calls `open`, which shows a modal window, and runs `steps` from
    // inside it once `shown` says the window is in front.
    static void whileOpen(const std::function<void()>& open, const std::function<bool()>& shown,
                          const std::function<void()>& steps) {
        QTimer poll;
        poll.setInterval(5);
        QObject::connect(&poll, &QTimer::timeout, [&] {
            if (shown()) {
                poll.stop();
                steps();
            }
        });
        poll.start();
        open();
    }

    QStringList settingsLines() const {
        QFile file(QString::fromStdString(files.settingsFile.string()));
        if (!file.open(QIODevice::ReadOnly)) {
            return {};
        }
        return QString::fromUtf8(file.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    }

    QTemporaryDir dir;
    SessionFiles files;
    QStringList errors;
};

TEST_F(ShellTest, FirstStartShowsTheMenuWithTheDefaults) {
    const auto shell = start();
    EXPECT_TRUE(shell->menu().isVisible());
    EXPECT_EQ(shell->menu().windowTitle(), QStringLiteral("Vexley"));
    EXPECT_EQ(shell->session().Credits, 150);
    EXPECT_EQ(shell->session().CreditValue, 1);
    EXPECT_EQ(shell->session().LastGame, 0);
    EXPECT_TRUE(shell->menu().hooksInstalled());
    EXPECT_FALSE(shell->billsIn().isVisible());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ShellTest, TheRoundHistoryOpensOnlyOnceTheMenuIsOnScreen) {
    // A data folder of this test's own, so the file is surely new.
    const QByteArray dataHome = qgetenv("XDG_DATA_HOME");
    qputenv("XDG_DATA_HOME", dir.filePath(QStringLiteral("data")).toLocal8Bit());
    const QString history = dir.filePath(QStringLiteral("data/Vexley/history.sqlite"));

    auto shell =
        std::make_unique<Shell>(files, [this](const QString& message) { errors << message; });
    EXPECT_FALSE(QFile::exists(history));
    shell->show();
    EXPECT_TRUE(QTest::qWaitForWindowExposed(&shell->menu()));
    EXPECT_TRUE(QTest::qWaitFor([&] { return QFile::exists(history); }, 2000));
    qputenv("XDG_DATA_HOME", dataHome);
}

TEST_F(ShellTest, InsertCreditsFromTheMenuWithItsHooksAwayAndExitWritesTheBank) {
    auto shell = start();
    TBillsInForm& bills = shell->billsIn();
    bool hooksAway = false;
    whileOpen([&] { QTest::keyClick(&shell->menu(), Qt::Key_F2); },
              [&] { return bills.isVisible(); },
              [&] {
                  hooksAway = bills.isVisible() && !shell->menu().hooksInstalled();
                  QTest::keyClick(&bills, Qt::Key_4);
                  QTest::keyClick(bills.billButton(0), Qt::Key_Return);
              });
    EXPECT_TRUE(hooksAway);
    EXPECT_TRUE(shell->menu().hooksInstalled());
    EXPECT_EQ(shell->session().Credits, 150 + 20 * 4);

    shell->menu().close();
    shell.reset();
    EXPECT_TRUE(settingsLines().contains(QStringLiteral("Credits=230")))
        << settingsLines().join(QLatin1Char('\n')).toStdString();
}

TEST_F(ShellTest, AGameVisitHidesTheMenuAndComesBackToIt) {
    const auto shell = start();
    bool inGame = false;
    whileOpen([&] { shell->menu().controller().launchGame(2); },
              [&] { return shell->launcher().screen() && shell->launcher().screen()->isVisible(); },
              [&] {
                  GameScreen* screen = shell->launcher().screen();
                  inGame = screen != nullptr && screen->isVisible() && !shell->menu().isVisible() &&
                           !shell->menu().hooksInstalled();
                  if (screen != nullptr) {
                      screen->close();
                  }
              });
    EXPECT_TRUE(inGame);
    EXPECT_EQ(shell->launcher().screen(), nullptr);
    EXPECT_TRUE(shell->menu().isVisible());
    EXPECT_TRUE(shell->menu().hooksInstalled());
    EXPECT_EQ(shell->session().LastGame, 2);
    EXPECT_EQ(shell->session().Credits, 150);
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

TEST_F(ShellTest, EverySlotOfTheMenuOpensItsGameAndPlaysARound) {
    QFile settings(QString::fromStdString(files.settingsFile.string()));
    ASSERT_TRUE(settings.open(QIODevice::WriteOnly));
    settings.write("[Menu]\nCredits=1000\nFastCredits=1\nWhichSpeed=2\nSound=0\nAutoHold=1\n");
    settings.close();
    const auto shell = start();
    for (int id = 0; id < gameCount(); ++id) {
        SCOPED_TRACE(id);
        QString title;
        RoundState state = RoundState::Restoring;
        std::int32_t creditsBefore = 0;
        std::int32_t bet = 0;
        std::int32_t won = 0;
        whileOpen(
            [&] { shell->menu().controller().launchGame(id); },
            [&] { return shell->launcher().screen() && shell->launcher().screen()->isVisible(); },
            [&] {
                GameScreen* screen = shell->launcher().screen();
                title = screen->windowTitle();
                creditsBefore = shell->session().Credits;
                QTest::keyClick(screen, Qt::Key_B); // MAX BET deals
                bet = screen->controller().CurrentBet();
                QTest::keyClick(screen, Qt::Key_Space); // draws
                state = screen->controller().State();
                for (const Hand& hand : screen->controller().Record().hands) {
                    won += hand.active ? hand.win : 0;
                }
                screen->close();
            });
        EXPECT_EQ(title.toStdString(), gameInfo(id).catalogueName);
        EXPECT_EQ(state, RoundState::GameOver);
        // The round was bet and paid through the bank.
        EXPECT_EQ(bet, 45);
        EXPECT_EQ(shell->session().Credits, creditsBefore - bet + won);
        EXPECT_EQ(shell->session().Stats.roundsDealt(id), 1);
        EXPECT_EQ(shell->session().LastGame, id);
        EXPECT_TRUE(shell->menu().isVisible());
    }
    EXPECT_EQ(shell->session().Stats.sessionRounds(), gameCount());
    EXPECT_TRUE(errors.isEmpty()) << errors.join(QLatin1Char('\n')).toStdString();
}

// An object whose handler fails, as a toolkit call in a command can.
TEST_F(ShellTest, ATerminationSignalInAGameEndsItLikeExitAndVoidsTheRoundOnTheTable) {
    auto shell = start();
    int requests = 0;
    const TerminationSignals endRequests([&requests] {
        ++requests;
        QCoreApplication::exit(0); // as the program does
    });
    ASSERT_TRUE(endRequests.active());
    int creditsAtSignal = -1;
    whileOpen([&] { shell->menu().controller().launchGame(0); },
              [&] { return shell->launcher().screen() && shell->launcher().screen()->isVisible(); },
              [&] {
                  QTest::keyClick(shell->launcher().screen(), Qt::Key_B); // MAX BET deals
                  creditsAtSignal = shell->session().Credits;
                  std::raise(SIGTERM);
              });
    // The game's loop ended on the signal and the screen is gone.
    EXPECT_EQ(requests, 1);
    EXPECT_EQ(shell->launcher().screen(), nullptr);
    EXPECT_EQ(creditsAtSignal, 150 - 45);
    shell.reset(); // what the program does once its loop has returned
    // exit() leaves every later event loop of this thread ended at once until
    // the application's own loop starts again; start and end it so the other
    // tests run normally.
    QTimer::singleShot(0, [] { QCoreApplication::exit(0); });
    QCoreApplication::exec();
    // The round ended before its draw is void: its bet is back in the bank,
    // and no last round was saved for it.
    EXPECT_TRUE(settingsLines().contains(QStringLiteral("Credits=150")))
        << settingsLines().join('|').toStdString();
    EXPECT_FALSE(settingsLines().join('|').contains(QStringLiteral("LastDrawn1")))
        << settingsLines().join('|').toStdString();
}

class Failing : public QObject {
  public:
    bool event(QEvent* event) override {
        if (event->type() == QEvent::User) {
            throw std::runtime_error("Unable to read Schemes/Red/3pimage.bmp");
        }
        return QObject::event(event);
    }
};

TEST(ToolkitErrors, AnErrorInAHandlerIsShownAndTheGameGoesOn) {
    auto* app = static_cast<VexleyApplication*>(QCoreApplication::instance());
    QStringList shown;
    app->setErrorBox([&shown](const QString& message) { shown << message; });
    Failing failing;
    bool wentOn = false;
    QCoreApplication::postEvent(&failing, new QEvent(QEvent::User));
    QTimer::singleShot(0, [&wentOn] { wentOn = true; });
    QCoreApplication::processEvents();
    QCoreApplication::processEvents();
    app->setErrorBox({});
    EXPECT_EQ(shown, QStringList{QStringLiteral("Unable to read Schemes/Red/3pimage.bmp")});
    EXPECT_TRUE(wentOn);
}

// The way out, once the loop has ended, never takes longer than its limit:
// a part that would hold it (a thread stuck on a file) is cut short. A way
// out in time is left alone.
TEST(ShutdownDeadline, AWayOutThatHangsIsCutShort) {
    using namespace std::chrono_literals;
    EXPECT_EXIT(
        {
            ShutdownDeadline deadline;
            deadline.arm(100ms);
            std::this_thread::sleep_for(60s); // a part that never ends
        },
        ::testing::ExitedWithCode(1), "did not end in time");
    EXPECT_EXIT(
        {
            {
                ShutdownDeadline deadline;
                deadline.arm(2s);
            }
            // Past the deadline's end, and out without the leak check
            // (the toolkit's own leaks are no concern here).
            std::this_thread::sleep_for(2500ms);
            ::_exit(0);
        },
        ::testing::ExitedWithCode(0), "");
}

} // namespace
} // namespace vexley
