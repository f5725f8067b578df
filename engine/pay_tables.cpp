#include "engine/pay_tables.h"

#include "engine/game_catalogue.h"
#include "engine/game_rules.h"

namespace vexley {

const std::array<PayTable, 9> basePayTables{{
    {0, 1, 2, 3, 4, 5, 8, 25, 50, 250, 0, 0, 0, 0},        // Jacks or Better
    {0, 1, 2, 3, 4, 5, 8, 25, 40, 80, 50, 250, 0, 0},      // Bonus Poker
    {0, 1, 1, 3, 4, 6, 8, 80, 50, 250, 0, 0, 0, 0},        // Bonus Deluxe
    {0, 1, 2, 2, 3, 4, 10, 16, 25, 200, 250, 0, 0, 0},     // Deuces Wild
    {0, 1, 1, 3, 5, 6, 9, 50, 80, 160, 50, 250, 0, 0},     // Double Bonus
    {0, 1, 1, 3, 4, 6, 9, 50, 80, 160, 160, 400, 50, 250}, // Double Double Bonus
    {0, 1, 1, 3, 4, 5, 9, 50, 80, 120, 160, 80, 250, 0},   // Super Double Bonus
    {0, 1, 1, 2, 4, 7, 9, 50, 50, 80, 160, 400, 800, 400}, // Triple Double Bonus
    {0, 1, 1, 3, 4, 5, 8, 50, 80, 400, 60, 250, 0, 0},     // Super Aces Bonus
}};

const std::array<std::string_view, 18> payTableNames{
    "8/5",  "9/6", "8/5", "10/8", "8/6", "8/5", "3/2", "4/3", "9/6",
    "10/7", "9/6", "9/5", "9/5",  "8/5", "9/7", "9/6", "8/5", "7/5",
};

PayTable payTableFor(int gameId, bool altPayTable) {
    return gameRules(gameId).payTable(altPayTable).row;
}

void applyAltPayTable(PayTable& row, int gameId, bool altPayTable) {
    const GameRules& rules = gameRules(gameId);
    const PayTable& chosen = rules.payTable(altPayTable).row;
    for (const std::int8_t place : {rules.places.fullHouse, rules.places.flush}) {
        row[static_cast<std::size_t>(place)] = chosen[static_cast<std::size_t>(place)];
    }
}

std::string_view payTableName(int gameId, bool altPayTable) {
    return payTableNames[gameId * 2 + (altPayTable ? 1 : 0)];
}

std::int32_t winFor(const PayTable& row, std::int32_t category, std::int32_t bet) {
    return winFor(row, category::RoyalFlush, category, bet);
}

std::int32_t winFor(const PayTable& row, std::int32_t royalCategory, std::int32_t category,
                    std::int32_t bet) {
    if (category <= category::NoWin || category >= kPayTableSize) {
        return 0;
    }
    if (category == royalCategory && bet >= kRoyalBonusBet) {
        return bet * kRoyalBonusPay;
    }
    return bet * row[category];
}

std::int32_t winFor(const GameRules& rules, const PayTable& row, std::int32_t category,
                    std::int32_t bet) {
    return winFor(row, rules.places.royalFlush, category, bet);
}

} // namespace vexley
