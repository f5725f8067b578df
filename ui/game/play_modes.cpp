/*
 * Switches between the three play modes and stops a draw when the held cards go against the
 * strategy. Two session flags hold the mode, at most one of them set by these commands, and both
 * false means Normal. checkHoldMistake() either starts the draw or raises the mistake panel, whose
 * buttons then draw anyway or go back to holding.
 */
#include "ui/game/round_internals.h"

#include "engine/statistics.h"
#include "session/corvish_session.h"
#include "session/number_format.h"
#include "ui/game/bet_split.h"

namespace vexley {

using namespace round_parts;

// The play-mode commands, the mistake check and the mistake panel.

void GameController::AutoHoldClick() {
    // Choosing the mode already in force does nothing, not even a click sound.
    if (session_.AutoHold) {
        return;
    }
    session_.PlayEffect(effect::Action);
    session_.AutoHold = true;
    session_.ShowMistakes = false;
    showPlayModeCaption();
}

void GameController::ShowMistakesClick() {
    if (session_.ShowMistakes) {
        return;
    }
    session_.ShowMistakes = true;
    session_.AutoHold = false;
    showPlayModeCaption();
}

void GameController::NormalClick() {
    if (!session_.AutoHold && !session_.ShowMistakes) {
        return;
    }
    session_.PlayEffect(effect::Action);
    session_.AutoHold = false;
    session_.ShowMistakes = false;
    showPlayModeCaption();
}

// Returns true when the panel went up and the draw must wait for the player, false when the hold
// was right and the draw has been started here.
bool GameController::checkHoldMistake() {
    lastAdvice_ =
        adviseDealtHand(record_.dealtAnalysis, parameters_.strategyGame, record_.altPayTable);
    record_.strategyRank = lastAdvice_.strategyRank;
    if (!isHoldMistake(record_.held.bits(), lastAdvice_)) {
        startDraw(true);
        return false;
    }
    // The menu stays off while the panel is up; both panel buttons turn it on again.
    setPopup(false);
    if (session_.UhOhhSound) {
        session_.PlayEffect(effect::Mistake);
    }
    MistakePanelDisplay panel;
    for (int k = 0; k < kHandSize; ++k) {
        panel.advisedHold[static_cast<std::size_t>(k)] = lastAdvice_.holds(k);
    }
    panel.strategyRank = lastAdvice_.strategyRank;
    panel.rowName = lastAdvice_.rowName;
    panel.expectedValue = formatExpectedValue(lastAdvice_.expectedValue);
    panel.errorSound = session_.UhOhhSound;
    mistakePanelShown_ = true;
    view_.showMistakePanel(panel);
    return true;
}

void GameController::BitBtn1Click() {
    if (!mistakePanelShown_ || busy_ || closing_) {
        return;
    }
    // The draw that follows waits; the keys and strips stay out meanwhile.
    BusyCommand command(*this);
    mistakePanelShown_ = false;
    view_.hideMistakePanel();
    setPopup(true);
    session_.Pause().processPendingEvents();
    // Goes straight to the draw without checking the hold again, so the mistake stands as played.
    SetRoundState(RoundState::Drawing);
}

void GameController::BitBtn2Click() {
    if (!mistakePanelShown_ || busy_) {
        return;
    }
    // The round state and the holds are left alone, so the player can change the cards and draw
    // again, which can bring the panel back.
    mistakePanelShown_ = false;
    view_.hideMistakePanel();
    setPopup(true);
}

void GameController::ButtonMouseDown() {
    session_.PlayEffect(effect::Button);
}

void GameController::ContinueKeyPress() {
    if (parameters_.continueKeyClicks) {
        session_.PlayEffect(effect::Button);
    }
}

void GameController::CheckBoxSoundClick(bool checked) {
    session_.UhOhhSound = checked;
}

} // namespace vexley
