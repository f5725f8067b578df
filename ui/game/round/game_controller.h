#pragma once

// The round of the three-hand game screen: its state machine, the bets, the
// input of keys, strips, cards and the right-button menu, and the play modes
// with the mistake check. It owns the game session record and tells the
// screen what to show through GameView; time and sound go through the
// session's pause service and sound sink, so a whole round runs without a
// display.
//
// Naming: the public commands and queries are PascalCase, the private steps
// camelCase.

#include "engine/poker_session.h"
#include "strategy/round_value.h"
#include "strategy/trainer_link.h"
#include "ui/game/round/card_source.h"
#include "ui/game/round/drill_runner.h"
#include "ui/game/round/game_keys.h"
#include "ui/game/round/game_parameters.h"
#include "ui/game/round/game_view.h"
#include "ui/game/round/hold_mistake.h"
#include "ui/game/round/popup_menu.h"
#include "ui/game/round/strategy_lists.h"

#include <Qt>

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

namespace vexley {

class TCorvishSession;
class Profile;
enum class MainStripAnswer; // round_internals.h

enum class RoundState {
    Betting = 0,     // a new game: cards dealt face down, credits being bet
    Restoring = 1,   // while the screen opens and shows the last game
    Dealt = 2,       // hand 0 face up (or being turned); holds are made
    Drawing = 3,     // replacements drawn, hands paid, the win counted
    GameOver = 4,    // the finished round stays on screen
    Recolouring = 5, // while the background colour changes
};

// The messages of the info area.
enum class InfoMessage {
    WonCredits,    // the won-credits picture
    InsertCredits, // "Insert Credits" in red
    PlayRange,     // "Play 1 - <maximum> Credits" in yellow
    Blank,         // an empty yellow line
};

// The DEAL button (and Return to Game on the pay-table page) blinks in three
// timer steps: shown, shown, blank.
enum class BlinkStep : std::int32_t { Shown = 0, StillShown = 1, Blank = 2 };

class GameController {
  public:
    // `settings` is the settings file the game's last round lives in (the
    // session's own, TCorvishSession::Settings(), in the game); the
    // session, settings and view must outlive the controller. `cards`
    // defaults to the shuffled decks.
    GameController(TCorvishSession& session, Profile& settings, GameView& view,
                   const GameParameters& parameters, std::unique_ptr<CardSource> cards = nullptr);
    // A round not yet drawn is void: its bet goes back to the bank, and the
    // last round stays the one last finished (each finished round is
    // written when it ends). Puts back the strip entries the screen
    // changed; the record then writes its pay-table flag.
    ~GameController();
    GameController(const GameController&) = delete;
    GameController& operator=(const GameController&) = delete;

    // Opens the screen: binds the meters and strips, selects the game and
    // shows its last round as a finished one (crediting nothing).
    void Open();

    // --- The round ------------------------------------------------------
    void DealOrDraw();
    void BetOne();
    void MaxBet();
    void RepeatBetAndDeal();
    void ToggleHold(int position);
    void ShowInfo(InfoMessage message);
    void InsertBillsClick();
    void TimerTick();
    // Repaints the card area for the state (no sound, no pause).
    void PaintCards();

    // --- Pay-table page ---------------------------------------------------
    void ShowSeePays();
    void PayBetUp();
    void PayBetDown();

