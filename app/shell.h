#pragma once

#include "app/first_frame_watch.h"
#include "app/game_screen_launcher.h"
#include "engine/game_random.h"
#include "session/corvish_session.h"
#include "ui/dialogs/about_box.h"
#include "ui/dialogs/statistics_page.h"
#include "ui/menu/dialogs/bills_in_form.h"
#include "ui/menu/vexley_menu.h"
#include "ui/toolkit/module_sound_sink.h"
#include "ui/toolkit/qt_pause_service.h"
#include "ui/trainer/history_trainer_link.h"

#include <QObject>

#include <functional>
#include <memory>

// Everything that lives from start to exit, made in the order the game
// needs: the session (which loads the settings, lists the schemes and loads
// the meters' pictures) before the menu, then the menu. The about box, the
// statistics page and the insert-credits dialog are made the first time
// they open and then live on, and the sound module is loaded and the round
// history opened once the menu's first frame is on screen: none of them is
// seen or heard before that, and the player waits less for the menu. The
// session's dialogs are wired to these windows. (A game screen makes its
// strategy table and Hand Analysis dialogs itself, for the game and round it
// shows.) Closing the menu ends the program; destroying the shell destroys
// the session last, which writes the settings.

namespace vexley {

class Shell {
  public:
    using ErrorBox = std::function<void(const QString& message)>;

    // `showError` shows the failures the game reports without a caller: a
    // scheme picture that cannot be read, a settings write that failed, a
    // game screen that could not go on.
    Shell(SessionFiles files, ErrorBox showError);
    ~Shell();
    Shell(const Shell&) = delete;
    Shell& operator=(const Shell&) = delete;

    // Shows the menu; the program ends when it closes.
    void show();

    TCorvishSession& session() { return session_; }
    TVexleyMenu& menu() { return menu_; }
    GameScreenLauncher& launcher() { return launcher_; }
    TBillsInForm& billsIn();
    TAboutBox& about();
    TTableBuilderForm& statistics();

  private:
    // Ends the program's loop when the menu window closes (a game screen
    // closing while the menu is hidden must not end it).
    class QuitWhenClosed : public QObject {
      public:
        using QObject::QObject;

      protected:
        bool eventFilter(QObject* watched, QEvent* event) override;
    };

    SessionDialogs sessionDialogs();
    GameScreenServices gameScreenServices();
    MenuWindowHooks menuHooks();

    ErrorBox showError_;
    // The deals' random source for the whole run, seeded once from the
    // system's entropy and shared by every game screen the run opens.
    GameRandom dealRandom_;
    QtPauseService pause_;
    ModuleSoundSink sound_;
    TCorvishSession session_;
    // The trainer that records every finished round of this run into the
    // round history.
    HistoryTrainerLink trainer_;
    GameScreenLauncher launcher_;
    TVexleyMenu menu_;
    std::unique_ptr<TAboutBox> about_;
    std::unique_ptr<TTableBuilderForm> statistics_;
    std::unique_ptr<TBillsInForm> billsIn_;
    QuitWhenClosed quitWhenClosed_;
    FirstFrameWatch firstFrame_;
};

} // namespace vexley
