#include "ui/game/round/round_internals.h"

#include "engine/statistics.h"
#include "session/corvish_session.h"
#include "ui/game/round/bet_split.h"
#include "ui/game/round/perfect_play.h"

namespace vexley {

using namespace round_parts;

// The round states and the steps each one runs on entry.

void GameController::SetRoundState(RoundState state) {
    const RoundState previous = roundState_;
    roundState_ = state;
    if (previous == RoundState::Recolouring) {
        return; // back from the recolouring: the round goes on where it was
    }
    switch (state) {
    case RoundState::Betting:
        enterBetting();
        break;
    case RoundState::Restoring:
        enterRestoring();
        break;
    case RoundState::Dealt:
        enterDealt();
        break;
    case RoundState::Drawing:
        enterDrawing();
        break;
    case RoundState::GameOver:
    case RoundState::Recolouring:
        break;
    }
}

void GameController::enterBetting() {
    countRound(session_.Stats, parameters_.gameId);
    dealtRound_.reset();
    clearTable(false);
    currentBet_ = 0;
    session_.ClearWinMeter();

    cards_->deal(record_.hands);

    session_.SetStripButton(kBettingPage, kDealSlot, button::Deal);
    showBetNumber();
    session_.RefreshBetButtons(kBettingPage, 0);
    session_.ShowButtonPage(kBettingPage);

    PaintCards();
}

void GameController::clearTable(bool drillCard) {
    view_.showGameOver(false);
    const bool winPicture = winPictureShown_;
    if (winPicture) {
        view_.showWinPicture(false);
        winPictureShown_ = false;
    }
    // The last round takes its win captions and wins with it, also when they
    // show without the win picture (a drill round, or the round put back
    // when a drill is left).
    for (int h = 0; h < kHandCount; ++h) {
        view_.hideHandWin(h);
        record_.hands[h].win = 0;
    }
    if (!winPicture || drillCard) {
        ShowInfo(InfoMessage::Blank);
    }
    clearHolds();
}

void GameController::enterRestoring() {
    currentBet_ = record_.restoreLastRound();
    // The last round comes back with its holds, and the HELD captions show them.
    for (int k = 0; k < kHandSize; ++k) {
        view_.showHeld(k, record_.held.isHeld(k));
    }
    record_.applyAltPayTable();
    showPayPage();

    session_.ClearWinMeter();
    for (int h = 0; h < kHandCount; ++h) {
        record_.payHand(h);
        const Hand& hand = record_.hands[h];
        if (hand.category > 0) {
            view_.showHandWin(h, winDisplayOf(parameters_.rules(), hand));
        }
        session_.AddToWinMeter(hand.win);
    }
    session_.SetDealReady(false);

    if (session_.WinMeter <= 0) {
        ShowInfo(session_.Credits != 0 ? InfoMessage::PlayRange : InfoMessage::InsertCredits);
    } else {
        ShowInfo(InfoMessage::WonCredits);
        view_.showWinPicture(true);
        winPictureShown_ = true;
        session_.PaintWinMeter();
    }

    shownBet_ = currentBet_;
    updatePayPanels();
    currentBet_ = 0;

    session_.SetStripButton(kBettingPage, kDealSlot, button::Inactive);
    if (session_.Credits <= 0) {
        session_.SetStripButton(kBettingPage, kBetOneSlot, button::Inactive);
        session_.SetStripButton(kBettingPage, kMaxBetSlot, button::Inactive);
    } else {
        session_.RefreshBetButtons(kBettingPage, 0);
    }
    session_.ShowButtonPage(kBettingPage);

    SetRoundState(RoundState::GameOver);
    PaintCards();
    // A faulty table of the player's in the settings file was left out for
    // the named table; the player is told so once.
    if (!record_.payTableProblem.empty()) {
        view_.showError(QString::fromStdString(record_.payTableProblem));
    }
}

void GameController::enterDealt() {
    setCursorHidden(true);
    session_.SetDealReady(false);
    session_.Pause().processPendingEvents();
    session_.ShowButtonPage(kAllInactivePage);

    // The deal: hand 0's cards turn over one by one.
    dealRevealed_ = 0;
    animationPause();
    for (int j = 0; j < kHandSize; ++j) {
        view_.paintCardFace(0, j, record_.hands[0].slots[j].card);
        dealRevealed_ = j + 1;
        if (j == kHandSize - 1) {
            paintOval(0);
        }
        session_.PlayEffect(effect::Action);
        animationPause();
    }
    holdPhase_ = true;
    session_.SetStripButton(kHoldingPage, kDealSlot, button::Draw);
    session_.ShowButtonPage(kHoldingPage);

    dealtCategory_ = record_.evaluateDealtHand();
    // The exact value of the holds, for Perfect Play (also the advisor of a
    // round whose derived list is not ready) and the round history.
    dealtCards_ = record_.hands[0].cards();
    // A drill card is advised under the table it was played with.
    roundList_ = drill_.running()
                     ? advisorListFor(drill_.current().altPayTable, drill_.current().customPays)
                     : advisorListFor(record_.altPayTable, record_.customPays);
    dealtValue_.reset();
    if (perfectPlayAdvises() || trainer_ != nullptr) {
        dealtValue_.emplace(valueDealtRound(dealtCards_, record_));
    }
    keepDealtRound();
    if (session_.AutoHold && !drill_.running()) {
        applyAutoHold();
    }
    if (dealtCategory_ > 0) {
        session_.PlayEffect(effect::DealtWin);
        if (!session_.ShowMistakes) {
            view_.showPossible(
                QString::fromStdString(possibleWinName(parameters_.rules(), dealtCategory_)));
        }
    }

    showBetNumber();
    setCursorHidden(false);
    setPopup(true);
}

void GameController::keepDealtRound() {
    HandAnalysisRequest round;
    round.gameId = parameters_.gameId;
    round.altPayTable = record_.altPayTable;
    round.dealt = record_.hands[0].cards();
    round.advisedHeld = advisorAdvice().heldBits;
    for (int h = 0; h < kHandCount; ++h) {
        round.bets[static_cast<std::size_t>(h)] =
            record_.hands[h].active ? record_.hands[h].bet : 0;
    }
    round.payTable = record_.payTable;
    round.customPays = record_.customPays;
    dealtRound_ = round;
}

void GameController::enterDrawing() {
    if (drill_.running()) {
        drawDrillRound();
        return;
    }
    if (!session_.ShowMistakes) {
        view_.clearPossible();
        session_.Pause().processPendingEvents();
    }
    setPopup(false);
    session_.SetDealReady(false);
    setCursorHidden(true);
    session_.ShowButtonPage(kAllInactivePage);

    drawReplacements();
    repeatBet_ = currentBet_;
    shownBet_ = currentBet_;

    // Pay every hand, count it, and count the total win into the bank.
    std::int32_t total = 0;
    bool anyWin = false;
    for (int h = 0; h < kHandCount; ++h) {
        record_.payHand(h);
        const Hand& hand = record_.hands[h];
        countHand(session_.Stats, parameters_.gameId, hand);
        if (hand.category > 0) {
            view_.showHandWin(h, winDisplayOf(parameters_.rules(), hand));
            total += hand.win;
            anyWin = true;
        }
    }
    // Written before the count-up, which the player may cut short.
    settleRound(total);
    if (anyWin) {
        view_.showWinPicture(true);
        winPictureShown_ = true;
        session_.CountUpWin(total);
    }

    SetRoundState(RoundState::GameOver);
    offerNextRound();
    if (session_.WinMeter < 1) {
        ShowInfo(session_.Credits >= 1 ? InfoMessage::PlayRange : InfoMessage::InsertCredits);
    }
    view_.showGameOver(true);
    setCursorHidden(false);
    setPopup(true);
}

// The draw: every unheld card of hand 0 turns face down, then each betting
// hand replaces its unheld cards one by one.
void GameController::drawReplacements() {
    for (int j = 0; j < kHandSize; ++j) {
        if (!record_.held.isHeld(j)) {
            view_.paintCardBack(0, j, CardBack::Picture);
        }
    }
    holdPhase_ = false;
    animationPause();
    for (int h = 0; h < kHandCount; ++h) {
        Hand& hand = record_.hands[h];
        if (!hand.active) {
            continue;
        }
        for (int j = 0; j < kHandSize; ++j) {
            if (j == kHandSize - 1) {
                paintOval(h);
            }
            if (record_.held.isHeld(j)) {
                continue;
            }
            cards_->draw(hand, j);
            session_.PlayEffect(effect::Action);
            view_.paintCardFace(h, j, hand.slots[j].card);
            animationPause();
        }
    }
}

// The strip at game over: DEAL repeats the bet when the credits cover it,
// else BET ONE alone while any credit is left.
void GameController::offerNextRound() {
    session_.SetStripButton(kBettingPage, kGamesSlot, button::Games);
    if (session_.Credits >= currentBet_) {
        // The bet was at least one credit, so BET ONE lights.
        session_.RefreshBetButtons(kBettingPage, 0);
        session_.SetStripButton(kBettingPage, kDealSlot, button::Deal);
        session_.ShowButtonPage(kBettingPage);
        blinkPhase_ = BlinkStep::Shown;
        session_.SetDealReady(true);
    } else {
        session_.SetStripButton(kShortOfCreditsPage, kBetOneSlot,
                                session_.Credits > 0 ? button::BetOne : button::Inactive);
        session_.ShowButtonPage(kShortOfCreditsPage);
    }
}

} // namespace vexley
