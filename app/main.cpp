// Starts Vexley: the application object titled "Vexley", then the windows
// that live for the whole run with the menu in front. The game ends when the
// menu closes or the desktop asks the program to end; the settings and the
// bank are written when the session ends.
//
// One game runs per settings folder: a start on a folder whose game is
// already running brings that game to the front and ends before it reads the
// settings or the round history.

#include "app/first_frame_watch.h"
#include "app/player_games.h"
#include "app/shell.h"
#include "app/shutdown_deadline.h"
#include "app/single_instance.h"
#include "app/termination_signals.h"
#include "app/vexley_application.h"
#include "settings/profile_file.h"

#include <QFile>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>

namespace {

// How long the way out may take once the loop has ended: writing the
// settings and closing the history take a fraction of a second.
constexpr std::chrono::seconds kLongestShutdown{20};

// The folder of the settings file ("." for a file without one).
QString settingsFolderOf(const std::filesystem::path& settingsFile) {
    const std::filesystem::path folder = settingsFile.parent_path();
    return folder.empty() ? QStringLiteral(".") : QFile::decodeName(folder.c_str());
}

} // namespace

int main(int argc, char* argv[]) {
    vexley::VexleyApplication app(argc, argv);
    const std::filesystem::path settingsFile = vexley::settingsFilePath();
    // Held until the program ends, after the shell has written the settings.
    vexley::SingleInstance instance(settingsFolderOf(settingsFile));
    const vexley::SingleInstance::Claim claim = instance.claim();
    if (!instance.report().isEmpty()) {
        std::fprintf(stderr, "%s\n", instance.report().toLocal8Bit().constData());
    }
    if (claim == vexley::SingleInstance::Claim::OtherRaised) {
        return EXIT_SUCCESS;
    }
    if (claim == vexley::SingleInstance::Claim::OtherSilent) {
        return EXIT_FAILURE;
    }

    // The player's own games join the registry before anything is sized
    // from the number of games.
    const vexley::PlayerGamesLoad playerGames =
        vexley::loadPlayerGames(vexley::playerGamesFolder());
    vexley::reportToConsole(playerGames);

    const auto showError = [&app](const QString& message) { app.showError(message); };
    // An error while the windows are made, or one that escapes the loop,
    // ends the program after its error box.
    try {
        // Armed when the loop ends; gone last, once everything else is.
        vexley::ShutdownDeadline deadline;
        vexley::Shell shell(vexley::SessionFiles{settingsFile}, showError);
        // A later start on the same settings brings the window in front to
        // the front: the game screen while one is open, else the menu.
        instance.setRaiseRequest([&shell] {
            vexley::GameScreen* screen = shell.launcher().screen();
            vexley::bringToFront(screen != nullptr ? static_cast<QWidget*>(screen)
                                                   : static_cast<QWidget*>(&shell.menu()));
        });
        // The shell is gone before an error box could answer a later start.
        struct ForgetShell {
            vexley::SingleInstance& instance;
            ~ForgetShell() { instance.setRaiseRequest({}); }
        } forgetShell{instance};
        // Logout, a task manager or Ctrl+C end the game as Exit does.
        // exit, not quit: quit may be refused by a window that cannot close
        // in the middle of a round, and ends only the outermost loop.
        const vexley::TerminationSignals endRequests([] { QCoreApplication::exit(0); });
        // Files that could not be games are told once, over the menu.
        vexley::FirstFrameWatch playerGamesTold;
        if (!playerGames.problems.isEmpty()) {
            playerGamesTold.watch(shell.menu(), [&playerGames, &shell] {
                vexley::showPlayerGameProblems(playerGames, &shell.menu());
            });
        }
        shell.show();
        const int status = vexley::VexleyApplication::exec();
        // Leaving the game always ends the process.
        deadline.arm(kLongestShutdown);
        return status;
    } catch (const std::exception& error) {
        showError(QString::fromLocal8Bit(error.what()));
    }
    return EXIT_FAILURE;
}
