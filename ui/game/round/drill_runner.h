#pragma once

// The mistake drill as the round runs it: this game's drill cards from the
// trainer, dealt again one at a time, and the normal round the drill
// interrupted, kept to be put back when the drill ends.

#include "engine/hand.h"
#include "strategy/mistake_drill.h"
#include "strategy/trainer_link.h"
#include "ui/game/round/hand_analysis_request.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <vector>

namespace vexley {

// The normal round a drill interrupts: its hands, holds and bets, the
// dealt round the Hand Analysis asks about, and whether its win showed with
// the WIN picture (the drill's cards hide it; the win meter keeps the win).
struct InterruptedRound {
    Hands hands{};
    HeldFlags held;
    std::int32_t currentBet = 0;
    std::int32_t repeatBet = 0;
    std::int32_t shownBet = 0;
    std::optional<HandAnalysisRequest> dealtRound;
    bool winPictureShown = false;
};

class DrillRunner {
  public:
    // The trainer's drill cards of one game; none without a trainer.
    static std::vector<DrillCard> cardsOfGame(const TrainerLink* trainer, int gameId);
    // A drill card in every hand (each deck without its five cards), each
    // hand bet as the round was, nothing won yet.
    static void dealCard(const DrillCard& card, Hands& hands);

    // Starts on `cards` (at least one), keeping `round` to put back.
    void start(std::vector<DrillCard> cards, InterruptedRound round);
    bool running() const { return drill_.has_value(); }
    // Running with no card left to deal.
    bool empty() const { return drill_ && drill_->empty(); }
    std::size_t cardsLeft() const { return drill_ ? drill_->remaining() : 0; }
    // The card being played; only while running.
    const DrillCard& current() const { return drill_->current(); }
    // Judges the hold of the current card; only while running.
    DrillAnswer answer(unsigned heldMask) { return drill_->answer(heldMask); }
    // Ends the drill and hands back the round it interrupted.
    InterruptedRound finish();

  private:
    std::optional<MistakeDrill> drill_;
    InterruptedRound interrupted_;
};

} // namespace vexley
