#pragma once

// A player's game file: a few lines of INI text that name a registered game
// as the parent and change what the new game does differently (its names,
// categories, fours, lowest paying pair, wild cards, pay tables, help and
// logo). docs/game-files.md describes the format. Reading is a pure
// function of the text and the games registered so far; it neither reads
// files nor adds the game.

#include "engine/game_definition.h"

#include <cstddef>
#include <optional>
#include <string>
#include <string_view>

namespace vexley {

// The largest game file read: far more than any game needs.
inline constexpr std::size_t kMaxGameFileBytes = 64 * 1024;

struct GameFileRead {
    // The game the file makes; nothing when the file is refused.
    std::optional<GameDefinition> definition;
    // Why the file is refused, and the line (from 1) it is about; line 0
    // when the reason is the file as a whole.
    int line = 0;
    std::string reason;

    bool ok() const { return definition.has_value(); }
    // "line 7: ..." (or the reason alone for line 0); empty when ok.
    std::string message() const;
};

// Reads the game file `text`. The texts of the definition live for the
// whole run, so the game can be added with addGame.
GameFileRead readGameFile(std::string_view text);

} // namespace vexley
