#pragma once

// Shared by the advisor tests: the four strategy tables in the column order
// of their case tables, the advised hold written as five 0/1 digits, and one
// case of a case table checked under every table it names.

#include "engine/card_text.h"
#include "engine/hand_analysis.h"
#include "strategy/hold_advisor.h"
#include "strategy/strategy_tables.h"

#include <array>
#include <cstddef>
#include <string>
#include <string_view>

#include <gtest/gtest.h>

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

// A dealt hand (dealt order), the row it lands on, the cards held as dealt
// positions, and the rank of that row in JoB 9/6, JoB 8/5, BD 8/6, BD 8/5;
// 0 where the hand lands on another row in that table (listed on its own line).
struct AdviceCase {
    const char* hand;
    const char* row;
    const char* mask;
    std::array<int, kTableCount> ranks;
};

inline void expectAdvice(const AdviceCase& c) {
    const auto cards = parseHand(std::string_view(c.hand));
    ASSERT_TRUE(cards) << c.hand << ": " << cards.error;
    const HandInfoType info = analyseHand(*cards.value);
    for (int t = 0; t < kTableCount; ++t) {
        const int expectedRank = c.ranks[static_cast<std::size_t>(t)];
        if (expectedRank == 0) {
            continue;
        }
        SCOPED_TRACE(std::string(c.hand) + " under " + tableName(t));
        const HoldAdvice advice = adviseHold(info, tableOf(t));
        EXPECT_EQ(advice.strategyRank, expectedRank);
        ASSERT_NE(advice.row, nullptr);
        EXPECT_EQ(advice.row->name, c.row);
        EXPECT_EQ(maskText(advice.advisedHold), c.mask);
    }
}

} // namespace vexley::test_support
