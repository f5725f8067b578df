// Starts Vexley: the application object titled "Vexley", then the windows
// that live for the whole run with the menu in front. The game ends when the
// menu closes or the desktop asks the program to end; the settings and the
// bank are written when the session ends.

#include "app/shell.h"
#include "app/termination_signals.h"
#include "app/vexley_application.h"
#include "settings/profile_file.h"

#include <cstdlib>
#include <exception>

int main(int argc, char* argv[]) {
    vexley::VexleyApplication app(argc, argv);
    const auto showError = [&app](const QString& message) { app.showError(message); };
    // An error while the windows are made, or one that escapes the loop,
    // ends the program after its error box.
    try {
        vexley::Shell shell(vexley::SessionFiles{vexley::settingsFilePath()}, showError);
        // Logout, a task manager or Ctrl+C end the game as Exit does.
        // exit, not quit: quit may be refused by a window that cannot close
        // in the middle of a round, and ends only the outermost loop.
        const vexley::TerminationSignals endRequests([] { QCoreApplication::exit(0); });
        shell.show();
        return vexley::VexleyApplication::exec();
    } catch (const std::exception& error) {
        showError(QString::fromLocal8Bit(error.what()));
    }
    return EXIT_FAILURE;
}
