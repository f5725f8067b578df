// Starts Vexley: the session with the toolkit's pause and sound services, and
// a game screen. Until the menu screen exists the game is chosen by
// VEXLEY_GAME ("jacks", the default, or "deluxe").

#include "resources/builtin_fonts.h"
#include "resources/builtin_resources.h"
#include "session/corvish_session.h"
#include "session/qt_pause_service.h"
#include "session/qt_sound_sink.h"
#include "settings/profile_file.h"
#include "ui/game/screen/game_screen.h"

#include <QApplication>
#include <QIcon>
#include <QInputDialog>
#include <QMessageBox>
#include <QTimer>

int main(int argc, char* argv[]) {
    QApplication app(argc, argv);
    QApplication::setApplicationName(QStringLiteral("Vexley"));
    ensureBuiltinResources();
    installFontSubstitutions();
    QApplication::setWindowIcon(QIcon(builtinIconPath(u"vexley")));

    vexley::QtPauseService pause;
    vexley::QtSoundSink sound;
    vexley::SessionDialogs dialogs;
    dialogs.showError = [](const QString& message) {
        QMessageBox::warning(QApplication::activeWindow(), QStringLiteral("Vexley"), message);
    };
    // A plain stand-in for the insert-credits dialog of the menu screen.
    dialogs.insertCredits = [] {
        bool ok = false;
        const int dollars =
            QInputDialog::getInt(QApplication::activeWindow(), QStringLiteral("Insert Bills"),
                                 QStringLiteral("Dollars:"), 20, 1, 1000, 1, &ok);
        return ok ? dollars : 0;
    };
    vexley::TCorvishSession session(vexley::SessionFiles{vexley::settingsFilePath()}, pause, sound,
                                    std::move(dialogs));

    const bool deluxe = qEnvironmentVariable("VEXLEY_GAME") == QLatin1String("deluxe");
    const vexley::GameParameters& parameters =
        deluxe ? vexley::bonusDeluxeParameters() : vexley::jacksOrBetterParameters();
    session.LastGame = parameters.gameId;

    vexley::GameScreen screen(session, parameters);
    screen.onClosed = [] { QTimer::singleShot(0, qApp, &QApplication::quit); };
    screen.open();
    screen.show();
    return QApplication::exec();
}
