#pragma once

// How the screens name a game's pay categories: the catalogue's name, the
// caption over a winning hand (one or two short lines: "4 Aces w/2,3,4",
// "Wild Royal"), a one-line short name for boxes the catalogue's name does
// not fit, and the words of the possible-win announcement. A category's
// definition may give each; what it leaves out follows the kind of hand it
// holds.

#include "engine/game_rules.h"

#include <array>
#include <cstdint>
#include <string>
#include <string_view>

namespace vexley {

struct CategoryLabels {
    std::string_view full;      // the catalogue's name, trailing blanks left out
    std::string_view shortName; // one short line: "4 2s-4s w/A-4"
    WinCaption caption;
};

// The labels of category `category` of `rules`; empty for no win or a
// category the game does not have.
CategoryLabels categoryLabels(const GameRules& rules, std::int32_t category);

// The caption over a winning hand of `category`.
WinCaption winCaption(const GameRules& rules, std::int32_t category);

// The words with which a dealt hand that already pays is announced: Bonus
// Deluxe says "Pair of Jacks or Better" for its lowest category, Jacks or
// Better "Jacks or Better"; the other games their win caption on one line
// ("4 Aces w/2,3,4"). Empty for no win or out of range.
std::string possibleWinName(const GameRules& rules, std::int32_t category);

} // namespace vexley
