#pragma once

// The hold classes: names a player can read and apply at the table for the
// ways of holding cards ("4 STFL, Inside", "Low Pair 22-TT", "QJs", "Redraw").
// A class is a test on the dealt five cards and a hold; it depends only on
// the held cards (and, for a pat hand, on the category of the five), so it
// can be decided from the deal alone.
//
// Every hold of a deal falls into at most one class; the holds no player
// would name (a pair with a kicker, two unrelated low cards) fall into none.
// A class can be present in a deal with more than one hold (two different
// "3 Royal", two "Jack"s); it then reports all of them, in mask order, and
// whoever follows a list of classes picks among them, by value or by a rule
// of its own.
//
// Which classes exist depends on the game: four and three of a kind and the
// pairs are split by the rank groups whose fours the game pays apart, pairs
// of Jacks or better only where they pay, and under wild deuces every class
// begins with the number of deuces held ("2 Deuces: 4 STFL, Open") and its
// tests count a deuce as any card. There a draw is open when its natural
// cards fit as many straights as that many cards can, not counting the
// straights through the Two (only a deuce can stand there), inside with one
// fewer and double inside below; two-card royals go by the Ace.

#include "engine/card.h"
#include "engine/game_rules.h"

#include <array>
#include <optional>
#include <string>
#include <vector>

namespace vexley {

// One class present in a deal and the holds (bit i = dealt position i) that
// make it there, ascending.
struct PresentHoldClass {
    std::string name;
    std::vector<unsigned> holds;
};

// The class of holding `mask` of `dealt` under `rules`, if the hold has one.
std::optional<std::string> holdClassName(const GameRules& rules,
                                         const std::array<Card, kHandSize>& dealt, unsigned mask);

// Every class present in `dealt`, in the order of their first hold (mask 0,
// "Redraw", always comes first).
std::vector<PresentHoldClass> holdClassesOf(const GameRules& rules,
                                            const std::array<Card, kHandSize>& dealt);

} // namespace vexley
