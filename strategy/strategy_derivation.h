#pragma once

// Strategy lists derived from the exact analysis: for a game and a pay row,
// an ordered list of hold classes ("hold the first row the deal contains")
// that plays as close to perfect play as a short list can, with its exact
// return over every deal.
//
// How it is found: every deal class (134,459, weighed by their sizes) is
// valued hold by hold, and each class present in a deal gets the value of
// its best hold there. A list plays a deal by its first class present, so
// its return is a sum over the deals of the value of that class. The order
// starts from the pairwise preferences (for each two classes, what one wins
// over the other summed over the deals holding both, a class placed early
// when it wins against the classes still to place), then moves one class at
// a time to the place in the list where the return gains most, until no
// move gains. Classes of one family side by side make one row (see
// class_families.h). Classes that decide no deal are dropped; past the row
// limit the classes whose loss costs least go too, one at a time, the
// others placed again after each. A class may hold in more than one way
// in a deal (two "3 Royal"s); the list then plays the better way. Last,
// neighbouring rows that no deal holds both of are put in order of value,
// which plays every deal as before and reads as lists are expected to.
//
// Everything is counted in whole numbers, so the list and its return do not
// depend on the threads.

#include "engine/game_rules.h"
#include "engine/pay_tables.h"

#include <atomic>
#include <cstddef>
#include <functional>
#include <string>
#include <vector>

namespace vexley {

// The coins per hand a derived list is worked out for: five, where the royal
// pays its bonus.
inline constexpr int kDerivationCoins = 5;

// One row: one hold class, or several of one family that follow one another
// ("Four Aces, 2-4, 5-K"); the row holds the first of them the deal
// contains.
struct DerivedRow {
    std::string name;                 // "4 STFL, Inside", "AKQ, AKJ, AQJ"
    std::vector<std::string> classes; // its hold classes, in order
    double value = 0; // credits per credit bet, on average over the deals it decides
    double share = 0; // the part of all deals it decides (0..1)
};

struct DerivedStrategy {
    int gameId = 0;
    PayTable pays{};
    std::vector<DerivedRow> rows; // best first; the last is "Redraw"
    double listReturn = 0;        // credits back per credit bet, playing the list
    double perfectReturn = 0;     // the same with the best hold of every deal
};

struct DerivationOptions {
    int maxRows = 45;
    // How many times a few classes are moved at random and the list settled
    // again (each keeps the better list).
    int shakes = 8;
    // Every dealStep-th deal class only (for tests); 1 = all of them.
    std::size_t dealStep = 1;
    int threads = 0; // 0: the analyzer's default
    // Called now and then with the share done (0..1), from the calling
    // thread.
    std::function<void(double)> progress;
    // Set (from any thread) to stop early: the search ends at its next step
    // and the result has no rows.
    const std::atomic<bool>* stop = nullptr;
};

// The rows as lines in the form of the strategy table list: rank, name
// padded to the longest name (at least 33 places) and value with four
// decimals, e.g. "    1   Pat Royal ...  800.0000".
std::vector<std::string> formatDerivedRows(const DerivedStrategy& strategy);

// "List return 99.5429 %, perfect play 99.5439 %".
std::string formatDerivedReturns(const DerivedStrategy& strategy);

// The list of game `rules` under pays `pays` (per coin, royal paid 800 per
// coin at five coins); no rows when stopped.
DerivedStrategy deriveStrategy(const GameRules& rules, const PayTable& pays,
                               const DerivationOptions& options = {});

// The figures of the list `rows` (each row's classes; names are kept as
// given) under `pays`, counted as deriveStrategy counts its own list: each
// deal is played by the list's first class it holds, rows in order and a
// row's classes in order, at that class's best hold there (as
// adviseByList plays it). Gives the rows with each one's value and share
// and the list's and perfect play's returns, over the deals of
// options.dealStep (progress and stop as for deriveStrategy; the search's
// options are not used). No rows when stopped, or when the list cannot play
// every deal: a class that is not one of the game's, a class twice, no
// "Redraw". Costs the valuing of every deal, about a quarter of a derivation.
DerivedStrategy valueStrategyList(const GameRules& rules, const PayTable& pays,
                                  const std::vector<DerivedRow>& rows,
                                  const DerivationOptions& options = {});

} // namespace vexley
