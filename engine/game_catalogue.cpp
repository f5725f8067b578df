/*
 * Looks up a game's catalogue entry through its rules.
 */
#include "engine/game_catalogue.h"

#include "engine/game_rules.h"

namespace vexley {

GameInfo gameInfo(int id) {
    return gameRules(id).info();
}

} // namespace vexley
