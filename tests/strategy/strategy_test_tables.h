#pragma once

// Shared by the advisor tests: the four strategy tables in the column order
// of their case tables, and the advised hold written as five 0/1 digits.

#include "strategy/hold_advisor.h"
#include "strategy/strategy_tables.h"

#include <array>
#include <cstddef>
#include <string>

namespace vexley::test_support {

enum Table { Jacks96, Jacks85, Deluxe86, Deluxe85, kTableCount };

inline StrategyTable tableOf(int table) {
    switch (table) {
    case Jacks96:
        return strategyTable(StrategyGame::JacksOrBetter, true);
    case Jacks85:
        return strategyTable(StrategyGame::JacksOrBetter, false);
    case Deluxe86:
        return strategyTable(StrategyGame::BonusDeluxe, false);
    default:
        return strategyTable(StrategyGame::BonusDeluxe, true);
    }
}

inline const char* tableName(int table) {
    static constexpr std::array<const char*, kTableCount> names{"JoB 9/6", "JoB 8/5", "BD 8/6",
                                                                "BD 8/5"};
    return names[static_cast<std::size_t>(table)];
}

inline std::string maskText(const AdvisedHold& held) {
    std::string text;
    for (const bool flag : held) {
        text += flag ? '1' : '0';
    }
    return text;
}

} // namespace vexley::test_support
