#pragma once

// The games by id: a game's id is its place in the registry (game_rules.h),
// the built-in games first in menu order. The ids of the nine games of the
// first menu page are named here for the code and tests that need one game.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vexley {

namespace game {
inline constexpr int JacksOrBetter = 0;
inline constexpr int BonusPoker = 1;
inline constexpr int BonusDeluxe = 2;
inline constexpr int DeucesWild = 3;
inline constexpr int DoubleBonus = 4;
inline constexpr int DoubleDoubleBonus = 5;
inline constexpr int SuperDoubleBonus = 6;
inline constexpr int TripleDoubleBonus = 7;
inline constexpr int SuperAcesBonus = 8;
} // namespace game

// How many games the registry holds.
int gameCount();

inline bool isValidGameId(int id) {
    return id >= 0 && id < gameCount();
}

struct GameInfo {
    std::string_view catalogueName; // menu, game help: "Jacks or Better"
    std::string_view statsPageName; // statistics page title: "Deuces Poker"
    std::string_view statsButton;   // statistics page button: "Dbl Dbl Bonus"
    std::string_view keyWord;       // settings section: "DrawPoker"
    // One name per category index, "No Winner" first; also the names of the
    // pay-table entries. Its size is the statistics page's row count.
    std::span<const std::string_view> handNames;
    bool playable = false; // has a game screen
};

// The catalogue entry of game `id`; id must be valid.
GameInfo gameInfo(int id);

} // namespace vexley
