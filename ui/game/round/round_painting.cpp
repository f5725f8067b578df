/*
 * Shows the round as it stands: it reads the round state, the hold phase, the holds and the bets,
 * and tells the view what to paint. PaintCards repaints all the cards and ovals from those fields,
 * so they must be set before it is called. The steps run on entering a state turn single cards
 * themselves and come here for the ovals and the pauses between cards.
 */
#include "ui/game/round/round_internals.h"

#include "ui/game/round/perfect_play.h"

#include "engine/statistics.h"
#include "session/corvish_session.h"
#include "ui/game/round/bet_split.h"
#include <algorithm>

namespace vexley {

using namespace round_parts;

// What the card area, the ovals, the side panels and the bottom line show.

void GameController::paintHandBacks(int hand) {
    const CardBack back = record_.hands[hand].active ? CardBack::Picture : CardBack::Plain;
    for (int j = 0; j < kHandSize; ++j) {
        view_.paintCardBack(hand, j, back);
    }
}

int GameController::ovalImage(int hand) const {
    // drawReplacements clears holdPhase_ once hand 0's unheld cards are down. From then on the
    // ovals of the active hands take their face images, each painted when that hand's fifth card
    // has its turn.
    const bool drawnFaces = roundState_ == RoundState::Drawing && !holdPhase_;
    if (hand == 0) {
        const bool face =
            roundState_ == RoundState::GameOver || roundState_ == RoundState::Dealt || drawnFaces;
        return face ? oval::GoldFace : oval::GoldPictureBack;
    }
    const Hand& h = record_.hands[hand];
    if (!h.active) {
        return oval::SilverPlainBack;
    }
    // The oval sits on the fifth card. Before the draw these hands show just the held cards face
    // up, so the last position's hold decides.
    const bool face = roundState_ == RoundState::GameOver ||
                      (roundState_ == RoundState::Dealt && record_.held.isHeld(kHandSize - 1)) ||
                      drawnFaces;
    const int base = face ? oval::SilverFace : oval::SilverPictureBack;
    // The images for a bet equal to hand 0's lie three places further on. With bets of 5, 5 and 3,
    // hand 1 gets base + 3 and hand 2 gets base.
    return h.bet == record_.hands[0].bet ? base + 3 : base;
}

void GameController::paintOval(int hand) {
    view_.paintOval(hand, ovalImage(hand), record_.hands[hand].bet);
}

void GameController::PaintCards() {
    const Hands& hands = record_.hands;
    auto faces = [&](int h) {
        for (int j = 0; j < kHandSize; ++j) {
            view_.paintCardFace(h, j, hands[h].slots[j].card);
        }
    };
    // Hands 1 and 2 while holding: held cards face up in a betting hand.
    auto heldFaces = [&](int h) {
        for (int j = 0; j < kHandSize; ++j) {
            // The card is read from hand 0, whose holds all hands share; the other hands draw
            // their own replacements later.
            if (hands[h].active && record_.held.isHeld(j)) {
                view_.paintCardFace(h, j, hands[0].slots[j].card);
            } else {
                view_.paintCardBack(h, j, hands[h].active ? CardBack::Picture : CardBack::Plain);
            }
        }
    };
    switch (roundState_) {
    case RoundState::GameOver:
        if (imagesStale_) {
            view_.composeImages();
            imagesStale_ = false;
        }
        for (int h = 0; h < kHandCount; ++h) {
            if (hands[h].bet < 1) {
                for (int j = 0; j < kHandSize; ++j) {
                    view_.paintCardBack(h, j, CardBack::Plain);
                }
            } else {
                faces(h);
            }
            paintOval(h);
        }
        break;
    case RoundState::Betting:
        for (int h = 0; h < kHandCount; ++h) {
            paintHandBacks(h);
            paintOval(h);
        }
        break;
    case RoundState::Dealt:
        for (int h = 1; h < kHandCount; ++h) {
            heldFaces(h);
            paintOval(h);
        }
        if (holdPhase_) {
            faces(0);
        } else {
            // A repaint in the middle of the deal shows the cards turned so far.
            for (int j = 0; j < kHandSize; ++j) {
                // With dealRevealed_ at 2, cards 0 and 1 show their faces and cards 2 to 4 their
                // backs.
                if (j < dealRevealed_) {
                    view_.paintCardFace(0, j, hands[0].slots[j].card);
                } else {
                    view_.paintCardBack(0, j, CardBack::Picture);
                }
            }
        }
        paintOval(0);
        break;
    case RoundState::Drawing:
        // The draw has begun but drawReplacements has not yet ended the hold phase; hand 0's
        // unheld cards already show as backs here.
        if (holdPhase_) {
            for (int h = 1; h < kHandCount; ++h) {
                heldFaces(h);
            }
            for (int j = 0; j < kHandSize; ++j) {
                if (record_.held.isHeld(j)) {
                    view_.paintCardFace(0, j, hands[0].slots[j].card);
                } else {
                    view_.paintCardBack(0, j, CardBack::Picture);
                }
            }
        } else {
            for (int h = 0; h < kHandCount; ++h) {
                if (hands[h].active) {
                    faces(h);
                } else {
                    paintHandBacks(h);
                }
            }
        }
        for (int h = 0; h < kHandCount; ++h) {
            paintOval(h);
        }
        break;
    // enterRestoring moves on to GameOver before it calls PaintCards, so the cards are painted
    // under that state instead.
    case RoundState::Restoring:
    case RoundState::Recolouring:
        break;
    }
}

void GameController::updatePayPanels() {
    // A drill round shows the pay table and the bets its card was played
    // with, as the drill judges the hold under them; nothing is bet now.
    if (drill_.running() && dealtRound_) {
        // keepDealtRound stores 0 for an inactive hand, so bets of 5, 5 and 0 give a total of 10.
        std::int32_t total = 0;
        for (const std::int32_t bet : dealtRound_->bets) {
            total += bet;
        }
        PayPanelFigures figures =
            payPanelFigures(parameters_.rules(), dealtRound_->payTable, total);
        for (std::size_t h = 0; h < figures.handBets.size(); ++h) {
            figures.handBets[h] = dealtRound_->bets[h];
        }
        view_.updatePayPanels(figures);
        return;
    }
    // enterRestoring sets currentBet_ back to 0 once the panels are filled. shownBet_ keeps the
    // finished round's total, so a later update does not show 0 for it.
    const bool finished =
        roundState_ == RoundState::Restoring || roundState_ == RoundState::GameOver;
    PayPanelFigures figures =
        payPanelFigures(parameters_.rules(), record_.payTable, finished ? shownBet_ : currentBet_);
    for (int h = 0; h < kHandCount; ++h) {
        figures.handBets[static_cast<std::size_t>(h)] = record_.hands[h].bet;
    }
    view_.updatePayPanels(figures);
}

void GameController::showPayPage() {
    view_.showPayPage(payPageFigures(parameters_.rules(), record_.payTable, payPageCoins_));
}

// Record and captions are cleared together; clearing the record alone would leave old HELD
// captions on the screen.
void GameController::clearHolds() {
    record_.held.clear();
    for (int k = 0; k < kHandSize; ++k) {
        view_.showHeld(k, false);
    }
}

void GameController::showBetNumber() {
    view_.showBet(currentBet_);
}

// A running drill comes before the settings, and Auto Hold before Show Mistakes when both are on.
void GameController::showPlayModeCaption() {
    if (drill_.running()) {
        view_.showPlayMode(drillCaption(drill_.cardsLeft()));
        return;
    }
    if (session_.AutoHold) {
        view_.showPlayMode(QStringLiteral("Auto Hold"));
    } else if (session_.ShowMistakes) {
        view_.showPlayMode(QStringLiteral("Show Mistakes"));
    } else {
        view_.showPlayMode(QStringLiteral("Normal"));
    }
}

void GameController::setPopup(bool enabled) {
    popupEnabled_ = enabled;
    view_.setPopupEnabled(enabled);
}

void GameController::setCursorHidden(bool hidden) {
    view_.setCursorHidden(hidden);
}

void GameController::animationPause() {
    session_.Pause().pause(animationDelay());
}

std::int32_t GameController::animationDelay() const {
    // The clamp keeps the index inside the delay table: a setting of 7 becomes 2 and waits 100 ms,
    // -1 becomes 0 and waits 400 ms.
    const auto speed = static_cast<DealSpeed>(std::clamp(session_.WhichSpeed, 0, 2));
    return kAnimationDelays[static_cast<std::size_t>(speed)];
}

} // namespace vexley
