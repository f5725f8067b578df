/*
 * Turns keys, mouse presses and menu choices into commands of the round. An input first passes its
 * gate (screen open, not closing, no mistake panel, the right page), then a command scope is
 * taken, and a switch calls the method that does the work. Menu choices have looser gates of their
 * own and use running_ to tell whether another command is still waiting below them. What the menu
 * shows as enabled and what a choice really does are decided separately, so a condition changed in
 * one place usually has to change in the other.
 */
#include "ui/game/round/round_internals.h"

#include "engine/statistics.h"
#include "session/corvish_session.h"
#include "ui/game/round/bet_split.h"
#include "ui/game/round/card_layout.h"

namespace vexley {

using namespace round_parts;

// Keys, the two button strips, the cards under the mouse and the
// right-button menu.

bool GameController::keysAccepted() const {
    // The page is not part of this gate: the strip handlers test page_ themselves, and the key
    // handlers pass it to keyAction.
    return opened_ && !closing_ && !busy_ && !mistakePanelShown_;
}

bool GameController::TakesEscape() const {
    // Must come before keysAccepted(), which is false while the panel is up and would refuse the
    // Escape that cancels it.
    if (opened_ && mistakePanelShown_) {
        return true;
    }
    // Asks the same key map as KeyDown, with the same page and hold phase, so the two agree on
    // what Escape means.
    return keysAccepted() &&
           keyAction(Qt::Key_Escape, page_, holdPhase_).command != KeyCommand::None;
}

// The order matters: Escape for the mistake panel, then menu shortcuts, then the game's keys.
// Shortcuts run ahead of keysAccepted(), so they reach ChoosePopupItem even while busy_ is set,
// and that method has to make its own checks.
void GameController::KeyDown(int key, Qt::KeyboardModifiers modifiers) {
    if (opened_ && mistakePanelShown_ && key == Qt::Key_Escape) {
        CancelClick();
        return;
    }
    // Other modifier bits, such as Qt's keypad flag, are masked off so that they cannot spoil the
    // comparison. Qt keeps modifiers in bits above the key codes, so both fit in one int: Ctrl+A
    // is 0x04000000 | 0x41 = 0x04000041.
    constexpr Qt::KeyboardModifiers kShortcutModifiers =
        Qt::ControlModifier | Qt::AltModifier | Qt::ShiftModifier;
    PopupItem item{};
    if (popupItemForShortcut(key | static_cast<int>(modifiers & kShortcutModifiers), item)) {
        ChoosePopupItem(item);
        return;
    }
    // Shift is left out of this test, so a shifted key that is no shortcut still goes on to the
    // game's keys.
    if (modifiers & (Qt::ControlModifier | Qt::AltModifier)) {
        return;
    }
    if (!keysAccepted()) {
        return;
    }
    const KeyAction action = keyAction(key, page_, holdPhase_);
    if (action.command == KeyCommand::None) {
        return;
    }
    BusyCommand command(*this);
    runKeyCommand(action);
}

void GameController::runKeyCommand(const KeyAction& action) {
    switch (action.command) {
    case KeyCommand::None:
        break;
    case KeyCommand::DealOrDraw:
        DealOrDraw();
        break;
    case KeyCommand::BetOne:
        // The key does nothing without a credit or while cards are up for holding. The strip's Bet
        // One calls BetOne() without this test.
        if (session_.Credits >= 1 && roundState_ != RoundState::Dealt) {
            BetOne();
        }
        break;
    case KeyCommand::ToggleHold:
        ToggleHold(action.card);
        break;
    case KeyCommand::ShowGameHelp:
        session_.ShowGameHelp();
        break;
    case KeyCommand::Games:
        // The press comes before the request, so it happens even when closeRequest() keeps the
        // screen open because a round is unfinished.
        session_.PressButton(kGamesSlot);
        closeRequest();
        break;
    case KeyCommand::NextSpeed:
        session_.NextSpeed();
        break;
    case KeyCommand::ShowSeePays:
        ShowSeePays();
        break;
    case KeyCommand::MaxBet:
        MaxBet();
        break;
    case KeyCommand::PayBetDown:
        PayBetDown();
        break;
    case KeyCommand::PayBetUp:
        PayBetUp();
        break;
    case KeyCommand::ReturnToGame:
        returnToGamePage();
        break;
    }
}

void GameController::ClickMainStrip(bool leftButton, int x, int y) {
    if (!leftButton || !keysAccepted() || page_ != GamePage::Game) {
        return;
    }
    BusyCommand command(*this);
    // The number from ButtonAt is cast straight to the enum, so the enum's values must stay in
    // step with what the session answers. A value with no case in runStripAnswer does nothing.
    runStripAnswer(static_cast<MainStripAnswer>(session_.ButtonAt(x, y)));
}

void GameController::runStripAnswer(MainStripAnswer answer) {
    switch (answer) {
    case MainStripAnswer::Help:
        session_.ShowGameHelp();
        break;
    case MainStripAnswer::Games:
        session_.PressButton(kGamesSlot);
        closeRequest();
        break;
    case MainStripAnswer::Speed:
        session_.NextSpeed();
        break;
    case MainStripAnswer::SeePays:
        ShowSeePays();
        break;
    case MainStripAnswer::BetOne:
        BetOne();
        break;
    case MainStripAnswer::MaxBet:
        MaxBet();
        break;
    case MainStripAnswer::DealOrDraw:
        DealOrDraw();
        break;
    case MainStripAnswer::None:
        break;
    }
}

void GameController::ClickPayStrip(bool leftButton, int x, int y) {
    if (!leftButton || !keysAccepted() || page_ != GamePage::PayTable) {
        return;
    }
    BusyCommand command(*this);
    switch (static_cast<PayStripAnswer>(session_.PayoffButtonAt(x, y))) {
    case PayStripAnswer::BetDown:
        PayBetDown();
        break;
    case PayStripAnswer::BetUp:
        PayBetUp();
        break;
    case PayStripAnswer::ReturnToGame:
        session_.PressPayoffButton(kReturnSlot);
        // The blink starts again from its first step, as it does when ShowSeePays opens the page.
        // The key's way back, returnToGamePage(), leaves the phase alone.
        blinkPhase_ = BlinkStep::Shown;
        showGamePage();
        break;
    default: // an inactive slot, or one the pay-table page does not use
        break;
    }
}

// Gives the position of the first card rectangle holding the point, from 0 to kHandSize - 1, or -1
// when the point is on no card.
int GameController::cardAt(int x, int y) const {
    const std::array<SlotRect, kHandSize> cards = standardCardRects(0);
    for (int k = 0; k < kHandSize; ++k) {
        if (cards[k].contains(x, y)) {
            return k;
        }
    }
    return -1;
}

void GameController::ClickCard(bool leftButton, int x, int y) {
    // Holds change only while the player is holding and no command is under
    // way (the draw keeps the hold phase until its first card turns).
    if (!leftButton || !holdPhase_ || mistakePanelShown_ || closing_ || running_ > 0) {
        return;
    }
    const int k = cardAt(x, y);
    if (k >= 0) {
        ToggleHold(k);
        // Remembered so that a small movement with the button still down does not flip the same
        // card back in MoveOverCards.
        lastToggled_ = k;
    }
}

CardCursor GameController::MoveOverCards(bool leftButtonHeld, int x, int y) {
    if (!holdPhase_) {
        return CardCursor::Default;
    }
    const int k = cardAt(x, y);
    if (leftButtonHeld && k >= 0) {
        // A drag flips a card once on entering it. After a press on card 2, moves within 2 do
        // nothing, reaching 3 flips 3, and going back to 2 flips 2 again because the last one is
        // now 3. A gap between cards does not reset lastToggled_, so leaving 2 for a gap and
        // returning flips nothing.
        if (k != lastToggled_ && !mistakePanelShown_ && !closing_ && running_ == 0) {
            ToggleHold(k);
            lastToggled_ = k;
        }
        return CardCursor::Unchanged;
    }
    return k >= 0 ? CardCursor::HandPoint : CardCursor::Default;
}

// --- Right-button menu -------------------------------------------------------

namespace {

// A submenu of radio items, one of them checked.
std::vector<PopupEntry> radioGroup(std::initializer_list<PopupItem> items, std::size_t checked) {
    std::vector<PopupEntry> group;
    for (const PopupItem item : items) {
        PopupEntry entry;
        entry.item = item;
        entry.caption = popupCaption(item);
        entry.shortcut = popupShortcut(item);
        entry.radio = true;
        // The size before the push is this entry's own index, so checked = 1 marks the second
        // item.
        entry.checked = group.size() == checked;
        group.push_back(entry);
    }
    return group;
}

} // namespace

// Builds the menu afresh from the current state, in the order the game's parameters give.
// Disabling an entry here does not stop its shortcut, so ChoosePopupItem tests the conditions
// again.
std::vector<PopupEntry> GameController::PopupMenu() const {
    const bool over = roundState_ == RoundState::GameOver;
    std::vector<PopupEntry> menu;
    for (const PopupItem item : parameters_.menuOrder) {
        PopupEntry entry;
        entry.item = item;
        entry.caption = popupCaption(item);
        entry.shortcut = popupShortcut(item);
        switch (item) {
        case PopupItem::StatisticsPage:
            entry.enabled = over && session_.Stats.creditsBet(parameters_.gameId) > 0;
            break;
        case PopupItem::HandAnalysis:
            entry.enabled = HandAnalysisAvailable();
            break;
        case PopupItem::Sound:
            entry.checkable = true;
            entry.checked = session_.Sound;
            break;
        case PopupItem::FastCredits:
            entry.checkable = true;
            entry.checked = session_.FastCredits;
            break;
        case PopupItem::PlayingModes:
            // The index follows the order of the list: AutoHold wins if both flags are set, and
            // with neither set the result is 2, Normal.
            entry.submenu =
                radioGroup({PopupItem::AutoHold, PopupItem::ShowMistakes, PopupItem::Normal},
                           session_.AutoHold       ? 0
                           : session_.ShowMistakes ? 1
                                                   : 2);
            break;
        case PopupItem::Advisor:
            entry.submenu =
                radioGroup({PopupItem::AdvisorStrategyTable, PopupItem::AdvisorPerfectPlay},
                           session_.PerfectPlay ? 1 : 0);
            break;
        case PopupItem::SessionReport:
            entry.enabled = trainer_ != nullptr;
            break;
        case PopupItem::DrillMistakes:
            // Checked while drilling; choosing it then goes back to play.
            entry.checked = drill_.running();
            // While drilling, the entry stays enabled at game over without looking for cards, so
            // the drill can still be left. Otherwise the cards are gathered just to see whether
            // there are any; a null trainer yields none.
            entry.enabled =
                over && (drill_.running() ||
                         !DrillRunner::cardsOfGame(trainer_, parameters_.gameId).empty());
            break;
        case PopupItem::AltPayTable:
            entry.enabled = over;
            entry.caption = parameters_.altPayTableCaptions[record_.altPayTable ? 1 : 0];
            break;
        case PopupItem::EditPayTable:
            entry.enabled = over;
            break;
        case PopupItem::Close:
            entry.enabled = over;
            break;
        // The remaining items keep the defaults of PopupEntry.
        default:
            break;
        }
        menu.push_back(std::move(entry));
    }
    return menu;
}

void GameController::ChoosePopupItem(PopupItem item) {
    if (!opened_ || closing_) {
        return;
    }
    // Counts this choice in running_, so the tests for running_ == 1 below mean that no other
    // command is waiting underneath.
    CommandScope scope(*this);
    // Read once, before the chosen command can change the state.
    const bool over = roundState_ == RoundState::GameOver;
    switch (item) {
    case PopupItem::InsertBills:
        InsertBillsClick();
        break;
    case PopupItem::StrategyTable:
        if (parameters_.strategyTableClicks) {
            session_.PlayEffect(effect::Action);
        }
        view_.showStrategyTable(parameters_.gameId, record_.altPayTable, record_.customPays);
        break;
    case PopupItem::HandAnalysis:
        if (HandAnalysisAvailable()) {
            session_.PlayEffect(effect::Action);
            showDealtHandAnalysis();
        }
        break;
    case PopupItem::StatisticsPage:
        if (over && session_.Stats.creditsBet(parameters_.gameId) > 0) {
            if (parameters_.statisticsClicks) {
                session_.PlayEffect(effect::Action);
            }
            session_.ShowStatistics();
        }
        break;
    case PopupItem::FastCredits:
        session_.PlayEffect(effect::Action);
        session_.SetFastCredits(!session_.FastCredits);
        break;
    case PopupItem::Sound:
        // The order decides whether the click is played under the old Sound setting or the new
        // one.
        if (parameters_.soundClickBeforeSwitch) {
            session_.PlayEffect(effect::Action);
            session_.SetSound(!session_.Sound);
        } else {
            session_.SetSound(!session_.Sound);
            session_.PlayEffect(effect::Action);
        }
        break;
    case PopupItem::AutoHold:
        AutoHoldClick();
        break;
    case PopupItem::ShowMistakes:
        ShowMistakesClick();
        break;
    case PopupItem::Normal:
        NormalClick();
        break;
    case PopupItem::AltPayTable:
        if (over && running_ == 1) {
            ToggleAltPayTable();
        }
        break;
    case PopupItem::EditPayTable:
        if (over && running_ == 1) {
            ChoosePayTable();
        }
        break;
    case PopupItem::BackgroundColor:
        // Allowed in any round state, but not on top of a waiting command, since the round state
        // is swapped out and put back below.
        if (running_ == 1) {
            session_.PlayEffect(effect::Action);
            if (view_.chooseBackgroundColour()) {
                session_.Pause().processPendingEvents();
                // Saved after the pending events have run, as they may have moved the round on; an
                // earlier copy could put back an outdated state.
                const RoundState saved = roundState_;
                SetRoundState(RoundState::Recolouring);
                view_.clearCardArea();
                SetRoundState(saved);
                // The images are composed again in the new colour before PaintCards() draws, and
                // the stale flag is cleared because they are now current.
                view_.composeImages();
                imagesStale_ = false;
                PaintCards();
            }
        }
        break;
    case PopupItem::PaysPanelColor:
        session_.PlayEffect(effect::Action);
        view_.choosePaysPanelColour();
        break;
    case PopupItem::Help:
        session_.ShowGameHelp();
        break;
    case PopupItem::About:
        session_.ShowAbout();
        break;
    case PopupItem::Minimize:
        session_.PlayEffect(effect::Action);
        view_.minimizeApplication();
        break;
    case PopupItem::Close:
        if (over) {
            session_.PlayEffect(effect::Action);
            // closeRequest() accepts a running_ of 1, which is this choice itself. From the
            // pay-table page it only goes back to the game page.
            closeRequest();
        }
        break;
    case PopupItem::AdvisorStrategyTable:
    case PopupItem::AdvisorPerfectPlay:
        session_.ChooseAdvisor(item == PopupItem::AdvisorPerfectPlay);
        // Starts on the list for the newly chosen advisor now rather than at the next deal.
        prepareAdvisorList();
        break;
    case PopupItem::SessionReport:
        if (trainer_ != nullptr) {
            trainer_->openSessionReport();
        }
        break;
    case PopupItem::DrillMistakes:
        if (over && running_ == 1) {
            session_.PlayEffect(effect::Action);
            if (drill_.running()) {
                LeaveDrill();
            } else {
                StartDrill();
            }
        }
        break;
    // Separators and submenu headings carry no action of their own.
    case PopupItem::Separator:
    case PopupItem::PlayingModes:
    case PopupItem::Advisor:
        break;
    }
}

void GameController::showDealtHandAnalysis() {
    // Needs a dealt round, which the caller checks through HandAnalysisAvailable(). The holds go
    // into a copy, so the stored request stays as it was and each call takes the holds of that
    // moment.
    HandAnalysisRequest request = *dealtRound_;
    request.playerHeld = record_.held.bits();
    view_.showHandAnalysis(request);
}

bool GameController::HandAnalysisAvailable() const {
    return dealtRound_.has_value() &&
           (roundState_ == RoundState::Dealt || roundState_ == RoundState::GameOver);
}

void GameController::ToggleAltPayTable() {
    session_.PlayEffect(effect::Action);
    // The switch names the game's other table; choosing it also ends a table
    // of the player's own.
    record_.chooseNamedTable(!record_.altPayTable);
    payTableChanged();
}

void GameController::ChoosePayTable() {
    session_.PlayEffect(effect::Action);
    // The dialog starts from the pays in force; an empty name goes with one of the game's named
    // tables.
    const CustomPays inForce{record_.payTable,
                             record_.customPays ? record_.customPays->name : std::string()};
    const std::optional<CustomPays> chosen = view_.choosePayTable(parameters_.gameId, inForce);
    // Pays of one of the game's named tables choose that table (see
    // pokerSession::chooseCustomPays).
    if (chosen && record_.chooseCustomPays(*chosen)) {
        // Skipped when the dialog gives no table or chooseCustomPays answers false, so nothing is
        // saved or repainted then.
        payTableChanged();
    }
}

// The choice is saved at once, and the pay page, the side panels and the
// or-better marker follow the row in force.
void GameController::payTableChanged() {
    try {
        record_.saveAltPayTable();
    } catch (const ProfileWriteError& error) {
        // A failed write is only reported. The steps below still run, because the record already
        // plays the new table and the screen has to match it.
        view_.showError(QString::fromStdString(error.what()));
    }
    showPayPage();
    updatePayPanels();
    prepareAdvisorList();
    const QString& marker = parameters_.orBetterShadowCaptions[record_.altPayTable ? 1 : 0];
    // An empty caption in the parameters leaves the marker on the screen untouched.
    if (!marker.isEmpty()) {
        view_.setOrBetterShadowCaption(marker);
    }
}

} // namespace vexley
