/*
 * Runs the rounds of a three-hand draw poker screen, from the first bet through deal, holds and
 * draw to the payout. SetRoundState is the centre: it stores the state and runs that state's entry
 * code to its end, animation waits included, so a single key press can carry a round from Betting
 * into Dealt before the call returns. Credits, meters, button pages and play modes live in the
 * session, hands and pay table in record_, and drawing goes through the view. Since events can
 * arrive during a wait, the commands lean on shared flags: running_ counts nested commands, busy_
 * shuts out keys and button strips, holdPhase_ opens the cards for holding, and closing_ ends
 * input. Open must run first, and leaving needs a finished round with no command in progress.
 */
#include "ui/game/game_controller.h"

#include "engine/profile.h"
#include "engine/statistics.h"
#include "session/corvish_session.h"
#include "ui/game/bet_split.h"

#include <algorithm>

namespace vexley {

namespace {

const QColor kRed(255, 0, 0);
const QColor kYellow(255, 255, 0);

// Pages of the button table the round uses and the slots it rewrites.
constexpr int kAllInactivePage = 0;
constexpr int kPayPage = kPayoffPage;
constexpr int kShortOfCreditsPage = 6;
constexpr int kBettingPage = 7;
constexpr int kHoldingPage = 8;
constexpr int kHelpSlot = 0;
constexpr int kGamesSlot = 1;
constexpr int kBetDownSlot = 2;
constexpr int kBetUpSlot = 3;
// Slots 3 and 5 each carry two names because the pay-table page and the game page use the same
// positions for different buttons. Slot 3 raises the coin count on the pay page and opens the pay
// table from the game page.
constexpr int kSeePaysSlot = 3;
constexpr int kBetOneSlot = 4;
constexpr int kMaxBetSlot = 5;
constexpr int kReturnSlot = 5;

// The length is passed on because a string_view need not end in a null character.
QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

HandWinDisplay winDisplayOf(const Hand& hand) {
    const WinCaption caption = winCaption(hand.category);
    HandWinDisplay display;
    display.category = hand.category;
    display.win = hand.win;
    display.lineCount = caption.lineCount;
    // At most two lines are copied, whatever lineCount says, which keeps the index within the two
    // caption lines used here.
    for (int i = 0; i < caption.lineCount && i < 2; ++i) {
        display.lines[static_cast<std::size_t>(i)] =
            fromView(caption.lines[static_cast<std::size_t>(i)]);
    }
    return display;
}

} // namespace

// Counts the commands in progress, so that a command that waits can tell
// whether it was entered from inside another one's wait.
class GameController::CommandScope {
  public:
    // Counting starts at 1 for an outermost command. A key press that calls DealOrDraw, which
    // calls RepeatBetAndDeal, brings running_ to 3, and it falls back to 0 as the calls return.
    explicit CommandScope(GameController& controller) : controller_(controller) {
        ++controller_.running_;
    }
    ~CommandScope() { --controller_.running_; }
    // A copy would lower the count a second time without having raised it, so copying is ruled
    // out.
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

