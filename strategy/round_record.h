#pragma once

// One finished round as the history keeps it: what was dealt and bet, what
// the player held against the advisor's and the best hold, what each was
// worth, and how the round ended.

#include "engine/card.h"
#include "engine/custom_pays.h"
#include "strategy/round_value.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>

namespace vexley {

struct RoundRecord {
    std::int64_t id = 0;         // the history's number for the round; 0 until stored
    std::int64_t playedAtMs = 0; // when the draw ended, milliseconds since 1970 (UTC)
    std::int64_t session = 0;    // the program run that played it (its start time in ms)
    int gameId = 0;
    bool altPayTable = false;
    RoundBets bets{};     // coins on each hand
    int creditCents = 25; // the credit value in cents
    std::array<Card, kHandSize> dealt{};
    unsigned heldMask = 0;    // bit i: dealt position i held
    unsigned advisedMask = 0; // the strategy table's hold
    unsigned bestMask = 0;    // the exact best hold for the round as bet
    double ownExpected = 0;   // credits the player's hold wins on average
    double bestExpected = 0;  // credits the best hold wins on average
    double variance = 0;      // of the round's win with the player's hold, credits^2
    std::array<std::array<Card, kHandSize>, kRoundHands> finals{}; // each hand's final cards
    std::int64_t win = 0;                                          // credits the round won
    // The player's own pay table when the round was played with one; the
    // named table of altPayTable otherwise.
    std::optional<CustomPays> customPays;

    // The pay row the round was played with, and its name.
    PayTable payRow() const { return payRowInForce(gameId, altPayTable, customPays); }
    std::string payTableName() const { return payRowName(gameId, altPayTable, customPays); }

    std::int64_t totalBet() const { return bets[0] + bets[1] + bets[2]; }
    bool handActive(int hand) const { return bets[static_cast<std::size_t>(hand)] > 0; }
    double cost() const { return bestExpected - ownExpected; }
    bool isMistake() const { return isCostlyHold(cost()); }
};

// Fills the valuation fields of `record` (best hold, both expected wins and
// the variance of its held cards) from the valuation of its dealt round.
void applyValuation(RoundRecord& record, const RoundValuation& value);

// The same, valuing the round's dealt cards, bets and pay table first.
void valueRound(RoundRecord& record, const ExactAnalyzer* analyzer = nullptr);

} // namespace vexley
