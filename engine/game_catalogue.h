#pragma once

// The nine game types. The id 0..8 is the menu slot and the index of every
// per-game table.

#include <array>
#include <cstdint>
#include <span>
#include <string_view>

namespace vexley {

inline constexpr int kGameCount = 9;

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

constexpr bool isValidGameId(int id) {
    return id >= 0 && id < kGameCount;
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

// Indexed by game id.
extern const std::array<GameInfo, kGameCount> gameCatalogue;

// gameCatalogue[id]; id must be valid.
const GameInfo& gameInfo(int id);

} // namespace vexley
