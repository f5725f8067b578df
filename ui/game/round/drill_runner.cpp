/*
 * Picks one game's drill cards, deals such a card to the hands of the round, and holds the
 * interrupted round from start() until finish() gives it back.
 */
#include "ui/game/round/drill_runner.h"

#include <utility>

namespace vexley {

std::vector<DrillCard> DrillRunner::cardsOfGame(const TrainerLink* trainer, int gameId) {
    std::vector<DrillCard> cards;
    if (trainer == nullptr) {
        return cards;
    }
    for (const DrillCard& card : trainer->drillCards()) {
        if (card.gameId == gameId) {
            cards.push_back(card);
        }
    }
    return cards;
}

void DrillRunner::dealCard(const DrillCard& card, Hands& hands) {
    Hand dealt;
    for (int j = 0; j < kHandSize; ++j) {
        dealt.slots[j].card = card.dealt[static_cast<std::size_t>(j)];
    }
    for (int h = 0; h < kHandCount; ++h) {
        Hand& hand = hands[h];
        copyDealtCards(hand, dealt);
        hand.bet = card.bets[static_cast<std::size_t>(h)];
        // A stored bet of zero leaves that hand inactive: bets of 5, 0, 5 make hands 0 and 2
        // active.
        hand.active = hand.bet > 0;
        hand.category = 0;
        hand.win = 0;
    }
}

void DrillRunner::start(std::vector<DrillCard> cards, InterruptedRound round) {
    interrupted_ = std::move(round);
    drill_.emplace(std::move(cards));
}

InterruptedRound DrillRunner::finish() {
    drill_.reset();
    // interrupted_ is a member, so without std::move this would copy it.
    return std::move(interrupted_);
}

} // namespace vexley
