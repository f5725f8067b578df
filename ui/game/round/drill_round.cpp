#include "ui/game/round/round_internals.h"

#include "session/corvish_session.h"
#include "ui/game/round/perfect_play.h"

#include <utility>

namespace vexley {

using namespace round_parts;

// The mistake drill: this game's drill cards dealt again as practice rounds.
// A drill round takes no bet and pays nothing; it is counted nowhere and
// recorded nowhere, only the drill learns how the card was held.

void GameController::StartDrill() {
    if (drill_.running() || !opened_ || closing_ || roundState_ != RoundState::GameOver ||
        page_ != GamePage::Game) {
        return;
    }
    std::vector<DrillCard> cards = DrillRunner::cardsOfGame(trainer_, parameters_.gameId);
    if (cards.empty()) {
        return;
    }
    CommandScope scope(*this);
    drill_.start(std::move(cards), {record_.hands, record_.held, currentBet_, repeatBet_, shownBet_,
                                    dealtRound_, winPictureShown_});
    dealDrillCard();
}

void GameController::dealDrillCard() {
    const DrillCard card = drill_.current();
    setPopup(false);
    session_.SetDealReady(false);
    session_.PressButton(kDealSlot);

    view_.hideDrillVerdict();
    clearTable(true);

    // The card's five cards in every hand (each deck without them) and the
    // hands bet as the round was, for the values; the bank gives nothing.
    DrillRunner::dealCard(card, record_.hands);
    currentBet_ = 0;
    showBetNumber();
    showPlayModeCaption();
    for (int h = 0; h < kHandCount; ++h) {
        paintHandBacks(h);
        paintOval(h);
    }
    SetRoundState(RoundState::Dealt);
    // The Hand Analysis asks about the card under the pay table it was
    // played on, as the drill values it.
    if (dealtRound_) {
        dealtRound_->altPayTable = card.altPayTable;
        dealtRound_->payTable = card.payRow();
        dealtRound_->customPays = card.customPays;
    }
    updatePayPanels();
}

void GameController::drawDrillRound() {
    view_.clearPossible();
    setPopup(false);
    setCursorHidden(true);
    session_.ShowButtonPage(kAllInactivePage);

    const DrillAnswer answer = drill_.answer(record_.held.bits());
    if (trainer_ != nullptr) {
        trainer_->drillAnswered(answer);
    }
    view_.showDrillVerdict(drillVerdictOf(answer));
    drawReplacements(); // for show only: nothing is paid

    SetRoundState(RoundState::GameOver);
    showPlayModeCaption();
    // DEAL deals the next card, or leaves the drill once none is left.
    session_.SetStripButton(kBettingPage, kGamesSlot, button::Games);
    session_.SetStripButton(kBettingPage, kBetOneSlot, button::Inactive);
    session_.SetStripButton(kBettingPage, kMaxBetSlot, button::Inactive);
    session_.SetStripButton(kBettingPage, kDealSlot, button::Deal);
    session_.ShowButtonPage(kBettingPage);
    blinkPhase_ = BlinkStep::Shown;
    session_.SetDealReady(true);
    view_.showGameOver(true);
    setCursorHidden(false);
    setPopup(true);
}

bool GameController::putBackInterruptedRound() {
    InterruptedRound round = drill_.finish();
    record_.hands = round.hands;
    record_.held = round.held;
    currentBet_ = round.currentBet;
    repeatBet_ = round.repeatBet;
    shownBet_ = round.shownBet;
    dealtRound_ = std::move(round.dealtRound);
    return round.winPictureShown;
}

void GameController::LeaveDrill() {
    if (!drill_.running() || roundState_ != RoundState::GameOver) {
        return;
    }
    CommandScope scope(*this);
    const bool wonRound = putBackInterruptedRound();
    view_.hideDrillVerdict();
    for (int k = 0; k < kHandSize; ++k) {
        view_.showHeld(k, record_.held.isHeld(k));
    }
    for (int h = 0; h < kHandCount; ++h) {
        const Hand& hand = record_.hands[h];
        if (hand.active && hand.category > 0) {
            view_.showHandWin(h, winDisplayOf(parameters_.rules(), hand));
        } else {
            view_.hideHandWin(h);
        }
    }
    showBetNumber();
    showPlayModeCaption();
    updatePayPanels();
    PaintCards();
    if (repeatBet_ > 0) {
        offerNextRound();
    } else {
        // The round restored at the opening: nothing to repeat yet.
        session_.SetStripButton(kBettingPage, kDealSlot, button::Inactive);
        session_.SetStripButton(kBettingPage, kGamesSlot, button::Games);
        session_.RefreshBetButtons(kBettingPage, 0);
        session_.ShowButtonPage(kBettingPage);
        session_.SetDealReady(false);
    }
    // The win box as the round left it: its win under the WIN picture (the
    // drill paid nothing, so the win meter still holds it), else the line
    // that offers the next bet.
    if (wonRound) {
        view_.showWinPicture(true);
        winPictureShown_ = true;
        session_.PaintWinMeter();
    } else {
        ShowInfo(session_.Credits >= 1 ? InfoMessage::PlayRange : InfoMessage::InsertCredits);
    }
    view_.showGameOver(true);
}

} // namespace vexley
