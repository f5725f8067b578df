#pragma once

// Pieces shared by the files of the round controller: the button pages and
// slots the round rewrites, the info colours, the win panel text of a hand,
// and the count of commands in progress.

#include "engine/category_labels.h"
#include "engine/pay_tables.h"
#include "session/button_pages.h"
#include "session/corvish_session.h"
#include "ui/game/round/game_controller.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

namespace vexley {

// What a click on the main strip hits (TCorvishSession::ButtonAt): the slot
// plus one, 0 for none or an inactive slot.
enum class MainStripAnswer {
    None = 0,
    Help = kHelpSlot + 1,
    Games = kGamesSlot + 1,
    Speed = kSpeedSlot + 1,
    SeePays = kSeePaysSlot + 1,
    BetOne = kBetOneSlot + 1,
    MaxBet = kMaxBetSlot + 1,
    DealOrDraw = kDealSlot + 1,
};

namespace round_parts {

inline const QColor kRed(255, 0, 0);
inline const QColor kYellow(255, 255, 0);

inline constexpr int kPayPage = kPayoffPage;

// What a click on the pay-table strip hits (TCorvishSession::PayoffButtonAt).
enum class PayStripAnswer {
    None = 0,
    BetDown = kBetDownSlot + 1,
    BetUp = kBetUpSlot + 1,
    ReturnToGame = kReturnSlot + 1,
};

// Pause in milliseconds between two steps of the deal and draw animation, by
// DealSpeed.
inline constexpr std::array<std::int32_t, kDealSpeeds> kAnimationDelays{400, 200, 100};

inline QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline HandWinDisplay winDisplayOf(const GameRules& rules, const Hand& hand) {
    const WinCaption caption = winCaption(rules, hand.category);
    HandWinDisplay display;
    display.category = hand.category;
    display.win = hand.win;
    display.lineCount = caption.lineCount;
    for (int i = 0; i < caption.lineCount && i < 2; ++i) {
        display.lines[static_cast<std::size_t>(i)] =
            fromView(caption.lines[static_cast<std::size_t>(i)]);
    }
    return display;
}

} // namespace round_parts

// Counts the commands in progress, so that a command that waits can tell
// whether it was entered from inside another one's wait.
class GameController::CommandScope {
  public:
    explicit CommandScope(GameController& controller) : controller_(controller) {
        ++controller_.running_;
    }
    ~CommandScope() { --controller_.running_; }
    CommandScope(const CommandScope&) = delete;
    CommandScope& operator=(const CommandScope&) = delete;

  private:
    GameController& controller_;
};

// A command from the keys, the strips or the mistake panel: the keys and the
// strips stay out until it ends, through any wait it makes.
class GameController::BusyCommand {
  public:
    explicit BusyCommand(GameController& controller) : controller_(controller), scope_(controller) {
        controller_.busy_ = true;
    }
    ~BusyCommand() { controller_.busy_ = false; }
    BusyCommand(const BusyCommand&) = delete;
    BusyCommand& operator=(const BusyCommand&) = delete;

  private:
    GameController& controller_;
    CommandScope scope_;
};

} // namespace vexley
