// Starts Vexley: the session with the toolkit's pause and sound services and
// its dialogs, and a game screen. Until the menu screen takes over the start,
// the game is chosen by VEXLEY_GAME ("jacks", the default, or "deluxe").

#include "resources/builtin_fonts.h"
#include "resources/builtin_resources.h"
#include "session/corvish_session.h"
#include "session/qt_pause_service.h"
#include "session/qt_sound_sink.h"
#include "settings/profile_file.h"
#include "ui/game/dialogs/about_box.h"
#include "ui/game/dialogs/game_help.h"
#include "ui/game/dialogs/statistics_page.h"
#include "ui/game/screen/game_screen.h"
#include "ui/menu/dialogs/bills_in_form.h"

#include <QApplication>
#include <QIcon>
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
    vexley::TCorvishSession session(vexley::SessionFiles{vexley::settingsFilePath()}, pause, sound,
                                    dialogs);

    // The dialogs open over the window in front.
    vexley::TBillsInForm billsIn([&session] { session.PlayEffect(vexley::effect::Button); });
    dialogs.insertCredits = [&billsIn] { return billsIn.takeDollars(); };
    dialogs.about = [&session] {
        vexley::TAboutBox about(session, QApplication::activeWindow());
        about.exec();
    };
    dialogs.gameHelp = [&session] {
        vexley::TGameHelpForm help(session, QApplication::activeWindow());
        help.exec();
    };
    dialogs.statistics = [&session] {
        vexley::TTableBuilderForm page(session, QApplication::activeWindow());
        page.exec();
    };
    session.setDialogs(dialogs);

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
