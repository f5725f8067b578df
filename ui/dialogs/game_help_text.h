#pragma once

// The words of the game help's pages, as rich text for the page's body:
// white paragraphs with key and button names in yellow, and notes in
// italics. The last page is the game's own: its pay table with the full
// names of its categories, what is special about it, and the return of its
// two tables with perfect play.

#include "engine/game_rules.h"

#include <QString>

#include <array>
#include <optional>

namespace vexley {

// The return of each of a game's two tables (regular first), credits back
// per credit bet; nothing while it is still being counted.
using TableReturns = std::array<std::optional<double>, 2>;

// Pages 0..2: playing, the modes, facts. The modes page's word on pay
// tables quotes the game's two tables with `returns`, as the game's page
// does; no page types a return of its own.
QString gameHelpPageText(int page, const GameRules& rules, const TableReturns& returns);

// The game's page.
QString gameHelpGamePage(const GameRules& rules, const TableReturns& returns);

// The returns of both tables of `rules` with perfect play at five coins a
// hand, counted by the exact analyzer over every deal (a second or so).
std::array<double, 2> perfectPlayReturns(const GameRules& rules);

} // namespace vexley
