#pragma once

// The games that come with the program, in menu order: the nine of the first
// menu page, then the second page's. A game's place in this list is its id.

#include "engine/game_definition.h"

#include <vector>

namespace vexley {

const std::vector<GameDefinition>& builtInGames();

} // namespace vexley
