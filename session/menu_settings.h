#pragma once

// The keys of the [Menu] section of the settings file, declared once: their
// names, defaults and valid ranges. The session loads, validates and saves
// its settings through this table.

#include "engine/game_rules.h"

#include <cstdint>
#include <limits>
#include <string_view>

namespace vexley {

struct MenuKey {
    enum class Kind { Integer, Flag, Text };

    std::string_view name;
    Kind kind;
    std::int32_t fallback = 0; // the default of an integer or a flag (0 or 1)
    std::int32_t lowest = 0;   // the valid range of an integer
    std::int32_t highest = 0;
    std::string_view fallbackText = {}; // the default of a text

    // The default of a flag.
    constexpr bool fallbackFlag() const { return fallback != 0; }

    constexpr bool inRange(std::int32_t value) const { return value >= lowest && value <= highest; }

    // The value when it lies in the key's range, else the default.
    constexpr std::int32_t valid(std::int32_t value) const {
        return inRange(value) ? value : fallback;
    }
};

namespace menu {
using Kind = MenuKey::Kind;
inline constexpr std::string_view Section = "Menu";

inline constexpr MenuKey Credits{"Credits", Kind::Integer, 150, 0,
                                 std::numeric_limits<std::int32_t>::max()};
inline constexpr MenuKey WhichSpeed{"WhichSpeed", Kind::Integer, 2, 0, 2};
inline constexpr MenuKey CreditValue{"CreditValue", Kind::Integer, 1, 0, 2};
// The registry may hold fewer games than the most there can be: the session
// checks a game read back against the registry as well (isValidGameId).
inline constexpr MenuKey LastGame{"LastGame", Kind::Integer, game::JacksOrBetter, 0, kMaxGames - 1};
inline constexpr MenuKey Sound{"Sound", Kind::Flag, 1};
inline constexpr MenuKey UhOhhSound{"UhOhhSound", Kind::Flag, 1};
inline constexpr MenuKey FastCredits{"FastCredits", Kind::Flag, 0};
inline constexpr MenuKey AutoHold{"AutoHold", Kind::Flag, 1};
inline constexpr MenuKey ShowMistakes{"ShowMistakes", Kind::Flag, 0};
inline constexpr MenuKey SchemeName{"SchemeName", Kind::Text, 0, 0, 0, "default"};
// A maximum beyond what the three hands can carry would let a bet leave the
// bet tables.
inline constexpr MenuKey MaximumBet{"MaximumBet", Kind::Integer, 45, 0, 60};
inline constexpr MenuKey Bet1PerHand{"Bet1PerHand", Kind::Flag, 1};
// The trainer's advisor: the exact best hold instead of the strategy table.
inline constexpr MenuKey PerfectPlay{"PerfectPlay", Kind::Flag, 0};
// How many rounds have been finished, the last one included; written with
// the bank at the end of every round, so that a round the history kept from
// a run killed before its bank was written can be told apart.
inline constexpr MenuKey RoundsPlayed{"RoundsPlayed", Kind::Integer, 0, 0,
                                      std::numeric_limits<std::int32_t>::max()};
// The seal of the last round finished, written with the bank: the end of
// the chain of rounds the history's journal holds, so that at the next start
// only the rounds this bank counts are stored (an empty text: none yet).
inline constexpr MenuKey RoundChain{"RoundChain", Kind::Text, 0, 0, 0, ""};
} // namespace menu

} // namespace vexley
