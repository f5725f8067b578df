#pragma once

// The published pay tables of each game, named as players know them: the
// game's own two tables first, then the other common tables of the game.
// The pay-table dialog offers them; choosing one of the game's own two
// selects that named table, any other becomes the player's own table.

#include "engine/pay_tables.h"

#include <optional>
#include <span>
#include <string_view>

namespace vexley {

struct PayPreset {
    std::string_view name; // "9/6", "Full Pay", "Illinois"
    std::string_view note; // another name it is known by ("Not So Ugly Ducks"), or ""
    PayTable row{};        // pays per coin in the game's category order
    // Which of the game's two tables it is (the alternative flag), or none
    // for a table the game does not carry.
    std::optional<bool> altPayTable;
};

// The presets of game `gameId` (a valid id): the regular table, the
// alternative table, then the others from the best paying down.
std::span<const PayPreset> payPresets(int gameId);

// The preset of the game called `name`, if any.
const PayPreset* payPresetNamed(int gameId, std::string_view name);

} // namespace vexley
