#pragma once

// Pieces shared by the files of the round controller: the button pages and
// slots the round rewrites, the info colours, the win panel text of a hand,
// and the count of commands in progress.

#include "engine/pay_tables.h"
#include "session/button_pages.h"
#include "ui/game/game_controller.h"

#include <QColor>
#include <QString>

#include <array>
#include <cstdint>
#include <string_view>

namespace vexley {

namespace round_parts {

inline const QColor kRed(255, 0, 0);
inline const QColor kYellow(255, 255, 0);

// Pages of the button table the round uses and the slots it rewrites.
inline constexpr int kAllInactivePage = 0;
inline constexpr int kPayPage = kPayoffPage;
inline constexpr int kShortOfCreditsPage = 6;
inline constexpr int kBettingPage = 7;
inline constexpr int kHoldingPage = 8;
inline constexpr int kHelpSlot = 0;
inline constexpr int kGamesSlot = 1;
inline constexpr int kBetDownSlot = 2;
inline constexpr int kBetUpSlot = 3;
inline constexpr int kSeePaysSlot = 3;
inline constexpr int kBetOneSlot = 4;
inline constexpr int kMaxBetSlot = 5;
inline constexpr int kReturnSlot = 5;

// Pause in milliseconds between two steps of the deal and draw animation, by
// dealing speed 0 (slow), 1, 2 (fast).
inline constexpr std::array<std::int32_t, 3> kAnimationDelays{400, 200, 100};

inline QString fromView(std::string_view text) {
    return QString::fromUtf8(text.data(), static_cast<qsizetype>(text.size()));
}

inline HandWinDisplay winDisplayOf(const Hand& hand) {
    const WinCaption caption = winCaption(hand.category);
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
