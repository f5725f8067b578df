#pragma once

// What the Hand Analysis dialog is asked about: the round's dealt hand, the
// player's holds, the advisor's holds, the three hands' bets and the pay
// table the round is played under. The round takes it at the deal, so a pay
// table switched at game over does not change the round it describes.

#include "engine/card.h"
#include "engine/custom_pays.h"
#include "engine/hand.h"
#include "engine/pay_tables.h"

#include <array>
#include <cstdint>
#include <optional>

namespace vexley {

struct HandAnalysisRequest {
    int gameId = 0;
    bool altPayTable = false;
    std::array<Card, kHandSize> dealt{};
    std::uint8_t playerHeld = 0;  // bit k set: card k held
    std::uint8_t advisedHeld = 0; // the advisor's hold, same bits
    std::array<std::int32_t, kHandCount> bets{};
    PayTable payTable{};
    // The player's own table when the round is played with one (payTable
    // then holds its pays); it names the table.
    std::optional<CustomPays> customPays;
};

} // namespace vexley