  private:
    GameController& controller_;
};

// The session and the view are held by reference and must outlive the controller, whose destructor
// still uses both. A null card source is replaced by a DeckCardSource, so cards_ is set from here
// on.
GameController::GameController(TCorvishSession& session, Profile& settings, GameView& view,
                               const GameParameters& parameters, std::unique_ptr<CardSource> cards)
    : session_(session), view_(view), parameters_(parameters), record_(settings),
      cards_(cards ? std::move(cards) : std::make_unique<DeckCardSource>()) {
    // Write errors that the record reports through this handler end as a message in the view and
    // do not interrupt the round.
    record_.setWriteErrorHandler([this](const ProfileWriteError& error) {
        view_.showError(QString::fromStdString(error.what()));
    });
}

// Undoes what Open did to the shared session: the pay page gets its Help button back, the MaxBet
// slot goes dark and the box pointers are cleared, so the session does not keep pointers to this
// screen's boxes. A controller that was never opened changed none of this and leaves at once.
GameController::~GameController() {
    if (!opened_) {
        return;
    }
    saveLastRound();
    session_.ButtonPages[kPayPage][kHelpSlot] = button::Help;
    session_.ButtonPages[kBettingPage][kMaxBetSlot] = button::Inactive;
    session_.AttachBoxes(nullptr, nullptr, nullptr, nullptr);
}

// currentBet_ is 0 after a restore and stays so until a new bet, so opening and closing the screen
// without playing does not write a round. After a finished draw it still holds that round's bet.
void GameController::saveLastRound() {
    if (currentBet_ <= 0) {
        return;
    }
    // This runs from the destructor, where an escaping exception would terminate the program, so a
    // write error is turned into a message here.
    try {
        record_.saveLastRound(currentBet_);
    } catch (const ProfileWriteError& error) {
        view_.showError(QString::fromStdString(error.what()));
    }
}

// --- Opening ---------------------------------------------------------------

void GameController::Open() {
    // A second call does nothing, which keeps a round in progress from being reset.
    if (opened_) {
        return;
    }
    opened_ = true;
    const GameBoxes boxes = view_.boxes();
    session_.AttachBoxes(boxes.credit, boxes.win, boxes.buttons, boxes.payoff);

    handDealt_ = false;
    // Makes the first PaintCards in GameOver compose the images before it paints with them.
    imagesStale_ = true;
    session_.ButtonPages[kPayPage][kHelpSlot] = button::Inactive;
    session_.ButtonPages[kPayPage][kBetDownSlot] = button::Inactive;
    session_.ButtonPages[kPayPage][kBetUpSlot] = button::BetUp;
    payPageCoins_ = 1;
    blinkPhase_ = 0;

    // The game is selected before its last round is restored at the end of this method. The slot
    // layout must also be in place by then, because cardAt later tests clicks against the card
    // rectangles of hand 0.
    record_.selectGame(parameters_.gameId);
    for (int h = 0; h < kHandCount; ++h) {
        layoutSlots(record_.hands[h], standardCardRects(h));
    }
    record_.held.clear();
    for (Hand& hand : record_.hands) {
        hand.active = false;
    }
    view_.hidePayFigures();
    holdPhase_ = false;
    busy_ = false;
    showPlayModeCaption();
    session_.PaintCreditMeter();
    SetRoundState(RoundState::Restoring);
}

// --- States ------------------------------------------------------------------

void GameController::SetRoundState(RoundState state) {
    // Stored before the entry code runs, because paintOval, PaintCards and updatePayPanels all
    // choose what to show from roundState_. GameOver has no entry code; enterRestoring and
    // enterDrawing set it directly once their work is done.
    roundState_ = state;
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

// Clears the previous round and deals the next one face down. Its callers enter only from
// GameOver, so countRound runs once per round however many times BetOne is pressed. They must set
// the new bet after this call, since currentBet_ is zeroed here.
void GameController::enterBetting() {
    countRound(session_.Stats, parameters_.gameId);
    handDealt_ = false;
    view_.showGameOver(false);

    // After a win the picture and the captions of the hands have to go and the stored wins are
    // reset. Without a win there is none of that to remove, and only the info message is blanked.
    if (winPictureShown_) {
        view_.showWinPicture(false);
        winPictureShown_ = false;
        for (int h = 0; h < kHandCount; ++h) {
            view_.hideHandWin(h);
            record_.hands[h].win = 0;
        }
    } else {
        ShowInfo(5);
    }
    record_.held.clear();
    for (int k = 0; k < kHandSize; ++k) {
        view_.showHeld(k, false);
    }
    currentBet_ = 0;
    session_.WinMeter = 0;

    // The cards are fixed here, before the size of the bet is known. PaintCards shows only backs
    // in Betting, and the faces first appear in enterDealt.
    cards_->deal(record_.hands);

    auto& page = session_.ButtonPages[kBettingPage];
    page[kDealSlot] = button::Deal;
    showBetNumber();
    // The bet that opens the round has not been taken from Credits yet, so these two slots reflect
    // the balance before it. BetOne darkens both again if its bet uses up the last credit.
    page[kBetOneSlot] = session_.Credits > 0 ? button::BetOne : button::Inactive;
    page[kMaxBetSlot] = session_.Credits >= session_.MaximumBet ? button::MaxBet : button::Inactive;
    session_.ShowButtonPage(kBettingPage);

    PaintCards();
}

// Shows the stored last round as if it had just ended and leaves the controller in GameOver, ready
// for a first bet. The alternative pay table is applied before the hands are paid, so the wins
// shown follow the table in force.
void GameController::enterRestoring() {
    currentBet_ = record_.restoreLastRound();
    record_.applyAltPayTable();
    showPayPage();

    session_.WinMeter = 0;
    for (int h = 0; h < kHandCount; ++h) {
        record_.payHand(h);
        const Hand& hand = record_.hands[h];
        if (hand.category > 0) {
            view_.showHandWin(h, winDisplayOf(hand));
        }
        session_.WinMeter += hand.win;
    }
    session_.DealReady = false;

    if (session_.WinMeter <= 0) {
        ShowInfo(session_.Credits != 0 ? 4 : 1);
    } else {
        // The restored win is only painted on the meter. It does not go through CountUpWin as in
        // enterDrawing, so reopening the screen does not count the same win again.
        ShowInfo(0);
        view_.showWinPicture(true);
        winPictureShown_ = true;
        session_.PaintWinMeter();
    }

    // The restored bet moves to shownBet_ because currentBet_ must return to 0 for the next round.
    // With a stored bet of 5, the pay panels keep showing the figures for 5 while currentBet_ is
    // already 0.
    shownBet_ = currentBet_;
    updatePayPanels();
    currentBet_ = 0;

    auto& page = session_.ButtonPages[kBettingPage];
    page[kDealSlot] = button::Inactive;
    if (session_.Credits <= 0) {
        page[kBetOneSlot] = button::Inactive;
        page[kMaxBetSlot] = button::Inactive;
    } else {
        page[kBetOneSlot] = button::BetOne;
        page[kMaxBetSlot] =
            session_.Credits >= session_.MaximumBet ? button::MaxBet : button::Inactive;
    }
    session_.ShowButtonPage(kBettingPage);

    // Must come before PaintCards, which paints nothing while the state is Restoring.
    roundState_ = RoundState::GameOver;
    PaintCards();
}

// Turns over hand 0, then opens the hold phase. holdPhase_ stays false while the cards turn, so
// clicks cannot change holds yet, and handDealt_ is set only near the end, so a DealOrDraw
// arriving during the waits finds neither of its branches open.
void GameController::enterDealt() {
    setCursorHidden(true);
    // Stops TimerTick from blinking the Deal button and bringing the betting page back over the
    // inactive one.
    session_.DealReady = false;
    session_.Pause().processPendingEvents();
    session_.ShowButtonPage(kAllInactivePage);

    // The deal: hand 0's cards turn over one by one.
    dealRevealed_ = 0;
    animationPause();
    for (int j = 0; j < kHandSize; ++j) {
        view_.paintCardFace(0, j, record_.hands[0].slots[j].card);
        // Raised after each card is painted, so that a repaint during a wait shows the same cards:
        // with dealRevealed_ at 2, cards 0 and 1 are faces and cards 2 and up are backs.
        dealRevealed_ = j + 1;
        if (j == kHandSize - 1) {
            paintOval(0);
        }
        session_.PlayEffect(effect::Action);
        animationPause();
    }
    holdPhase_ = true;
    session_.ButtonPages[kHoldingPage][kDealSlot] = button::Draw;
    session_.ShowButtonPage(kHoldingPage);

    // The dealt hand is evaluated before applyAutoHold, whose advice is worked out from
    // record_.dealtAnalysis.
    dealtCategory_ = record_.evaluateDealtHand();
    if (session_.AutoHold) {
        applyAutoHold();
    }
    if (dealtCategory_ > 0) {
        session_.PlayEffect(effect::DealtWin);
        // With Show Mistakes on, the possible win is not named. enterDrawing tests the same flag
        // before clearing the text.
        if (!session_.ShowMistakes) {
            view_.showPossible(fromView(possibleWinName(parameters_.gameId, dealtCategory_)));
        }
    }

    showBetNumber();
    handDealt_ = true;
    setCursorHidden(false);
    setPopup(true);
}

// Carries out the draw, pays it and ends in GameOver. The popup menu is off and DealReady is false
// for the whole animation, so neither the menu nor the timer changes the round or the buttons in
// between.
void GameController::enterDrawing() {
    if (!session_.ShowMistakes) {
        view_.clearPossible();
        session_.Pause().processPendingEvents();
    }
    setPopup(false);
    session_.DealReady = false;
    setCursorHidden(true);
    session_.ShowButtonPage(kAllInactivePage);

    // The draw: every unheld card of hand 0 turns face down, then each
    // betting hand replaces its unheld cards one by one.
    for (int j = 0; j < kHandSize; ++j) {
        if (!record_.held.isHeld(j)) {
            view_.paintCardBack(0, j, CardBack::Picture);
        }
    }
    // Cleared only after the unheld cards of hand 0 have been turned down. Until then PaintCards
    // and ovalImage treat the hands as held cards among backs; from here they treat the betting
    // hands as faces.
    holdPhase_ = false;
    animationPause();
    for (int h = 0; h < kHandCount; ++h) {
        Hand& hand = record_.hands[h];
        if (!hand.active) {
            continue;
        }
        for (int j = 0; j < kHandSize; ++j) {
            // Tested before the held check, so the oval changes to its face image even when the
            // last card is held and no new card is painted there.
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
    // repeatBet_ is what a press of Deal in GameOver plays again, and shownBet_ is what the pay
    // panels show once the round is over.
    repeatBet_ = currentBet_;
    shownBet_ = currentBet_;

    // Pay every hand, count it, and count the total win into the bank.
    std::int32_t total = 0;
    bool anyWin = false;
    // Inactive hands are paid and counted as well; unlike the drawing loop above, this one has no
    // check of the active flag.
    for (int h = 0; h < kHandCount; ++h) {
        record_.payHand(h);
        const Hand& hand = record_.hands[h];
        countHand(session_.Stats, parameters_.gameId, hand);
        if (hand.category > 0) {
            view_.showHandWin(h, winDisplayOf(hand));
            total += hand.win;
            anyWin = true;
        }
    }
    if (anyWin) {
        view_.showWinPicture(true);
        winPictureShown_ = true;
        session_.CountUpWin(total);
    }

    roundState_ = RoundState::GameOver;
    session_.ButtonPages[kBettingPage][kGamesSlot] = button::Games;
    // Compared after the win has been counted up, so a win can pay for the repeat. currentBet_
    // still holds the finished bet: after a bet of 9, a balance of 8 leads to the short-of-credits
    // page, where Deal does not blink because DealReady stays false.
    if (session_.Credits >= currentBet_) {
        auto& page = session_.ButtonPages[kBettingPage];
        page[kBetOneSlot] = button::BetOne;
        page[kMaxBetSlot] =
            session_.Credits >= session_.MaximumBet ? button::MaxBet : button::Inactive;
        page[kDealSlot] = button::Deal;
        session_.ShowButtonPage(kBettingPage);
        blinkPhase_ = 0;
        session_.DealReady = true;
    } else {
        session_.ButtonPages[kShortOfCreditsPage][kBetOneSlot] =
            session_.Credits > 0 ? button::BetOne : button::Inactive;
        session_.ShowButtonPage(kShortOfCreditsPage);
    }
    if (session_.WinMeter < 1) {
        ShowInfo(session_.Credits >= 1 ? 4 : 1);
    }
    view_.showGameOver(true);
    setCursorHidden(false);
    setPopup(true);
}

// --- Round commands ----------------------------------------------------------

void GameController::DealOrDraw() {
    CommandScope scope(*this);
    if (roundState_ == RoundState::Drawing || mistakePanelShown_) {
        return; // the draw is already under way, or waits for the panel's answer
    }
    if (handDealt_) {
        if (holdPhase_) {
            if (session_.ShowMistakes) {
                checkHoldMistake();
            } else {
                startDraw(true);
            }
        } else if (repeatBet_ > 0 && session_.Credits >= repeatBet_) {
            RepeatBetAndDeal();
        }
    } else if (currentBet_ > 0 && roundState_ == RoundState::Betting) {
        setPopup(false);
        session_.PressButton(kDealSlot);
        SetRoundState(RoundState::Dealt);
    }
    session_.Pause().processPendingEvents();
}

// SetRoundState returns when the whole draw has been played and paid, so code after a call to this
// method already sees GameOver.
void GameController::startDraw(bool pressDraw) {
    if (pressDraw) {
        session_.PressButton(kDealSlot);
    }
    SetRoundState(RoundState::Drawing);
}

// Plays the last bet again. The hands keep their bets and active flags from the previous round,
// which is why no split is made here as in BetOne and MaxBet.
void GameController::RepeatBetAndDeal() {
    CommandScope scope(*this);
    if (roundState_ != RoundState::GameOver || repeatBet_ <= 0 || session_.Credits < repeatBet_) {
        return;
    }
    setPopup(false);
    session_.DealReady = false;
    session_.PressButton(kDealSlot);
    setCursorHidden(true);
    session_.ShowButtonPage(kAllInactivePage);

    SetRoundState(RoundState::Betting);

    // The bet is set after Betting has been entered, because enterBetting zeroes currentBet_.
    // updatePayPanels and the later payout rely on the value set here.
    session_.Credits -= repeatBet_;
    currentBet_ = repeatBet_;
    showBetNumber();
    session_.PaintCreditMeter();
    updatePayPanels();
    session_.Pause().processPendingEvents();

    SetRoundState(RoundState::Dealt);
}

// Adds one press worth of credits: 1 in the one-per-hand mode, otherwise 3. The first press after
// GameOver also opens the new round, and the press that reaches MaximumBet deals at once. With 2
// credits in the 3-credit mode nothing happens.
void GameController::BetOne() {
    CommandScope scope(*this);
    const std::int32_t increment = session_.Bet1PerHand ? 1 : 3;
    if (page_ != GamePage::Game ||
        (roundState_ != RoundState::GameOver && roundState_ != RoundState::Betting) ||
        session_.Credits < increment) {
        return;
    }
    // A bet never goes past the maximum (it deals on reaching it).
    if (roundState_ == RoundState::Betting && currentBet_ + increment > session_.MaximumBet) {
        return;
    }
    session_.PressButton(kBetOneSlot);
    ShowInfo(5);

    Hands& hands = record_.hands;
    if (roundState_ == RoundState::GameOver) {
        // Set before entering Betting, whose PaintCards picks picture backs for active hands and
        // plain backs for the others. In the one-per-hand mode only hand 0 starts active; the
        // other two join through activate below.
        hands[0].active = true;
        hands[1].active = !session_.Bet1PerHand;
        hands[2].active = !session_.Bet1PerHand;
        session_.ButtonPages[kBettingPage][kGamesSlot] = button::Inactive;
        // TimerTick advances the phase before using it, so 2 becomes 0 on the next tick and the
        // Deal button starts lit. It then stays lit for two ticks and goes dark for one.
        blinkPhase_ = 2;
        session_.DealReady = true;
        SetRoundState(RoundState::Betting);
    }

    currentBet_ += increment;
    session_.Credits -= increment;
    session_.PaintCreditMeter();

    // The hands' bets come from the split of the new total, so currentBet_ must be raised first.
    const BetSplit& split = betSplit(currentBet_);
    for (int h = 0; h < kHandCount; ++h) {
        hands[h].bet = split.handBets[static_cast<std::size_t>(h)];
    }
    showBetNumber();
    updatePayPanels();

    // Hands the bet has just reached show the picture back.
    auto activate = [&](int h) {
        if (!hands[h].active) {
            hands[h].active = true;
            paintHandBacks(h);
        }
    };
    // In the one-per-hand mode a total of 2 brings in hand 1 and a total of 3 brings in hand 2.
    // Otherwise the first press already makes 3 and both were activated above, and activate leaves
    // an active hand alone, so its backs are not painted twice.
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

    if (currentBet_ == session_.MaximumBet) {
        setPopup(false);
        SetRoundState(RoundState::Dealt);
    }
    if (session_.Credits <= 0) {
        session_.ButtonPages[kBettingPage][kBetOneSlot] = button::Inactive;
        session_.ButtonPages[kBettingPage][kMaxBetSlot] = button::Inactive;
        session_.ShowButtonPage(-1);
    }
}

// Raises the bet to the maximum and deals, either from a finished round or on top of a bet already
// begun. On any other state or too few credits it returns without touching the round.
void GameController::MaxBet() {
    CommandScope scope(*this);
    if (page_ != GamePage::Game) {
        return;
    }
    const std::int32_t maximum = session_.MaximumBet;
    if (maximum <= 0) {
        return;
    }
    if (roundState_ == RoundState::GameOver && session_.Credits >= maximum) {
        setPopup(false);
        session_.DealReady = false;
        session_.PressButton(kMaxBetSlot);
        setCursorHidden(true);
        session_.ShowButtonPage(kAllInactivePage);
        SetRoundState(RoundState::Betting);
        session_.Credits -= maximum;
        currentBet_ = maximum;
    } else if (roundState_ == RoundState::Betting && currentBet_ < maximum &&
               session_.Credits >= maximum - currentBet_) {
        setPopup(false);
        session_.DealReady = false;
        session_.PressButton(kMaxBetSlot);
        session_.ShowButtonPage(kAllInactivePage);
        session_.Credits -= maximum - currentBet_;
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
    // Hands the earlier bets had not reached become active and get picture backs. Ovals are
    // repainted for every hand, since the bets have just been rewritten.
    for (int h = 0; h < kHandCount; ++h) {
        if (!record_.hands[h].active && record_.hands[h].bet > 0) {
            record_.hands[h].active = true;
            paintHandBacks(h);
        }
        paintOval(h);
    }
    SetRoundState(RoundState::Dealt);
}

// Accepts a hold from the player, with the button sound. Positions outside the hand and calls
// outside the hold phase are ignored, so flipHold can index the slots without checking.
void GameController::ToggleHold(int position) {
    if (position < 0 || position >= kHandSize || !holdPhase_) {
        return;
    }
    session_.PlayEffect(effect::Button);
    flipHold(position);
}

// Mirrors the hold into the other betting hands: they show hand 0's card while it is held and a
// back again when it is released. The ovals of those hands follow the last card, because ovalImage
// picks face or back from whether that card is held.
void GameController::flipHold(int position) {
    record_.held.toggleHeld(position);
    const bool held = record_.held.isHeld(position);
    view_.showHeld(position, held);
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

// Calls flipHold and not ToggleHold, so the advised holds appear without a button sound for each
// card. Because flipHold toggles, this depends on the holds having been cleared in enterBetting.
void GameController::applyAutoHold() {
    lastAdvice_ =
        adviseDealtHand(record_.dealtAnalysis, parameters_.strategyGame, record_.altPayTable);
    record_.strategyRank = lastAdvice_.strategyRank;
    for (int k = 0; k < kHandSize; ++k) {
        if (lastAdvice_.holds(k)) {
            flipHold(k);
        }
    }
}

// The message numbers are the callers' codes; 5 blanks the line and a number without a case leaves
// the display as it is.
void GameController::ShowInfo(int message) {
    switch (message) {
    case 0:
        view_.showInfoPage(InfoPage::WonCredits);
        break;
    case 1:
        view_.setInfoMessage(QStringLiteral("Insert Credits"), kRed);
        view_.showInfoPage(InfoPage::Info);
        break;
    case 4:
        view_.setInfoMessage(QStringLiteral("Play 1 - %1 Credits").arg(session_.MaximumBet),
                             kYellow);
        view_.showInfoPage(InfoPage::Info);
        break;
    case 5:
        view_.setInfoMessage(QString(), kYellow);
        view_.showInfoPage(InfoPage::Info);
        break;
    default:
        break;
    }
}

void GameController::InsertBillsClick() {
    if (closing_) {
        return;
    }
    CommandScope scope(*this);
    // The timer is off while credits are inserted, so that TimerTick does not repaint the button
    // pages meanwhile. It is switched on again whether or not credits were added.
    view_.setTimerEnabled(false);
    if (session_.InsertCredits()) {
        auto& page = session_.ButtonPages[kBettingPage];
        if (roundState_ == RoundState::GameOver) {
            page[kBetOneSlot] = button::BetOne;
            if (session_.Credits >= session_.MaximumBet) {
                page[kMaxBetSlot] = button::MaxBet;
            }
            blinkPhase_ = 2;
            // Deal is offered again when the new credits cover the bet of the finished round.
            // After a bet of 9 with 8 credits left, one more credit is enough. Right after a
            // restore currentBet_ is 0, so Deal stays off.
            if (!session_.DealReady && currentBet_ > 0 && session_.Credits >= currentBet_) {
                page[kDealSlot] = button::Deal;
                session_.DealReady = true;
            }
            session_.ShowButtonPage(kBettingPage);
        } else if (roundState_ == RoundState::Betting) {
            if (currentBet_ < session_.MaximumBet) {
                page[kBetOneSlot] = button::BetOne;
                // The same remainder that MaxBet charges decides here, so the button is lit when
                // the rest of the bet can be paid.
                if (session_.Credits >= session_.MaximumBet - currentBet_) {
                    page[kMaxBetSlot] = button::MaxBet;
                }
                session_.ShowButtonPage(-1);
            }
        }
        ShowInfo(4);
    }
    view_.setTimerEnabled(true);
}

void GameController::TimerTick() {
    if (!opened_ || closing_) {
        return;
    }
    // The phase runs 0, 1, 2. Phases 0 and 1 show the button and 2 hides it, on the Return button
    // of the pay page or the Deal button of the game page.
    blinkPhase_ = (blinkPhase_ + 1) % 3;
    if (page_ == GamePage::PayTable) {
        session_.ButtonPages[kPayPage][kReturnSlot] =
            blinkPhase_ < 2 ? button::ReturnToGame : button::Inactive;
        session_.PaintPayoffButtons();
    } else if (session_.DealReady) {
        session_.ButtonPages[kBettingPage][kDealSlot] =
            blinkPhase_ < 2 ? button::Deal : button::Inactive;
        session_.ShowButtonPage(kBettingPage);
    }
    // Stirring is limited to GameOver because the next round's cards are dealt on entering Betting
    // and must not change after that. It also pauses while a key or strip command is running.
    if (roundState_ == RoundState::GameOver && !busy_) {
        cards_->stir(record_.hands);
    }
}

// --- Painting ----------------------------------------------------------------

void GameController::paintHandBacks(int hand) {
    const CardBack back = record_.hands[hand].active ? CardBack::Picture : CardBack::Plain;
    for (int j = 0; j < kHandSize; ++j) {
        view_.paintCardBack(hand, j, back);
    }
}

// Chooses the oval to match the last card of its hand: a face image when that card shows its face,
// a back image otherwise. Hand 0 uses the gold images and the others silver ones. An active hand
// whose bet equals hand 0's takes the image three places further on.
int GameController::ovalImage(int hand) const {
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
    const bool face = roundState_ == RoundState::GameOver ||
                      (roundState_ == RoundState::Dealt && record_.held.isHeld(kHandSize - 1)) ||
                      drawnFaces;
    const int base = face ? oval::SilverFace : oval::SilverPictureBack;
    return h.bet == record_.hands[0].bet ? base + 3 : base;
}

void GameController::paintOval(int hand) {
    view_.paintOval(hand, ovalImage(hand), record_.hands[hand].bet);
}

// Rebuilds the whole card area from the current state, so it can be called for a repaint at any
// point of a round. It must therefore agree with what the animations in enterDealt and
// enterDrawing have painted so far.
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
            if (hands[h].active && record_.held.isHeld(j)) {
                // The card comes from hand 0, as in flipHold: until the draw a held position shows
                // the same card in each betting hand.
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
            // A finished round goes by the bet and not by the active flag, which Open clears
            // before the last round is restored.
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
    // Nothing is painted in these states. enterRestoring paints after it has moved on to GameOver,
    // and the background colour command uses Recolouring to keep the cards off the area being
    // cleared.
    case RoundState::Restoring:
    case RoundState::Recolouring:
        break;
    }
}

void GameController::updatePayPanels() {
    const bool finished =
        roundState_ == RoundState::Restoring || roundState_ == RoundState::GameOver;
    // Once a round is over or being restored the figures follow shownBet_, as currentBet_ may
    // already be 0. The hands' own bets are filled in separately from the record.
    PayPanelFigures figures = payPanelFigures(record_.payTable, finished ? shownBet_ : currentBet_);
    for (int h = 0; h < kHandCount; ++h) {
        figures.handBets[static_cast<std::size_t>(h)] = record_.hands[h].bet;
    }
    view_.updatePayPanels(figures);
}

void GameController::showPayPage() {
    view_.showPayPage(payPageFigures(record_.payTable, payPageCoins_));
}

void GameController::showBetNumber() {
    view_.showBet(currentBet_);
}

void GameController::showPlayModeCaption() {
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

// Waits through the session's pause object, the same one that handles pending events elsewhere, so
// state that a repaint or an input handler reads should be up to date before this call.
void GameController::animationPause() {
    session_.Pause().pause(animationDelay());
}

std::int32_t GameController::animationDelay() const {
    // Clamping keeps the index inside the three delays: a speed of 5 uses entry 2 and a negative
    // one uses entry 0, where the cast to an unsigned type would otherwise give a huge index.
    const int speed = std::clamp(session_.WhichSpeed, 0, 2);
    return record_.animationDelays[static_cast<std::size_t>(speed)];
}

// --- Pay-table page ----------------------------------------------------------

void GameController::ShowSeePays() {
    if (page_ != GamePage::Game) {
        return;
    }
    session_.PressButton(kSeePaysSlot);
    showPayPage();
    blinkPhase_ = 0;
    page_ = GamePage::PayTable;
    view_.showPage(GamePage::PayTable);
    session_.PaintPayoffButtons();
}

// Steps the pay page's own coin count, which is separate from the bet on the table and stays
// between 1 and kPayPageMaxCoins. Buttons change only at the edges: going from 1 to 2 brings
// BetDown back, and reaching the maximum turns BetUp off.
void GameController::PayBetUp() {
    if (payPageCoins_ > kPayPageMaxCoins - 1) {
        return;
    }
    session_.PressPayoffButton(kBetUpSlot);
    ++payPageCoins_;
    if (payPageCoins_ == 2) {
        session_.ButtonPages[kPayPage][kBetDownSlot] = button::BetDown;
        session_.PaintPayoffButtons();
    } else if (payPageCoins_ == kPayPageMaxCoins) {
        session_.ButtonPages[kPayPage][kBetUpSlot] = button::Inactive;
        session_.PaintPayoffButtons();
    }
    showPayPage();
}

// The counterpart of PayBetUp: reaching 1 turns BetDown off, and stepping down from the maximum
// brings BetUp back.
void GameController::PayBetDown() {
    if (payPageCoins_ < 2) {
        return;
    }
    session_.PressPayoffButton(kBetDownSlot);
    --payPageCoins_;
    if (payPageCoins_ == 1) {
        session_.ButtonPages[kPayPage][kBetDownSlot] = button::Inactive;
        session_.PaintPayoffButtons();
    } else if (payPageCoins_ == kPayPageMaxCoins - 1) {
        session_.ButtonPages[kPayPage][kBetUpSlot] = button::BetUp;
        session_.PaintPayoffButtons();
    }
    showPayPage();
}

void GameController::showGamePage() {
    page_ = GamePage::Game;
    view_.showPage(GamePage::Game);
}

void GameController::returnToGamePage() {
    session_.PressPayoffButton(kReturnSlot);
    showGamePage();
}

// --- Input -------------------------------------------------------------------

bool GameController::keysAccepted() const {
    return opened_ && !closing_ && !busy_ && !mistakePanelShown_;
}

void GameController::FormKeyDown(int virtualKey) {
    // Escape closes the mistake panel and returns to the holds. It is tested first because
    // keysAccepted refuses keys while the panel is up.
    if (opened_ && mistakePanelShown_ && virtualKey == vkey::Escape) {
        BitBtn2Click();
        return;
    }
    if (!keysAccepted()) {
        return;
    }
    const KeyAction action = keyAction(virtualKey, page_, holdPhase_);
    if (action.command == KeyCommand::None) {
        return;
    }
    // busy_ stays set for the whole command, including its animation waits, so that further keys
    // and strip clicks are dropped and not run inside it. The inner block ends the command scope
    // before busy_ is cleared.
    busy_ = true;
    {
        CommandScope scope(*this);
        runKeyCommand(action);
    }
    busy_ = false;
}

void GameController::runKeyCommand(const KeyAction& action) {
    switch (action.command) {
    case KeyCommand::None:
        break;
    case KeyCommand::DealOrDraw:
        DealOrDraw();
        break;
    case KeyCommand::BetOne:
        // A press during the hold phase or without credits is dropped here; BetOne makes its own
        // checks on page, state and increment.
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
    if (!leftButton || !keysAccepted() || page_ != GamePage::Game) {
        return;
    }
    busy_ = true;
    {
        CommandScope scope(*this);
        runStripAnswer(session_.ButtonAt(x, y));
    }
    busy_ = false;
}

// The answers are one higher than the slot numbers of this page: 1 is the Help slot 0, 4 is the
// See Pays slot 3 and 6 is the MaxBet slot 5.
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
    busy_ = true;
    {
        CommandScope scope(*this);
        // Numbered as on the game strip, one above the slot: 3 is BetDown in slot 2, 4 is BetUp in
        // slot 3 and 6 is Return in slot 5.
        switch (session_.PayoffButtonAt(x, y)) {
        case 3:
            PayBetDown();
            break;
        case 4:
            PayBetUp();
            break;
        case 6:
            session_.PressPayoffButton(kReturnSlot);
            blinkPhase_ = 0;
            showGamePage();
            break;
        default:
            break;
        }
    }
    busy_ = false;
}

// Left and top edges belong to a card and right and bottom edges do not, so a point on the border
// of two touching cards matches one of them. Returns -1 when no card of hand 0 is hit.
int GameController::cardAt(int x, int y) const {
    for (int k = 0; k < kHandSize; ++k) {
        const SlotRect& r = record_.hands[0].slots[k].cardRect;
        if (x >= r.left && x < r.right && y >= r.top && y < r.bottom) {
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
        // Remembered so that small mouse movements on the same card do not toggle it straight
        // back.
        lastToggled_ = k;
    }
}

// With the button down, dragging toggles each card as the pointer enters it. Pressing on card 1
// and moving to 2 and back to 1 toggles 1, 2 and then 1 again, while a gap between cards does not
// reset lastToggled_. Without the button only the cursor is chosen.
CardCursor GameController::PntBoxCardsMouseMove(bool leftButtonHeld, int x, int y) {
    if (!holdPhase_) {
        return CardCursor::Default;
    }
    const int k = cardAt(x, y);
    if (leftButtonHeld && k >= 0) {
        if (k != lastToggled_ && !mistakePanelShown_ && !closing_ && running_ == 0) {
            ToggleHold(k);
            lastToggled_ = k;
        }
        return CardCursor::Unchanged;
    }
    return k >= 0 ? CardCursor::HandPoint : CardCursor::Default;
}

// --- Right-button menu -------------------------------------------------------

std::vector<PopupEntry> GameController::PopMenuPopup() const {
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
        case PopupItem::Sound:
            entry.checked = session_.Sound;
            break;
        case PopupItem::FastCredits:
            entry.checked = session_.FastCredits;
            break;
        case PopupItem::PlayingModes:
            // The submenu order fixes the indexes used below: 0 is Auto Hold, 1 is Show Mistakes
            // and 2 is Normal.
            for (const PopupItem mode :
                 {PopupItem::AutoHold, PopupItem::ShowMistakes, PopupItem::Normal}) {
                PopupEntry sub;
                sub.item = mode;
                sub.caption = popupCaption(mode);
                sub.shortcut = popupShortcut(mode);
                sub.radio = true;
                entry.submenu.push_back(sub);
            }
            if (session_.AutoHold) {
                entry.submenu[0].checked = true;
            } else if (session_.ShowMistakes) {
                entry.submenu[1].checked = true;
            } else {
                entry.submenu[2].checked = true;
            }
            break;
        case PopupItem::AltPayTable:
            entry.enabled = over;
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
    CommandScope scope(*this);
    const bool over = roundState_ == RoundState::GameOver;
    switch (item) {
    case PopupItem::InsertBills:
        InsertBillsClick();
        break;
    case PopupItem::StrategyTable:
        view_.showStrategyTable();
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
        // The parameter decides whether the click is requested under the old sound setting or the
        // new one.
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
        // The scope above already counts this command, so 1 means that no other is waiting beneath
        // it. Changing the pay table under a waiting command would alter a payout in progress.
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
                // PaintCards draws nothing in this state, so a repaint set off by clearing the
                // area cannot put cards back in the old colours. The saved state returns before
                // the images are composed anew and the cards painted.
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
    case PopupItem::Separator:
    case PopupItem::PlayingModes:
        break;
    }
}

void GameController::toggleAltPayTable() {
    session_.PlayEffect(effect::Action);
    record_.altPayTable = !record_.altPayTable;
    // Applied before the two updates below, since the pay page and the pay panels both take their
    // figures from record_.payTable.
    record_.applyAltPayTable();
    showPayPage();
    updatePayPanels();
    const QString& marker = parameters_.orBetterShadowCaptions[record_.altPayTable ? 1 : 0];
    // An empty caption leaves the text already on the screen unchanged.
    if (!marker.isEmpty()) {
        view_.setOrBetterShadowCaption(marker);
    }
}

// --- Closing -----------------------------------------------------------------

void GameController::closeRequest() {
    if (page_ == GamePage::PayTable) {
        session_.PlayEffect(effect::Button);
        showGamePage();
        return;
    }
    // A bet on the table keeps the screen open, and so does a command still
    // waiting below the one that asks.
    if (roundState_ != RoundState::GameOver || running_ > 1) {
        return;
    }
    // Set before the view is told to close, so that keys, menu, card clicks and timer ticks are
    // refused from this moment.
    closing_ = true;
    view_.closeScreen();
}

// Answers whether the screen may close now. It applies the rules of closeRequest, but is asked
// from outside a command, so any running command at all is a reason to refuse. Once closing_ is
// set and the last command has returned, the answer is yes.
bool GameController::CloseQuery() {
    if (!opened_) {
        return true;
    }
    if (running_ > 0) {
        return false; // never in the middle of a command: it would go on after the screen
    }
    if (closing_) {
        return true;
    }
    if (page_ == GamePage::PayTable) {
        session_.PlayEffect(effect::Button);
        showGamePage();
        return false;
    }
    if (roundState_ != RoundState::GameOver) {
        return false;
    }
    closing_ = true;
    return true;
}

// --- Play modes and the mistake panel ----------------------------------------

void GameController::AutoHoldClick() {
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

// Compares the player's holds with the advice for the dealt hand. Correct holds go straight to the
// draw, and the result is false after that draw has finished. A mistake opens the panel and
// returns true at once; the round then waits in Dealt for BitBtn1Click or BitBtn2Click.
bool GameController::checkHoldMistake() {
    lastAdvice_ =
        adviseDealtHand(record_.dealtAnalysis, parameters_.strategyGame, record_.altPayTable);
    record_.strategyRank = lastAdvice_.strategyRank;
    if (!isHoldMistake(record_.held.bits(), lastAdvice_)) {
        startDraw(true);
        return false;
    }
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
    // From here keys, strips and card clicks are refused and DealOrDraw returns early, so the
    // holds cannot change while the panel shows the advice.
    mistakePanelShown_ = true;
    view_.showMistakePanel(panel);
    return true;
}

// Goes on with the draw using the player's own holds. The panel flag is cleared before the draw
// starts, and the popup menu enabled here is switched off again by enterDrawing until the round is
// over.
void GameController::BitBtn1Click() {
    if (!mistakePanelShown_ || busy_ || closing_) {
        return;
    }
    // The draw that follows waits; the keys and strips stay out meanwhile.
    busy_ = true;
    {
        CommandScope scope(*this);
        mistakePanelShown_ = false;
        view_.hideMistakePanel();
        setPopup(true);
        session_.Pause().processPendingEvents();
        SetRoundState(RoundState::Drawing);
    }
    busy_ = false;
}

// Takes the player back to the holds. The state is still Dealt and holdPhase_ still true, so cards
// can be toggled again and the next DealOrDraw repeats the check.
void GameController::BitBtn2Click() {
    if (!mistakePanelShown_ || busy_) {
        return;
    }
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
