// One game per settings folder, with the real program: two starts on one
// folder, starts on two folders, the lock of a killed game, an empty lock
// file, a game that hangs, and a folder that cannot be written. Each game
// runs off screen with its settings, data, cache and home folders in a
// temporary folder of its own.

#include "app/single_instance.h"

#include <QDeadlineTimer>
#include <QDir>
#include <QElapsedTimer>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <csignal>

#include <sys/stat.h>
#include <unistd.h>

namespace vexley {
namespace {

using namespace std::chrono_literals;

// Long enough for a sanitized game to start on a busy machine.
constexpr int kStartMs = 60'000;

// A settings home: the folders a game finds through its environment.
class Home {
  public:
    Home() { QDir().mkpath(settingsFolder()); }

    QString settingsFolder() const { return dir_.filePath(QStringLiteral("config/Vexley")); }
    QString settingsFile() const { return settingsFolder() + QStringLiteral("/Vexley.ini"); }
    QString lockFile() const { return SingleInstance::lockFilePath(settingsFolder()); }
    QString server() const { return SingleInstance::serverName(settingsFolder()); }

    // The environment of a game on this home; `dataHome` and `cacheHome`
    // replace the home's own data and cache folders when given.
    QProcessEnvironment environment(const QString& dataHome = {},
                                    const QString& cacheHome = {}) const {
        QProcessEnvironment env = QProcessEnvironment::systemEnvironment();
        env.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
        env.insert(QStringLiteral("XDG_CONFIG_HOME"), dir_.filePath(QStringLiteral("config")));
        env.insert(QStringLiteral("XDG_DATA_HOME"),
                   dataHome.isEmpty() ? dir_.filePath(QStringLiteral("data")) : dataHome);
        env.insert(QStringLiteral("XDG_CACHE_HOME"),
                   cacheHome.isEmpty() ? dir_.filePath(QStringLiteral("cache")) : cacheHome);
        env.insert(QStringLiteral("HOME"), dir_.filePath(QStringLiteral("home")));
        return env;
    }

    QString path(const QString& name) const { return dir_.filePath(name); }

