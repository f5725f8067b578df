/*
 * Looks up a game's named pay rows, switches a row between its regular and alternative table, and
 * turns a category and bet into credits, with all three winFor forms ending in the same
 * calculation.
 */
#include "engine/pay_tables.h"

#include "engine/game_catalogue.h"
#include "engine/game_rules.h"

namespace vexley {

PayTable payTableFor(int gameId, bool altPayTable) {
    return gameRules(gameId).payTable(altPayTable).row;
}

void applyAltPayTable(PayTable& row, int gameId, bool altPayTable) {
    const GameRules& rules = gameRules(gameId);
    const PayTable& chosen = rules.payTable(altPayTable).row;
    const PayTable& other = rules.payTable(!altPayTable).row;
    // Only entries where the two tables differ are written, so the switch works in both directions
    // and other entries keep what the caller had.
    for (std::size_t c = 0; c < row.size(); ++c) {
        if (chosen[c] != other[c]) {
            row[c] = chosen[c];
        }
    }
}

std::string_view payTableName(int gameId, bool altPayTable) {
    return gameRules(gameId).payTable(altPayTable).name;
}

std::int32_t winFor(const PayTable& row, std::int32_t category, std::int32_t bet) {
    return winFor(row, category::RoyalFlush, category, bet);
}

std::int32_t winFor(const PayTable& row, std::int32_t royalCategory, std::int32_t category,
                    std::int32_t bet) {
    if (category <= category::NoWin || category >= kPayTableSize) {
        return 0;
    }
    // With a royal entry of 250, four coins win 4 * 250 = 1000, while five win 5 * 800 = 4000 and
    // ignore the row.
    if (category == royalCategory && bet >= kRoyalBonusBet) {
        return bet * kRoyalBonusPay;
    }
    return bet * row[category];
}

std::int32_t winFor(const GameRules& rules, const PayTable& row, std::int32_t category,
                    std::int32_t bet) {
    return winFor(row, rules.place(HandKind::RoyalFlush), category, bet);
}

} // namespace vexley
