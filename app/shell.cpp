#include "app/shell.h"

#include "app/modal_in_front.h"
#include "engine/game_catalogue.h"
#include "session/sound_names.h"
#include "ui/dialogs/game_help.h"
#include "ui/game/dialogs/hand_analysis_dialog.h"
#include "ui/game/round/card_source.h"
#include "ui/game/round/perfect_play.h"
#include "ui/menu/dialogs/menu_help_form.h"

#include <QApplication>
#include <QDateTime>
#include <QEvent>

namespace vexley {

namespace {

// The session's dialogs before the windows exist and after they are gone:
// only its error box.
SessionDialogs errorBoxOnly(const Shell::ErrorBox& showError) {
    SessionDialogs dialogs;
    dialogs.showError = showError;
    return dialogs;
}

} // namespace

Shell::Shell(SessionFiles files, ErrorBox showError)
    : showError_(std::move(showError)),
      session_(std::move(files), pause_, sound_, errorBoxOnly(showError_)),
      trainer_(RoundHistory::defaultPath(), QDateTime::currentMSecsSinceEpoch()),
      launcher_(session_, gameScreenServices()), menu_(session_, launcher_, menuHooks()) {
    session_.SetDialogs(sessionDialogs());
    // Rounds a killed run kept for the history count only if its bank was
    // written after them: the journal's chain must end at the seal written
    // with the bank.
    trainer_.setSettledRounds(session_.RoundsPlayed);
    trainer_.setSettledSeal(session_.RoundChain);
    launcher_.setTrainer(&trainer_);
    menu_.controller().setTrainer(&trainer_);
    // A mistake chosen in the session report opens its Hand Analysis over
    // the report, for the hand as it was dealt and bet.
    trainer_.setMistakeHandler([this](const RoundRecord& round, QWidget* report) {
        if (!isValidGameId(round.gameId)) {
            return;
        }
        session_.PlayEffect(effect::Action);
        HandAnalysisDialog dialog(session_, handAnalysisOf(round), report);
        dialog.exec();
    });
    QApplication::setQuitOnLastWindowClosed(false);
    menu_.installEventFilter(&quitWhenClosed_);
}

// The windows go before the session: its destructor writes the settings and
// may show an error box.
Shell::~Shell() {
    session_.SetDialogs(errorBoxOnly(showError_));
}

void Shell::show() {
    // The trainer's windows open over the menu. Once the menu is on screen
    // the sound module is loaded and the history file is opened (storing
    // the rounds an earlier run left waiting); a history that had to be set
    // aside, is locked or cannot be written is said once, and the game goes
    // on without it.
    trainer_.setParentWindow(&menu_);
    firstFrame_.watch(menu_, [this] {
        sound_.load();
        trainer_.openHistory();
        trainer_.showProblem();
    });
    menu_.show();
    menu_.raise();
    menu_.activateWindow();
}

TBillsInForm& Shell::billsIn() {
    if (!billsIn_) {
        billsIn_ = std::make_unique<TBillsInForm>([this] { session_.PlayEffect(effect::Button); });
    }
    return *billsIn_;
}

TAboutBox& Shell::about() {
    if (!about_) {
        about_ = std::make_unique<TAboutBox>(session_);
    }
    return *about_;
}

TTableBuilderForm& Shell::statistics() {
    if (!statistics_) {
        statistics_ = std::make_unique<TTableBuilderForm>(session_);
    }
    return *statistics_;
}

SessionDialogs Shell::sessionDialogs() {
    SessionDialogs dialogs;
    dialogs.insertCredits = [this] {
        TBillsInForm& bills = billsIn();
        return execInFront(bills) == QDialog::Accepted ? bills.amount() : 0;
    };
    dialogs.about = [this] { execInFront(about()); };
    dialogs.statistics = [this] { execInFront(statistics()); };
    dialogs.gameHelp = [this] {
        TGameHelpForm help(session_, QApplication::activeWindow());
        help.exec();
    };
    dialogs.showError = showError_;
    return dialogs;
}

GameScreenServices Shell::gameScreenServices() {
    GameScreenServices services;
    services.showError = showError_;
    services.cards = [this] { return std::make_unique<DeckCardSource>(dealRandom_); };
    return services;
}

MenuWindowHooks Shell::menuHooks() {
    MenuWindowHooks hooks;
    hooks.menuHelp = [this] {
        TMenuHelpForm help([this] { session_.PlayEffect(effect::Button); }, &menu_);
        help.exec();
    };
    hooks.showError = showError_;
    return hooks;
}

bool Shell::QuitWhenClosed::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() == QEvent::Close) {
        QMetaObject::invokeMethod(qApp, &QCoreApplication::quit, Qt::QueuedConnection);
    }
    return QObject::eventFilter(watched, event);
}

} // namespace vexley
