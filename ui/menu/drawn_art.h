#pragma once

// Pictures the menu draws itself rather than copying from a scheme: the logo
// of a game that has no cell on the scheme's logo picture (the games after
// the first page's nine, and games a player adds), and the plates that turn
// the menu's pages. Both are drawn in the look of the built-in logo picture:
// a gold rim, a plate of the game's colour with a sheen across its top, gold
// lettering with a dark outline and a small emblem of cards or a badge.

#include "engine/game_definition.h"

#include <QImage>

namespace vexley::menu {

// The logo of a game, the size of a slot (141 x 68) on black: its two lines
// of name fitted to the right of the emblem, its plate in the game's colour.
// The emblem follows the name: the ranks it names as cards ("Aces and
// Eights": an ace and an eight; "Tens or Better": a fan from the ten up), or
// else a gold badge with the name's initials.
QImage drawnGameLogo(const GameLogo& logo);

enum class PageTurn { Back, Forward };

// The plate that turns from page `page` (0 first) of `pageCount` to the page
// before or after it: navy in a gold rim, like the credit value beside it,
// with "PAGE n OF m" over "MORE GAMES" and an arrow, or over "BACK TO PAGE n".
QImage pageTurnPlate(PageTurn turn, int page, int pageCount);

} // namespace vexley::menu
