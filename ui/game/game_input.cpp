/*
 * Turns key presses, mouse clicks and menu choices into round commands, and builds the
 * right-button menu. Keys and the two button strips must pass keysAccepted() and then run under a
 * BusyCommand, which keeps further input out until the command returns. The cards follow rules of
 * their own: cardAt() finds the position and ToggleHold() flips it, as long as holdPhase_ is set
 * and running_ is 0. The menu works in two steps: PopMenuPopup() builds the entries from the
 * current state, and PopMenuItemClick() carries out the choice, testing the state again for
 * several items because it can have changed since.
 */
#include "ui/game/round_internals.h"

#include "engine/statistics.h"
#include "session/corvish_session.h"
#include "ui/game/bet_split.h"
#include "ui/game/card_layout.h"

namespace vexley {

using namespace round_parts;

// Keys, the two button strips, the cards under the mouse and the
// right-button menu.

bool GameController::keysAccepted() const {
    // The mistake panel blocks the keys and both strips until one of its two buttons takes it
    // down; busy_ blocks them while another command is still running.
    return opened_ && !closing_ && !busy_ && !mistakePanelShown_;
}

void GameController::FormKeyDown(int virtualKey) {
    // Escape is tested before keysAccepted(), which is false as long as the panel is up. It does
    // the same as the panel's second button: the panel closes and no draw starts.
    if (opened_ && mistakePanelShown_ && virtualKey == vkey::Escape) {
        BitBtn2Click();
        return;
    }
    if (!keysAccepted()) {
        return;
    }
    // The page and the hold phase go into the lookup, so one key can stand for different commands.
    // A key without a command returns before the BusyCommand is made and leaves the busy state
    // alone.
    const KeyAction action = keyAction(virtualKey, page_, holdPhase_);
    if (action.command == KeyCommand::None) {
        return;
    }
    // Lives until the function returns, so it covers the whole command, including any time the
    // command spends waiting.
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
        // The key needs at least one credit and does nothing between deal and draw, when the bet
        // is already placed.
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
        // The button is shown pressed first, then the close is asked for; the strip's Games button
        // takes the same two steps.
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

void GameController::PntBoxButtonsMouseDown(bool leftButton, int x, int y) {
    // The strip answers only on the game page; the pay table page has its own strip, handled by
    // PntBoxPayoffBtnsMouseDown().
    if (!leftButton || !keysAccepted() || page_ != GamePage::Game) {
        return;
    }
    BusyCommand command(*this);
    runStripAnswer(session_.ButtonAt(x, y));
}

// The answer is the button number that ButtonAt() found under the mouse, 1 to 7 here. Any other
// number, such as one for a click beside the buttons, falls to the default and does nothing.
void GameController::runStripAnswer(int answer) {
    switch (answer) {
    case 1:
        session_.ShowGameHelp();
        break;
    case 2:
        session_.PressButton(kGamesSlot);
        closeRequest();
        break;
    case 3:
        session_.NextSpeed();
        break;
    case 4:
        ShowSeePays();
        break;
    case 5:
        BetOne();
        break;
    case 6:
        MaxBet();
        break;
    case 7:
        DealOrDraw();
        break;
    default:
        break;
    }
}

void GameController::PntBoxPayoffBtnsMouseDown(bool leftButton, int x, int y) {
    if (!leftButton || !keysAccepted() || page_ != GamePage::PayTable) {
        return;
    }
    BusyCommand command(*this);
    switch (session_.PayoffButtonAt(x, y)) {
    case 3:
        PayBetDown();
        break;
    case 4:
        PayBetUp();
        break;
    case 6:
        // The button is pressed and the blink phase set back to 0 before the game page appears, so
        // the page starts from the first phase.
        session_.PressPayoffButton(kReturnSlot);
        blinkPhase_ = 0;
        showGamePage();
        break;
    default:
        break;
    }
}

int GameController::cardAt(int x, int y) const {
    // Only hand 0, the bottom row, takes clicks. Its cards are 95 pixels wide and 102 apart, so x
    // = 210, y = 400 hits position 2 (204 to 298), while x = 97 falls in the gap after position 0
    // and gives -1.
    const std::array<SlotRect, kHandSize> cards = standardCardRects(0);
    for (int k = 0; k < kHandSize; ++k) {
        if (cards[k].contains(x, y)) {
            return k;
        }
    }
    return -1;
}

void GameController::PntBoxCardsMouseDown(bool leftButton, int x, int y) {
    // Holds change only while the player is holding and no command is under
    // way (the draw keeps the hold phase until its first card turns).
    if (!leftButton || !holdPhase_ || mistakePanelShown_ || closing_ || running_ > 0) {
        return;
    }
    const int k = cardAt(x, y);
    if (k >= 0) {
        ToggleHold(k);
        // Remembered so that the mouse moves following this press, still over the same card, don't
        // flip the hold straight back.
        lastToggled_ = k;
    }
}

// Dragging with the left button down toggles each card the mouse enters, and the result tells the
// caller which cursor to show. Outside the hold phase it is the default one.
CardCursor GameController::PntBoxCardsMouseMove(bool leftButtonHeld, int x, int y) {
    if (!holdPhase_) {
        return CardCursor::Default;
    }
    const int k = cardAt(x, y);
    if (leftButtonHeld && k >= 0) {
        // A card toggles once on entry, not on each move inside it. Going from card 0 into the gap
        // and back leaves it alone, but going from 0 to 1 and back to 0 toggles 0 again, since
        // lastToggled_ has become 1 in between.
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
        // The size before the push is this entry's index, so `checked` counts from 0: with 2, the
        // third item gets the mark.
        entry.checked = group.size() == checked;
        group.push_back(entry);
    }
    return group;
}

} // namespace

std::vector<PopupEntry> GameController::PopMenuPopup() const {
    // Items that would disturb a hand in play are enabled only once the round is over.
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
            entry.enabled = handAnalysisAvailable();
            break;
        case PopupItem::Sound:
            entry.checked = session_.Sound;
            break;
        case PopupItem::FastCredits:
            entry.checked = session_.FastCredits;
            break;
        case PopupItem::PlayingModes:
            // The index follows the order of the list: 0 for AutoHold, 1 for ShowMistakes, 2 for
            // Normal, which means neither flag is set. Reordering the items means changing these
            // numbers too.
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
            entry.enabled = over && trainer_ != nullptr && trainer_->drillCardCount() > 0;
            break;
        case PopupItem::AltPayTable:
            entry.enabled = over;
            // The caption depends on the pay table in use: entry 1 while the alternative table is
            // on, entry 0 otherwise.
            entry.caption = parameters_.altPayTableCaptions[record_.altPayTable ? 1 : 0];
            break;
        case PopupItem::Close:
            entry.enabled = over;
            break;
        default:
            break;
        }
        menu.push_back(std::move(entry));
    }
    return menu;
}

