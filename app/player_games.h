#pragma once

// The games a player defines: every games/*.ini file of the player's data
// folder read at start, before anything is sized from the number of games,
// and added after the built-in games. A file that cannot be a game is named
// with its line and reason, on stderr and once to the player over the menu.

#include <QString>
#include <QStringList>

class QWidget;

namespace vexley {

struct PlayerGamesLoad {
    QString folder;       // where the files were looked for
    QStringList added;    // the keys of the games added, in file order
    QStringList problems; // "double.ini, line 7: ..." for each file refused
};

// The folder of the player's game files: <data>/Vexley/games.
QString playerGamesFolder();

// Reads the *.ini files of `folder` in name order and adds each valid game
// while there is room; a file over 64 KiB is refused unread. A missing
// folder adds nothing and reports nothing.
PlayerGamesLoad loadPlayerGames(const QString& folder);

// Writes each problem to stderr.
void reportToConsole(const PlayerGamesLoad& load);

// Shows the problems, if any, in one message in the dialogs' look over
// `parent`; it closes with OK and does not hold up the caller.
void showPlayerGameProblems(const PlayerGamesLoad& load, QWidget* parent);

} // namespace vexley
