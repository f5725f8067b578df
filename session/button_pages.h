#pragma once

#include "session/cells.h"

#include <array>

// The button pages of the game screens' strips: for each of nine pages, the
// image shown in each of the seven slots. Entry 0 means the slot is inactive
// (drawn grey).

namespace vexley {

namespace button {
inline constexpr int Inactive = 0;
inline constexpr int Help = 1;
inline constexpr int Dark = 2;
inline constexpr int SeePays = 3;
inline constexpr int SpeedSlow = 4; // SPEED >; SpeedSlow + WhichSpeed is the speed image
inline constexpr int SpeedMedium = 5;
inline constexpr int SpeedFast = 6;
inline constexpr int Dark7 = 7;
inline constexpr int Dark8 = 8;
inline constexpr int Deal = 9;
inline constexpr int Games = 10;
inline constexpr int Empty11 = 11;
inline constexpr int Empty12 = 12;
inline constexpr int ReturnToGame = 13;
inline constexpr int Draw = 14;
inline constexpr int BetUp = 15;
inline constexpr int BetDown = 16;
inline constexpr int BetOne = 17;
inline constexpr int MaxBet = 18;
} // namespace button

inline constexpr int kButtonPages = 9;
// The pages the game screens show: all inactive, the pay-table strip's page,
// the page of a finished round short of credits, betting, and holding.
inline constexpr int kAllInactivePage = 0;
inline constexpr int kPayoffPage = 5;
inline constexpr int kShortOfCreditsPage = 6;
inline constexpr int kBettingPage = 7;
inline constexpr int kHoldingPage = 8;
// The slots of the main strip.
inline constexpr int kHelpSlot = 0;
inline constexpr int kGamesSlot = 1;
inline constexpr int kSpeedSlot = 2;
inline constexpr int kSeePaysSlot = 3;
inline constexpr int kBetOneSlot = 4;
inline constexpr int kMaxBetSlot = 5;
inline constexpr int kDealSlot = 6; // DEAL and DRAW
// The slots of the pay-table strip.
inline constexpr int kBetDownSlot = 2;
inline constexpr int kBetUpSlot = 3;
inline constexpr int kReturnSlot = 5;
// The pages that carry the speed button.
inline constexpr std::array<int, 6> kSpeedPages{1, 2, 4, 6, 7, 8};

using ButtonPageTable = std::array<std::array<int, kButtonSlots>, kButtonPages>;

// The pages as the game starts, with `speedImage` in every speed slot.
constexpr ButtonPageTable initialButtonPages(int speedImage) {
    const int s = speedImage;
    return ButtonPageTable{{
        {0, 0, 0, 0, 0, 0, 0},
        {1, 10, s, 3, 0, 0, 0},
        {1, 7, s, 3, 8, 0, 2},
        {1, 0, 0, 1, 0, 0, 0},
        {1, 10, s, 3, 0, 0, 2},
        {1, 0, 0, 11, 0, 13, 0},
        {1, 10, s, 0, 0, 0, 0},
        {1, 10, s, 3, 0, 0, 9},
        {1, 0, s, 3, 0, 0, 14},
    }};
}

} // namespace vexley