    // --- Input --------------------------------------------------------------
    // A key pressed on the screen (Qt::Key codes, as the menu screen's):
    // the right-button menu's shortcuts first (the modifiers count), then
    // the game's keys, which take no CONTROL or ALT.
    void KeyDown(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    // Escape is a key of the round now: it answers the mistake panel's
    // Cancel or leaves the pay-table page. Otherwise it is the count-up's,
    // which the screen lets it go on to.
    bool TakesEscape() const;
    // Mouse buttons down on the main strip, the pay-table strip and the card
    // area, and the mouse moving over the card area (x, y in the box).
    void ClickMainStrip(bool leftButton, int x, int y);
    void ClickPayStrip(bool leftButton, int x, int y);
    void ClickCard(bool leftButton, int x, int y);
    CardCursor MoveOverCards(bool leftButtonHeld, int x, int y);
    // The menu as it pops up now, and a chosen item (also by shortcut).
    std::vector<PopupEntry> PopupMenu() const;
    void ChoosePopupItem(PopupItem item);
    // The screen asks before it closes for any reason; false keeps it open.
    bool CloseQuery();

    // --- Play modes and the mistake panel ---------------------------------
    void AutoHoldClick();
    void ShowMistakesClick();
    void NormalClick();
    // Draws when the holds match the advice; otherwise opens the mistake
    // panel and answers true.
    bool CheckHoldMistake();
    void ContinueClick();               // Continue: draws with the player's holds
    void CancelClick();                 // Cancel (also ESC): back to holding
    void PanelButtonDown();             // a mouse button down on Continue or Cancel
    void ContinueKeyPress();            // a key typed on Continue
    void ErrorSoundClick(bool checked); // the Error Sound box

    // The pay-table switch between the game's two named tables; it also
    // leaves a table of the player's own.
    void ToggleAltPayTable();
    // The Pay Table dialog: OK plays the table chosen there and saves it.
    void ChoosePayTable();

    // --- The trainer --------------------------------------------------------
    // Records every finished round and opens the trainer's windows; without
    // one the trainer's menu items are disabled. Must outlive the controller.
    void SetTrainer(TrainerLink* trainer) { trainer_ = trainer; }

    // --- Derived strategy lists ----------------------------------------------
    // Where the "Strategy Table" advisor finds the list of a game without a
    // hand-made one, or of a player's own table; set before Open(), must
    // outlive the controller. Without it those rounds follow perfect play.
    void SetStrategyLists(StrategyLists* lists) { strategyLists_ = lists; }

    // --- The mistake drill ----------------------------------------------------
    // Deals this game's drill cards again, one at a time, as practice rounds:
    // nothing is bet, won, counted or recorded, and the player holds alone.
    // Starts at game over when the trainer has cards for this game.
    void StartDrill();
    // Back to normal play at game over, with the round the drill interrupted
    // on the table again and the bank as it was.
    void LeaveDrill();
    bool Drilling() const { return drill_.running(); }
    std::size_t DrillCardsLeft() const { return drill_.cardsLeft(); }

    // --- What the round holds ---------------------------------------------
    RoundState State() const { return roundState_; }
    std::int32_t CurrentBet() const { return currentBet_; }
    std::int32_t RepeatBet() const { return repeatBet_; }
    std::int32_t ShownBet() const { return shownBet_; }
    std::int32_t DealtCategory() const { return dealtCategory_; }
    bool HoldPhase() const { return holdPhase_; }
    bool Busy() const { return busy_; }
    bool ImagesStale() const { return imagesStale_; }
    std::int32_t BlinkPhase() const { return static_cast<std::int32_t>(blinkPhase_); }
    std::int32_t PayPageCoins() const { return payPageCoins_; }
    std::int32_t LastToggled() const { return lastToggled_; }
    GamePage Page() const { return page_; }
    bool MistakePanelShown() const { return mistakePanelShown_; }
    bool WinPictureShown() const { return winPictureShown_; }
    bool PopupEnabled() const { return popupEnabled_; }
    // The Hand Analysis can be asked for: a round was dealt on this screen
    // and its cards are up for holding or the round is over.
    bool HandAnalysisAvailable() const;
    // A command that may wait is running.
    bool CommandRunning() const { return running_ > 0; }
    const pokerSession& Record() const { return record_; }
    const GameParameters& Parameters() const { return parameters_; }
    const DealtHandAdvice& LastAdvice() const { return mistakeCheck_.lastAdvice(); }

  private:
    class CommandScope;
    class BusyCommand;

    // The only writer of the round state: sets it and runs the steps of
    // entering it. Back from Recolouring the round goes on where it was.
    void SetRoundState(RoundState state);

    void enterBetting();
    void enterRestoring();
    void enterDealt();
    void enterDrawing();
    void keepDealtRound();
    // Clears the last round off the table before a deal: GAME OVER, the win
    // picture, the hands' win captions (with their wins), the info line and
    // the holds. A new bet after a won round leaves the info line as the win
    // left it; a drill card hides every win caption and blanks the info line.
    void clearTable(bool drillCard);

    void animationPause();
    void flipHold(int position);
    void applyAutoHold();
    void paintHandBacks(int hand);
    void paintOval(int hand);
    int ovalImage(int hand) const;
    void updatePayPanels();
    void showPayPage();
    void payTableChanged();
    void clearHolds();
    void showBetNumber();
    void showPlayModeCaption();
    void setPopup(bool enabled);
    void setCursorHidden(bool hidden);
    void returnToGamePage();
    // The Hand Analysis of the round dealt last, with the player's holds.
    void showDealtHandAnalysis();
    void showGamePage();
    void closeRequest();
    void startDraw(bool pressDraw);
    void settleRound(std::int32_t win);
    unsigned advisedHoldBits();
    // The advisor's hold follows perfect play: chosen so, or the round has
    // no strategy list (its derived list was not ready at the deal).
    bool perfectPlayAdvises() const;
    // The dealt hand's advice: the round's strategy list's, or perfect
    // play's without one. Kept as the mistake check's last advice.
    const DealtHandAdvice& advisorAdvice();
    // The list the "Strategy Table" advisor follows under a pay table: the
    // hand-made list of a named table, else the derived list when it is
    // ready (asking for it starts its work). Perfect Play asks for none.
    AdvisorList advisorListFor(bool altPayTable, const std::optional<CustomPays>& custom);
    // Starts work on the list of the table in force ahead of the deal.
    void prepareAdvisorList();
    std::optional<RoundRecord> finishedRecord();
    void drawReplacements();
    void offerNextRound();
    void dealDrillCard();
    void drawDrillRound();
    // Puts the round the drill interrupted back on the table and ends the
    // drill; true when that round's win showed with the WIN picture.
    bool putBackInterruptedRound();
    int cardAt(int x, int y) const;
    bool keysAccepted() const;
    void runKeyCommand(const KeyAction& action);
    void runStripAnswer(MainStripAnswer answer);
    std::int32_t animationDelay() const;

    TCorvishSession& session_;
    Profile& settings_;
    GameView& view_;
    const GameParameters& parameters_;
    pokerSession record_;
    std::unique_ptr<CardSource> cards_;

    RoundState roundState_ = RoundState::Restoring;
    std::int32_t currentBet_ = 0;
    std::int32_t repeatBet_ = 0;
    std::int32_t shownBet_ = 0;
    std::int32_t dealtCategory_ = 0;
    bool holdPhase_ = false;
    bool busy_ = false;
    bool imagesStale_ = true;
    BlinkStep blinkPhase_ = BlinkStep::Shown;
    std::int32_t payPageCoins_ = 1;
    std::int32_t lastToggled_ = -1;

    GamePage page_ = GamePage::Game;
    bool mistakePanelShown_ = false;
    bool winPictureShown_ = false;
    bool popupEnabled_ = true;
    bool opened_ = false;
    bool closing_ = false;
    int running_ = 0;      // commands in progress (a wait lets others in)
    int dealRevealed_ = 0; // hand 0's cards turned so far by the deal
    HoldMistakeCheck mistakeCheck_;
    AdvisorList roundList_; // the list of the round dealt last, taken at the deal
    StrategyLists* strategyLists_ = nullptr;
    // The dealt hand, the bets, the pay table and the advice of the round
    // last dealt on this screen, for the Hand Analysis.
    std::optional<HandAnalysisRequest> dealtRound_;

    TrainerLink* trainer_ = nullptr;
    std::array<Card, kHandSize> dealtCards_{};
    std::optional<RoundValuation> dealtValue_; // the dealt hand for the round as bet

    // The drill while it runs, and the normal round it interrupted.
    DrillRunner drill_;
};

} // namespace vexley
