#pragma once

#include "ui/game/screen/game_screen.h"
#include "ui/menu/game_launcher.h"

// Opens the game screens for the menu: Jacks or Better (id 0) and Bonus
// Deluxe (id 2) each on a new screen shown modally, freed when the player
// leaves it.

namespace vexley {

class TCorvishSession;
class HistoryTrainerLink;

class GameScreenLauncher final : public GameLauncher {
  public:
    // The session and whatever the services reach must outlive the
    // launcher.
    GameScreenLauncher(TCorvishSession& session, GameScreenServices services);

    // The trainer every game screen hands its finished rounds to (may be
    // null: nothing is recorded). It must outlive the launcher.
    void setTrainer(HistoryTrainerLink* trainer) { trainer_ = trainer; }

    bool hasGameScreen(int id) const override;
    void playGame(int id) override;

    // The screen in front, or null between games (for tests and the
    // screenshots).
    GameScreen* screen() const { return screen_; }

  private:
    TCorvishSession& session_;
    GameScreenServices services_;
    GameScreen* screen_ = nullptr;
    HistoryTrainerLink* trainer_ = nullptr;
};

} // namespace vexley
