/*
 * Runs a game as a nested event loop inside playGame(). The game's parameters are looked up first,
 * then a new screen is built on the session and the call blocks until that screen reports that it
 * closed. Meanwhile screen_ and the trainer's parent window point at the screen, and a local guard
 * puts both back on the way out.
 */
#include "app/game_screen_launcher.h"

#include "engine/game_rules.h"
#include "ui/game/round/game_parameters.h"
#include "ui/trainer/history_trainer_link.h"

#include <QEventLoop>

#include <memory>

namespace vexley {

namespace {

// The screen's parameters of a game that has a screen.
const GameParameters* parametersOf(int id) {
    // The id is checked first, so gameRules() is asked only about valid ones.
    if (!isValidGameId(id) || !gameRules(id).playable()) {
        return nullptr;
    }
    return &gameParametersFor(id);
}

} // namespace

GameScreenLauncher::GameScreenLauncher(TCorvishSession& session, GameScreenServices services)
    : session_(session), services_(std::move(services)) {}

bool GameScreenLauncher::hasGameScreen(int id) const {
    return parametersOf(id) != nullptr;
}

void GameScreenLauncher::playGame(int id) {
    const GameParameters* parameters = parametersOf(id);
    if (parameters == nullptr) {
        return;
    }
    const auto screen = std::make_unique<GameScreen>(session_, *parameters, services_);
    screen->setWindowModality(Qt::ApplicationModal);
    QEventLoop loop;
    screen->onClosed = [&loop] { loop.quit(); };
    screen_ = screen.get();
    QWidget* const window = trainer_ != nullptr ? trainer_->parentWindow() : nullptr;
    if (trainer_ != nullptr) {
        screen->controller().SetTrainer(trainer_);
        trainer_->setParentWindow(screen.get());
    }
    // The trainer's windows open over the menu again once the screen is gone.
    struct Forget {
        // The guard is declared after the screen and so destroyed before it: both pointers are
        // reset while the screen still exists, even if open() throws.
        GameScreen*& screen;
        HistoryTrainerLink* trainer;
        QWidget* window;
        ~Forget() {
            screen = nullptr;
            if (trainer != nullptr) {
                trainer->setParentWindow(window);
            }
        }
    } forget{screen_, trainer_, window};
    screen->open();
    screen->show();
    screen->raise();
    screen->activateWindow();
    loop.exec();
}

} // namespace vexley
