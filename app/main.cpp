// Starts Vexley: the application object titled "Vexley", then the windows
// that live for the whole run with the menu in front. The game ends when the
// menu closes; the settings are written as the session goes.

#include "app/shell.h"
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
        shell.show();
        return vexley::VexleyApplication::exec();
    } catch (const std::exception& error) {
        showError(QString::fromLocal8Bit(error.what()));
    }
    return EXIT_FAILURE;
}
