#include "ui/game/round/round_internals.h"

#include "engine/profile.h"
#include "session/corvish_session.h"

namespace vexley {

using namespace round_parts;

GameController::GameController(TCorvishSession& session, Profile& settings, GameView& view,
                               const GameParameters& parameters, std::unique_ptr<CardSource> cards)
    : session_(session), settings_(settings), view_(view), parameters_(parameters),
      record_(settings), cards_(cards ? std::move(cards) : std::make_unique<DeckCardSource>()) {
    record_.setWriteErrorHandler([this](const ProfileWriteError& error) {
        view_.showError(QString::fromStdString(error.what()));
    });
}

GameController::~GameController() {
    if (!opened_) {
        return;
    }
    if (drill_.running()) {
        putBackInterruptedRound();
    }
    // Only the program ending under it can leave a round on the table (the
    // screen does not close then): the round is void, and the settings keep
    // the round finished before it.
    if (roundState_ == RoundState::Betting || roundState_ == RoundState::Dealt) {
        session_.VoidRound();
    }
    session_.SetStripButton(kPayPage, kHelpSlot, button::Help);
    session_.SetStripButton(kBettingPage, kMaxBetSlot, button::Inactive);
    session_.AttachBoxes(nullptr, nullptr, nullptr, nullptr);
}

// The end of a drawn round: the bank after it and the round itself go to
// the settings file in one write, so that a restart after a kill at any
// moment finds the bank of the last finished round beside that round. The
// round reaches the history's keeping first and its file after the write.
void GameController::settleRound(std::int32_t win) {
    const std::int64_t bankBefore = session_.BankOfRecord();
    session_.SettleRound(win);
    const std::optional<RoundRecord> round = finishedRecord();
    if (round) {
        const RoundSettlement settlement{session_.RoundsPlayed, bankBefore, session_.BankOfRecord(),
                                         session_.RoundChain};
        if (std::string seal = trainer_->roundFinished(*round, settlement); !seal.empty()) {
            session_.RoundChain = std::move(seal);
        }
    }
    const std::array<ProfileSection, 2> sections{
        ProfileSection{std::string(menu::Section), session_.MenuEntries()},
        record_.lastRoundSection(currentBet_)};
    try {
        settings_.writeSections(sections);
    } catch (const ProfileWriteError& error) {
        view_.showError(QString::fromStdString(error.what()));
    }
    if (round) {
        trainer_->roundsSettled();
    }
}

// --- Opening ---------------------------------------------------------------

void GameController::Open() {
    if (opened_) {
        return;
    }
    opened_ = true;
    const GameBoxes boxes = view_.boxes();
    session_.AttachBoxes(boxes.credit, boxes.win, boxes.buttons, boxes.payoff);

    imagesStale_ = true;
    session_.SetStripButton(kPayPage, kHelpSlot, button::Inactive);
    session_.SetStripButton(kPayPage, kBetDownSlot, button::Inactive);
    session_.SetStripButton(kPayPage, kBetUpSlot, button::BetUp);
    payPageCoins_ = 1;
    blinkPhase_ = BlinkStep::Shown;

    record_.selectGame(parameters_.gameId);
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
    prepareAdvisorList();
}

// --- Pay-table page ----------------------------------------------------------

void GameController::ShowSeePays() {
    if (page_ != GamePage::Game) {
        return;
    }
    session_.PressButton(kSeePaysSlot);
    showPayPage();
    blinkPhase_ = BlinkStep::Shown;
    page_ = GamePage::PayTable;
    view_.showPage(GamePage::PayTable);
    session_.PaintPayoffButtons();
}

void GameController::PayBetUp() {
    if (payPageCoins_ > kPayPageMaxCoins - 1) {
        return;
    }
    session_.PressPayoffButton(kBetUpSlot);
    ++payPageCoins_;
    if (payPageCoins_ == 2) {
        session_.SetStripButton(kPayPage, kBetDownSlot, button::BetDown);
        session_.PaintPayoffButtons();
    } else if (payPageCoins_ == kPayPageMaxCoins) {
        session_.SetStripButton(kPayPage, kBetUpSlot, button::Inactive);
        session_.PaintPayoffButtons();
    }
    showPayPage();
}

void GameController::PayBetDown() {
    if (payPageCoins_ < 2) {
        return;
    }
    session_.PressPayoffButton(kBetDownSlot);
    --payPageCoins_;
    if (payPageCoins_ == 1) {
        session_.SetStripButton(kPayPage, kBetDownSlot, button::Inactive);
        session_.PaintPayoffButtons();
    } else if (payPageCoins_ == kPayPageMaxCoins - 1) {
        session_.SetStripButton(kPayPage, kBetUpSlot, button::BetUp);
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
    closing_ = true;
    view_.closeScreen();
}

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

} // namespace vexley
