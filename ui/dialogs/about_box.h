#pragma once

// The about box of the menu and the game screens: the game's name, its
// emblem, the games it plays (named from the game registry, so a game added
// there is named here too), its version and maker, and an OK button. OK,
// Space, Enter and Escape close it; a left press on OK clicks.
//
//     TAboutBox about(session, parent);
//     about.exec();

#include "engine/game_rules.h"

#include <QDialog>
#include <QString>

#include <span>

class QLabel;
class QPushButton;

namespace vexley {

class TCorvishSession;

// "Nine video poker games: Jacks or Better, Bonus Poker, ... and Super Aces
// Bonus, with a strategy trainer": the count in words (in figures past
// twelve) and the names of `games` in their order.
QString aboutGamesText(std::span<const GameRules> games);

class TAboutBox : public QDialog {
    Q_OBJECT

  public:
    explicit TAboutBox(TCorvishSession& session, QWidget* parent = nullptr);

    QPushButton* okButton() const { return ok_; }
    // The line that names the games.
    QLabel* gamesLine() const { return games_; }

  private:
    QPushButton* ok_ = nullptr;
    QLabel* games_ = nullptr;
};

} // namespace vexley