  private:
    QTemporaryDir dir_;
};

void start(QProcess& game, const QProcessEnvironment& env) {
    game.setProcessEnvironment(env);
    game.setProcessChannelMode(QProcess::SeparateChannels);
    game.start(QStringLiteral(VEXLEY_PROGRAM), {});
    ASSERT_TRUE(game.waitForStarted(10'000)) << game.errorString().toStdString();
}

// True once the game on `home` answers a request to come to the front: it
// holds the folder, listens, and its event loop runs. False when it ends or
// does not answer within `ms`.
bool answers(QProcess& game, const Home& home, int ms = kStartMs) {
    const QDeadlineTimer deadline(ms);
    while (!deadline.hasExpired()) {
        if (SingleInstance::askToRaise(home.server(), 2s) == SingleInstance::Answer::Raised) {
            return true;
        }
        // Not listening yet: wait a little, or until the game ends.
        if (game.waitForFinished(100) || game.state() == QProcess::NotRunning) {
            return false;
        }
    }
    return false;
}

std::string errorsOf(QProcess& game) {
    return game.readAllStandardError().toStdString();
}

// Ends the game as the desktop does (SIGTERM) and expects an ordinary exit.
void endNormally(QProcess& game) {
    game.terminate();
    ASSERT_TRUE(game.waitForFinished(kStartMs));
    EXPECT_EQ(game.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(game.exitCode(), 0) << errorsOf(game);
}

TEST(SingleInstanceTest, ASecondStartOnTheSameFolderBringsTheFirstToTheFrontAndEnds) {
    const Home home;
    QProcess first;
    start(first, home.environment());
    ASSERT_TRUE(answers(first, home)) << errorsOf(first);
    ASSERT_TRUE(QFileInfo::exists(home.lockFile()));

    // Data and cache folders of its own: a second game that opened the
    // round history or the derived lists would make them.
    const QString secondData = home.path(QStringLiteral("second-data"));
    const QString secondCache = home.path(QStringLiteral("second-cache"));
    QProcess second;
    start(second, home.environment(secondData, secondCache));
    ASSERT_TRUE(second.waitForFinished(30'000)) << "the second start did not end";
    const std::string secondErrors = errorsOf(second);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(second.exitCode(), 0) << secondErrors;
    EXPECT_NE(secondErrors.find("already running"), std::string::npos) << secondErrors;
    EXPECT_NE(secondErrors.find("brought to the front"), std::string::npos) << secondErrors;
    EXPECT_FALSE(QFileInfo::exists(secondData));
    EXPECT_FALSE(QFileInfo::exists(secondCache));

    EXPECT_EQ(first.state(), QProcess::Running);
    endNormally(first);
    QFile settings(home.settingsFile());
    ASSERT_TRUE(settings.open(QIODevice::ReadOnly));
    EXPECT_TRUE(settings.readAll().contains("[Menu]"));
    // Released at the end: the next start runs.
    EXPECT_FALSE(QFileInfo::exists(home.lockFile()));
}

TEST(SingleInstanceTest, GamesOnDifferentFoldersRunSideBySide) {
    const Home one;
    const Home other;
    ASSERT_NE(one.server(), other.server());
    QProcess first;
    start(first, one.environment());
    ASSERT_TRUE(answers(first, one)) << errorsOf(first);
    QProcess second;
    start(second, other.environment());
    ASSERT_TRUE(answers(second, other)) << errorsOf(second);
    EXPECT_EQ(first.state(), QProcess::Running);
    endNormally(second);
    endNormally(first);
}

TEST(SingleInstanceTest, TheLockOfAKilledGameIsTakenOverAtOnce) {
    const Home home;
    QProcess killed;
    start(killed, home.environment());
    ASSERT_TRUE(answers(killed, home)) << errorsOf(killed);
    killed.kill();
    ASSERT_TRUE(killed.waitForFinished(10'000));
    // Left behind, as after a crash.
    ASSERT_TRUE(QFileInfo::exists(home.lockFile()));

    QElapsedTimer clock;
    clock.start();
    QProcess next;
    start(next, home.environment());
    // Well before the 30 s after which an old lock would count as stale by
    // its age alone.
    ASSERT_TRUE(answers(next, home, 20'000)) << errorsOf(next);
    EXPECT_LT(clock.elapsed(), 20'000);
    endNormally(next);
}

TEST(SingleInstanceTest, AnEmptyLockFileIsTakenOver) {
    // As the system may leave it when it goes down just as a game starts.
    const Home home;
    ASSERT_TRUE(QFile(home.lockFile()).open(QIODevice::WriteOnly));
    QProcess game;
    start(game, home.environment());
    ASSERT_TRUE(answers(game, home)) << errorsOf(game);
    endNormally(game);
}

TEST(SingleInstanceTest, AStartOnTheFolderOfAGameThatHangsEndsWithAnError) {
    const Home home;
    QProcess hung;
    start(hung, home.environment());
    ASSERT_TRUE(answers(hung, home)) << errorsOf(hung);
    ASSERT_EQ(::kill(static_cast<pid_t>(hung.processId()), SIGSTOP), 0);

    QProcess second;
    start(second, home.environment());
    const bool ended = second.waitForFinished(30'000);
    ::kill(static_cast<pid_t>(hung.processId()), SIGCONT);
    ASSERT_TRUE(ended) << "the second start did not end";
    const std::string errors = errorsOf(second);
    EXPECT_EQ(second.exitStatus(), QProcess::NormalExit);
    EXPECT_NE(second.exitCode(), 0);
    EXPECT_NE(errors.find("does not answer"), std::string::npos) << errors;

    // The hung game plays on once it goes on, and still holds the folder.
    EXPECT_TRUE(answers(hung, home)) << errorsOf(hung);
    endNormally(hung);
}

TEST(SingleInstanceTest, AReadOnlySettingsFolderStillStarts) {
    if (::geteuid() == 0) {
        GTEST_SKIP() << "root writes into read-only folders";
    }
    const Home home;
    const QByteArray folder = QFile::encodeName(home.settingsFolder());
    ASSERT_EQ(::chmod(folder.constData(), 0555), 0);
    QProcess game;
    start(game, home.environment());
    // It plays rather than ending: no lock, so no answer to wait for.
    const bool ended = game.waitForFinished(5'000);
    const std::string errors = errorsOf(game);
    game.kill();
    game.waitForFinished(10'000);
    ::chmod(folder.constData(), 0755);
    EXPECT_FALSE(ended) << errors;
    EXPECT_EQ(errors.find("already running"), std::string::npos) << errors;
    EXPECT_FALSE(QFileInfo::exists(home.lockFile()));
}

} // namespace
} // namespace vexley
