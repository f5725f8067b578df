/*
 * Switches between the play modes and stands between the player's hold and the draw.
 * CheckHoldMistake either starts the draw or opens the mistake panel and sets mistakePanelShown_;
 * ContinueClick then goes on to the draw, and CancelClick goes back to the hold. The popup menu is
 * off for as long as the panel is up, so both ways out have to switch it on again.
 */
#include "ui/game/round/round_internals.h"

#include "engine/statistics.h"
#include "session/corvish_session.h"
#include "session/number_format.h"
#include "ui/game/round/bet_split.h"
#include "ui/game/round/perfect_play.h"

namespace vexley {

using namespace round_parts;

// The play-mode commands, the mistake check and the mistake panel.

void GameController::AutoHoldClick() {
    if (session_.AutoHold) {
        return;
    }
    session_.PlayEffect(effect::Action);
    session_.SetPlayMode(PlayMode::AutoHold);
    showPlayModeCaption();
}

void GameController::ShowMistakesClick() {
    if (session_.ShowMistakes) {
        return;
    }
    session_.SetPlayMode(PlayMode::ShowMistakes);
    showPlayModeCaption();
}

void GameController::NormalClick() {
    // Normal means that neither of the other two modes is set, so with both flags clear there is
    // nothing to change.
    if (!session_.AutoHold && !session_.ShowMistakes) {
        return;
    }
    session_.PlayEffect(effect::Action);
    session_.SetPlayMode(PlayMode::Normal);
    showPlayModeCaption();
}

// Returns true when the panel has opened and the draw waits, false when the draw has already been
// started here.
bool GameController::CheckHoldMistake() {
    record_.strategyRank = advisorAdvice().strategyRank;
    // Under Perfect Play (chosen, or a game without a strategy list) only a
    // hold worth less than the best stops the draw.
    const bool perfectPlay = perfectPlayAdvises() && dealtValue_.has_value();
    // The deal's value is passed only when Perfect Play advises and a value exists; otherwise the
    // check gets a null pointer.
    HoldVerdict verdict = mistakeCheck_.check(record_.held.bits(), dealtCards_,
                                              perfectPlay ? &*dealtValue_ : nullptr);
    if (!verdict.mistake) {
        startDraw(true);
        return false;
    }
    setPopup(false);
    if (session_.UhOhhSound) {
        session_.PlayEffect(effect::Mistake);
    }
    MistakePanelDisplay& panel = verdict.panel;
    panel.errorSound = session_.UhOhhSound;
    mistakePanelShown_ = true;
    view_.showMistakePanel(panel);
    return true;
}

void GameController::ContinueClick() {
    if (!mistakePanelShown_ || busy_ || closing_) {
        return;
    }
    // The draw that follows waits; the keys and strips stay out meanwhile.
    BusyCommand command(*this);
    // Cleared before pending events are processed, so a second Continue arriving meanwhile stops
    // at the test above.
    mistakePanelShown_ = false;
    view_.hideMistakePanel();
    setPopup(true);
    session_.Pause().processPendingEvents();
    // Goes to Drawing directly and not through startDraw, so no button press is made on the strip.
    SetRoundState(RoundState::Drawing);
}

// The round state and the holds are left alone, so the player can change the hold and ask for the
// draw again.
void GameController::CancelClick() {
    if (!mistakePanelShown_ || busy_) {
        return;
    }
    mistakePanelShown_ = false;
    view_.hideMistakePanel();
    setPopup(true);
}

void GameController::PanelButtonDown() {
    session_.PlayEffect(effect::Button);
}

void GameController::ContinueKeyPress() {
    if (parameters_.continueKeyClicks) {
        session_.PlayEffect(effect::Button);
    }
}

void GameController::ErrorSoundClick(bool checked) {
    session_.SetErrorSound(checked);
}

} // namespace vexley
