#pragma once

// The hold classes a game has: every class that some hold of some deal falls
// into under the game's rules, found by classifying every hold of one deal
// per suit-renaming class (134,459 deals, a second or two).

#include "engine/game_rules.h"

#include <string>
#include <vector>

namespace vexley {

// The names of the game's hold classes, sorted by name.
std::vector<std::string> holdClassVocabulary(const GameRules& rules);

} // namespace vexley
