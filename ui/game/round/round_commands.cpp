/*
 * Carries out the player's commands on a round: betting, dealing, holding, drawing and inserting
 * credits, as well as the ticks of the screen timer. Each command first tests the round state, the
 * drill and the credits, then changes the session and the record, and hands the round on through
 * SetRoundState. A bet is taken from the credits and shared out over the hands before the state
 * becomes Dealt; the hold phase ends when startDraw or the mistake panel moves it to Drawing. The
 * holds and the advice rest on the dealt cards and, where there is one, on dealtValue_.
 */
#include "ui/game/round/round_internals.h"

#include "engine/statistics.h"
#include "session/corvish_session.h"
#include "ui/game/round/bet_split.h"
#include "ui/game/round/perfect_play.h"
#include <algorithm>

namespace vexley {

using namespace round_parts;

// The commands of the round: deal or draw, the bets, holds, the info
// messages, inserted credits and the screen timer.

void GameController::DealOrDraw() {
    CommandScope scope(*this);
    if (roundState_ == RoundState::Drawing || mistakePanelShown_) {
        return; // the draw is already under way, or waits for the panel's answer
    }
    if (holdPhase_) {
        // A drill round judges the hold itself at its draw.
        if (session_.ShowMistakes && !drill_.running()) {
            // The result isn't needed: without a mistake the check has already started the draw,
            // and with one the panel waits for Continue or Cancel.
            CheckHoldMistake();
        } else {
            startDraw(true);
        }
    } else if (roundState_ == RoundState::GameOver && drill_.running()) {
        // The next drill card, or back to play once none is left.
        if (drill_.empty()) {
            LeaveDrill();
        } else {
            dealDrillCard();
        }
    } else if (roundState_ == RoundState::GameOver) {
        // Only a round played on this screen leaves a bet to repeat.
        if (repeatBet_ > 0 && session_.Credits >= repeatBet_) {
            RepeatBetAndDeal();
        }
    } else if (currentBet_ > 0 && roundState_ == RoundState::Betting) {
        // BetOne has taken the credits as the bet grew, so dealing only moves the round on.
        setPopup(false);
        session_.PressButton(kDealSlot);
        SetRoundState(RoundState::Dealt);
    }
    session_.Pause().processPendingEvents();
}

// With pressDraw false the draw starts without pressing the strip's button.
void GameController::startDraw(bool pressDraw) {
    if (pressDraw) {
        session_.PressButton(kDealSlot);
    }
    SetRoundState(RoundState::Drawing);
}

void GameController::RepeatBetAndDeal() {
    CommandScope scope(*this);
    // The state and credits are tested here too, so the bet can't be taken twice or beyond the
    // credits whoever calls.
    if (drill_.running() || roundState_ != RoundState::GameOver || repeatBet_ <= 0 ||
        session_.Credits < repeatBet_) {
        return;
    }
    setPopup(false);
    session_.SetDealReady(false);
    session_.PressButton(kDealSlot);
    setCursorHidden(true);
    session_.ShowButtonPage(kAllInactivePage);

    SetRoundState(RoundState::Betting);

    // The whole bet is taken at once, and currentBet_ is set before the bet number and the pay
    // panels are brought up to date. Unlike BetOne and MaxBet, this command doesn't write the
    // hands' bets itself.
    session_.TakeBet(repeatBet_);
    currentBet_ = repeatBet_;
    showBetNumber();
    session_.PaintCreditMeter();
    updatePayPanels();
    session_.Pause().processPendingEvents();

    SetRoundState(RoundState::Dealt);
}

void GameController::BetOne() {
    CommandScope scope(*this);
    // Either one credit goes to one hand at a time, or three go in at once, one for each hand.
    const std::int32_t increment = session_.Bet1PerHand ? 1 : 3;
    if (drill_.running() || page_ != GamePage::Game ||
        (roundState_ != RoundState::GameOver && roundState_ != RoundState::Betting) ||
        session_.Credits < increment) {
        return;
    }
    // A bet never goes past the maximum (it deals on reaching it).
    if (roundState_ == RoundState::Betting && currentBet_ + increment > session_.MaximumBet) {
        return;
    }
    session_.PressButton(kBetOneSlot);
    ShowInfo(InfoMessage::Blank);

    Hands& hands = record_.hands;
    // The first coin of a new round: hand 0 plays from the start, and the other two join at once
    // only when the step is three credits.
    if (roundState_ == RoundState::GameOver) {
        hands[0].active = true;
        hands[1].active = !session_.Bet1PerHand;
        hands[2].active = !session_.Bet1PerHand;
        session_.SetStripButton(kBettingPage, kGamesSlot, button::Inactive);
        // TimerTick moves on from Blank to a lit step, so DEAL shows at the very next tick.
        blinkPhase_ = BlinkStep::Blank;
        session_.SetDealReady(true);
        SetRoundState(RoundState::Betting);
    }

    // The step is added to the old value, so currentBet_ has to be 0 by now when a new round
    // begins.
    currentBet_ += increment;
    session_.TakeBet(increment);
    session_.PaintCreditMeter();

    // Split only after currentBet_ has grown, so the hands' bets add up to the credits taken so
    // far.
    const BetSplit& split = betSplit(currentBet_);
    for (int h = 0; h < kHandCount; ++h) {
        hands[h].bet = split.handBets[static_cast<std::size_t>(h)];
    }
    showBetNumber();
    updatePayPanels();

    // Hands the bet has just reached show the picture back.
    auto activate = [&](int h) {
        // A hand already in play is left alone, so its backs aren't painted again.
        if (!hands[h].active) {
            hands[h].active = true;
            paintHandBacks(h);
        }
    };
    // One credit at a time, the second brings in hand 1 and the third hand 2; later credits only
    // raise bets.
    if (session_.Bet1PerHand) {
        if (currentBet_ == 2) {
            activate(1);
        } else if (currentBet_ == 3) {
            activate(2);
        }
    } else if (currentBet_ == 3) {
        activate(1);
        activate(2);
    }

    // Ovals whose hand's bet changed.
    if (!session_.Bet1PerHand || currentBet_ % 3 == 1) {
        paintOval(0);
        paintOval(1);
        paintOval(2);
    } else if (currentBet_ % 3 == 2) {
        paintOval(1);
        paintOval(2);
    } else {
        paintOval(2);
    }

    // Reaching the maximum deals by itself, without a press of DEAL.
    if (currentBet_ == session_.MaximumBet) {
        setPopup(false);
        SetRoundState(RoundState::Dealt);
    }
    // Tested after the bet is taken, so spending the last credit turns off both bet buttons.
    if (session_.Credits <= 0) {
        session_.SetStripButton(kBettingPage, kBetOneSlot, button::Inactive);
        session_.SetStripButton(kBettingPage, kMaxBetSlot, button::Inactive);
        session_.ShowButtonPage(-1);
    }
}

void GameController::MaxBet() {
    CommandScope scope(*this);
    if (drill_.running() || page_ != GamePage::Game) {
        return;
    }
    const std::int32_t maximum = session_.MaximumBet;
    // A maximum of 0 would otherwise pass the credit test below and deal a round without a bet.
    if (maximum <= 0) {
        return;
    }
    if (roundState_ == RoundState::GameOver && session_.Credits >= maximum) {
        setPopup(false);
        session_.SetDealReady(false);
        session_.PressButton(kMaxBetSlot);
        setCursorHidden(true);
        session_.ShowButtonPage(kAllInactivePage);
        SetRoundState(RoundState::Betting);
        session_.TakeBet(maximum);
        currentBet_ = maximum;
    } else if (roundState_ == RoundState::Betting && currentBet_ < maximum &&
               session_.Credits >= maximum - currentBet_) {
        setPopup(false);
        session_.SetDealReady(false);
        session_.PressButton(kMaxBetSlot);
        session_.ShowButtonPage(kAllInactivePage);
        // Only the missing part is taken: from a bet of 6 to a maximum of 15 that is 9 credits,
        // and the test above asks for no more than those 9.
        session_.TakeBet(maximum - currentBet_);
        currentBet_ = maximum;
    } else {
        return;
    }

    showBetNumber();
    session_.PaintCreditMeter();
    session_.Pause().processPendingEvents();
    // Every hand carries a third of the maximum; the split keeps the hands'
    // bets adding up to the bet taken even for a maximum the hands cannot
    // share evenly.
    const BetSplit& split = betSplit(maximum);
    for (int h = 0; h < kHandCount; ++h) {
        record_.hands[h].bet = split.handBets[static_cast<std::size_t>(h)];
    }
    updatePayPanels();
    for (int h = 0; h < kHandCount; ++h) {
        // Hands that a smaller bet hadn't reached join now if the split gives them a share. The
        // backs are painted only for these, the ovals for every hand.
        if (!record_.hands[h].active && record_.hands[h].bet > 0) {
            record_.hands[h].active = true;
            paintHandBacks(h);
        }
        paintOval(h);
    }
    SetRoundState(RoundState::Dealt);
}

void GameController::ToggleHold(int position) {
    // Clicks outside the hold phase are dropped before the sound plays.
    if (position < 0 || position >= kHandSize || !holdPhase_) {
        return;
    }
    session_.PlayEffect(effect::Button);
    flipHold(position);
}

// Has no sound and no range check of its own: ToggleHold tests the position first, and the loop in
// applyAutoHold stays within the hand.
void GameController::flipHold(int position) {
    record_.held.toggleHeld(position);
    // Read back after the toggle, so the screen follows the record.
    const bool held = record_.held.isHeld(position);
    view_.showHeld(position, held);
    // The other hands show hand 0's card while it is held and the picture back again when it is
    // let go; hands that sit out aren't painted.
    const Card card = record_.hands[0].slots[position].card;
    for (int h = 1; h < kHandCount; ++h) {
        if (!record_.hands[h].active) {
            continue;
        }
        if (held) {
            view_.paintCardFace(h, position, card);
        } else {
            view_.paintCardBack(h, position, CardBack::Picture);
        }
        if (position == kHandSize - 1) {
            paintOval(h);
        }
    }
}

// Call this with nothing held yet: flipHold toggles, so an advised card that is already held would
// be let go.
void GameController::applyAutoHold() {
    const DealtHandAdvice& advice = advisorAdvice();
    record_.strategyRank = advice.strategyRank;
    // The exact best hold is used only when Perfect Play advises and the deal has been valued;
    // otherwise the advice's own bits count.
    const unsigned holds =
        perfectPlayAdvises() && dealtValue_ ? dealtValue_->bestHold() : advice.heldBits;
    for (int k = 0; k < kHandSize; ++k) {
        // A mask of 19 (binary 10011) flips cards 0, 1 and 4.
        if (((holds >> k) & 1u) != 0) {
            flipHold(k);
        }
    }
}

unsigned GameController::advisedHoldBits() {
    return advisorAdvice().heldBits;
}

// A game without a strategy list falls to Perfect Play even when the player hasn't chosen it.
bool GameController::perfectPlayAdvises() const {
    return session_.PerfectPlay || !roundList_.exists();
}

// The mistake check, the automatic holds and the finished record all get their advice here, so
// they work from the same cards, list and value.
const DealtHandAdvice& GameController::advisorAdvice() {
    return mistakeCheck_.advise(record_.dealtAnalysis, dealtCards_, roundList_,
                                dealtValue_ ? &*dealtValue_ : nullptr);
}

AdvisorList GameController::advisorListFor(bool altPayTable,
                                           const std::optional<CustomPays>& custom) {
    AdvisorList list;
    list.gameId = parameters_.gameId;
    list.altPayTable = altPayTable;
    // A hand-made list is used only while no custom pays are set. Otherwise a list is derived for
    // the pay row in force, unless Perfect Play is on or there is no list source; then only the
    // game and the table choice are filled in.
    if (!custom && hasHandMadeList(list.gameId)) {
        list.handMade = true;
    } else if (strategyLists_ != nullptr && !session_.PerfectPlay) {
        list.derived = strategyLists_->list(parameters_.rules(),
                                            payRowInForce(list.gameId, altPayTable, custom));
    }
    return list;
}

void GameController::prepareAdvisorList() {
    // The returned list is dropped: the call only serves to have strategyLists_ asked for it, and
    // has no further effect with a hand-made list or under Perfect Play.
    advisorListFor(record_.altPayTable, record_.customPays);
}

std::optional<RoundRecord> GameController::finishedRecord() {
    // There is no record to give without a trainer, or for a deal that was never valued.
    if (trainer_ == nullptr || !dealtValue_) {
        return std::nullopt;
    }
    // Cents for one credit: 4 credits to the dollar give 25, and 20 give 5. The division is in
    // whole cents.
    const int creditCents = 100 / creditsPerDollar(session_.CreditValue);
    return finishedRound(record_, dealtCards_, advisedHoldBits(), *dealtValue_, creditCents);
}

void GameController::ShowInfo(InfoMessage message) {
    switch (message) {
    case InfoMessage::WonCredits:
        view_.showInfoPage(InfoPage::WonCredits);
        break;
    case InfoMessage::InsertCredits:
        view_.setInfoMessage(QStringLiteral("Insert Credits"), kRed);
        view_.showInfoPage(InfoPage::Info);
        break;
    case InfoMessage::PlayRange:
        view_.setInfoMessage(QStringLiteral("Play 1 - %1 Credits").arg(session_.MaximumBet),
                             kYellow);
        view_.showInfoPage(InfoPage::Info);
        break;
    case InfoMessage::Blank:
        // The old text is cleared before the page is shown, so it can't appear again.
        view_.setInfoMessage(QString(), kYellow);
        view_.showInfoPage(InfoPage::Info);
        break;
    }
}

void GameController::InsertBillsClick() {
    if (closing_) {
        return;
    }
    CommandScope scope(*this);
    // The timer is off while credits are inserted. A return added between here and the last line
    // would leave it off and stop the blinking.
    view_.setTimerEnabled(false);
    if (session_.InsertCredits()) {
        // Inserted credits only light buttons: BET ONE, and MAX BET once the
        // credits cover the rest of the maximum.
        const auto light = [&](std::int32_t betSoFar) {
            session_.SetStripButton(kBettingPage, kBetOneSlot, button::BetOne);
            // Takes what is already bet into account: with a maximum of 15 and 6 on the table, 9
            // credits are enough for MAX BET.
            if (session_.Credits >= session_.MaximumBet - betSoFar) {
                session_.SetStripButton(kBettingPage, kMaxBetSlot, button::MaxBet);
            }
        };
        // A drill round bets nothing: its strip stays as it is.
        if (roundState_ == RoundState::GameOver && !drill_.running()) {
            light(0);
            blinkPhase_ = BlinkStep::Blank;
            // Between rounds currentBet_ can still hold the last bet, and DEAL comes back once the
            // credits cover it. If DEAL is already on, nothing needs to be done.
            if (!session_.DealReady && currentBet_ > 0 && session_.Credits >= currentBet_) {
                session_.SetStripButton(kBettingPage, kDealSlot, button::Deal);
                session_.SetDealReady(true);
            }
            session_.ShowButtonPage(kBettingPage);
        } else if (roundState_ == RoundState::Betting) {
            // In a round being bet, DEAL is left alone and only the bet buttons are lit.
            if (currentBet_ < session_.MaximumBet) {
                light(currentBet_);
                session_.ShowButtonPage(-1);
            }
        }
        ShowInfo(InfoMessage::PlayRange);
    }
    view_.setTimerEnabled(true);
}

void GameController::TimerTick() {
    if (!opened_ || closing_) {
        return;
    }
    // Runs round three steps, so a blinking button is lit for two ticks and dark for one.
    blinkPhase_ = static_cast<BlinkStep>((static_cast<int>(blinkPhase_) + 1) % 3);
    const bool shown = blinkPhase_ != BlinkStep::Blank;
    // Only one button blinks at a time: RETURN on the pay-table page, and elsewhere DEAL while it
    // is ready.
    if (page_ == GamePage::PayTable) {
        session_.SetStripButton(kPayPage, kReturnSlot,
                                shown ? button::ReturnToGame : button::Inactive);
        session_.PaintPayoffButtons();
    } else if (session_.DealReady) {
        session_.SetStripButton(kBettingPage, kDealSlot, shown ? button::Deal : button::Inactive);
        session_.ShowButtonPage(kBettingPage);
    }
    // The cards are stirred only between rounds and when no command is busy, so never in the
    // middle of a deal or draw.
    if (roundState_ == RoundState::GameOver && !busy_) {
        cards_->stir(record_.hands);
    }
}

} // namespace vexley