void GameController::PopMenuItemClick(PopupItem item) {
    if (!opened_ || closing_) {
        return;
    }
    // This command counts in running_ from here on, so `running_ == 1` below means that no other
    // command is under way beneath it.
    CommandScope scope(*this);
    const bool over = roundState_ == RoundState::GameOver;
    switch (item) {
    case PopupItem::InsertBills:
        InsertBillsClick();
        break;
    case PopupItem::StrategyTable:
        if (parameters_.strategyTableClicks) {
            session_.PlayEffect(effect::Action);
        }
        view_.showStrategyTable(parameters_.strategyGame, record_.altPayTable);
        break;
    case PopupItem::HandAnalysis:
        if (handAnalysisAvailable()) {
            session_.PlayEffect(effect::Action);
            // The held cards go into a copy, so dealtRound_ stays as it was dealt and a later
            // analysis can take the holds of that moment.
            HandAnalysisRequest request = *dealtRound_;
            request.playerHeld = record_.held.bits();
            view_.showHandAnalysis(request);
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
        session_.FastCredits = !session_.FastCredits;
        break;
    case PopupItem::Sound:
        // The order decides which setting is in force when the click is played. When sound is
        // being turned off, the first branch plays it with Sound still true, the second with Sound
        // already false.
        if (parameters_.soundClickBeforeSwitch) {
            session_.PlayEffect(effect::Action);
            session_.Sound = !session_.Sound;
        } else {
            session_.Sound = !session_.Sound;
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
            toggleAltPayTable();
        }
        break;
    case PopupItem::BackgroundColor:
        if (running_ == 1) {
            session_.PlayEffect(effect::Action);
            if (view_.chooseBackgroundColour()) {
                session_.Pause().processPendingEvents();
                const RoundState saved = roundState_;
                // The state is set directly, not through SetRoundState(), because this is no real
                // step of the round. It lasts only while the card area is cleared and is restored
                // before the images are composed and the cards painted.
                roundState_ = RoundState::Recolouring;
                view_.clearCardArea();
                roundState_ = saved;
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
            closeRequest();
        }
        break;
    case PopupItem::AdvisorStrategyTable:
    case PopupItem::AdvisorPerfectPlay:
        // Both radio items share one handler; true selects perfect play, false the strategy table.
        chooseAdvisor(item == PopupItem::AdvisorPerfectPlay);
        break;
    case PopupItem::SessionReport:
        if (trainer_ != nullptr) {
            trainer_->openSessionReport();
        }
        break;
    case PopupItem::DrillMistakes:
        break;
    // A separator and the two submenu parents carry no command of their own.
    case PopupItem::Separator:
    case PopupItem::PlayingModes:
    case PopupItem::Advisor:
        break;
    }
}

bool GameController::handAnalysisAvailable() const {
    // A round must have been dealt, and its state must be Dealt or GameOver; during the draw the
    // answer is false.
    return dealtRound_.has_value() &&
           (roundState_ == RoundState::Dealt || roundState_ == RoundState::GameOver);
}

void GameController::toggleAltPayTable() {
    session_.PlayEffect(effect::Action);
    // The flag changes first, because the steps after it work from the record: the pay table is
    // applied, then the pay page and the panels are shown anew.
    record_.altPayTable = !record_.altPayTable;
    record_.applyAltPayTable();
    showPayPage();
    updatePayPanels();
    const QString& marker = parameters_.orBetterShadowCaptions[record_.altPayTable ? 1 : 0];
    // An empty caption leaves the present one standing.
    if (!marker.isEmpty()) {
        view_.setOrBetterShadowCaption(marker);
    }
}

} // namespace vexley
