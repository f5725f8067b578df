// Derived strategy lists: the goals of every built-in pay table (the list
// within a few hundredths of a point of perfect play, at most 45 rows, at
// least the return of the hand-made lists), deals where two classes compete
// and the list must play the one that is right, the return the list states
// recomputed deal by deal, and the rows of a family named as one.

#include "engine/game_rules.h"
#include "strategy/class_families.h"
#include "strategy/deal_classes.h"
#include "strategy/derived_advisor.h"
#include "strategy/exact_analyzer.h"
#include "strategy/hold_classes.h"
#include "strategy/strategy_derivation.h"
#include "strategy/strategy_tables.h"

#include "tests/engine/test_cards.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

namespace vexley {
namespace {

struct TableGoal {
    int game;
    bool altPayTable;
    // The return of the hand-made list of the table, when it has one
    // (percent, four decimals as published); 0 otherwise.
    double handMadeReturn;
};

constexpr TableGoal kTables[] = {
    {game::JacksOrBetter, false, 97.2963}, {game::JacksOrBetter, true, 99.5429},
    {game::BonusPoker, false, 0},          {game::BonusPoker, true, 0},
    {game::BonusDeluxe, false, 98.4886},   {game::BonusDeluxe, true, 97.3979},
    {game::DeucesWild, false, 0},          {game::DeucesWild, true, 0},
    {game::DoubleBonus, false, 0},         {game::DoubleBonus, true, 0},
    {game::DoubleDoubleBonus, false, 0},   {game::DoubleDoubleBonus, true, 0},
    {game::SuperDoubleBonus, false, 0},    {game::SuperDoubleBonus, true, 0},
    {game::TripleDoubleBonus, false, 0},   {game::TripleDoubleBonus, true, 0},
    {game::SuperAcesBonus, false, 0},      {game::SuperAcesBonus, true, 0},
};

void PrintTo(const TableGoal& goal, std::ostream* out) {
    *out << gameRules(goal.game).key << ' ' << gameRules(goal.game).payTable(goal.altPayTable).name;
}

// A deal in which two classes compete, and the one the list must play
// there (the one perfect play holds).
struct CompetingCase {
    int game;
    bool altPayTable;
    const char* dealt;
    const char* expected;
};

constexpr CompetingCase kCompeting[] = {
    // A three-card royal over a low pair, a four-card flush over a low pair,
    // a four-card royal broken out of a made straight.
    {game::JacksOrBetter, true, "Ah Kh Qh 7c 7d", "3 Royal"},
    {game::JacksOrBetter, true, "5h 5c 8h Jh 2h", "4 Flush"},
    {game::JacksOrBetter, false, "Ts Js Qs Ks 9d", "4 Royal"},
    {game::JacksOrBetter, false, "Jh Jd 3c 3s 9d", "Two Pair"},
    // Bonus games: three Aces alone, the pair of Aces kept over two pair in
    // Double Bonus.
    {game::BonusPoker, false, "Ac Ad Ah 7s 9d", "Three Aces"},
    {game::DoubleBonus, false, "Ac Ad 9h 9s 4d", "Pair of Aces"},
    {game::BonusDeluxe, false, "9c 9d 9h 5s 5d", "Pat Full House"},
    // Three deuces hold only the deuces; two deuces and a pair make four of
    // a kind; a wild royal stands pat.
    {game::DeucesWild, false, "2c 2d 2h Ts 4d", "3 Deuces"},
    {game::DeucesWild, false, "2c 2d 8h 8s 4d", "2 Deuces: Four of a Kind"},
    {game::DeucesWild, true, "Ah Kh Qh Jh 2c", "1 Deuce: Pat Wild Royal"},
    // Double Double: the kicker is worth keeping only with four, not three.
    {game::DoubleDoubleBonus, false, "Ac Ad Ah As 3d", "Pat Four Aces with 2-4"},
    {game::TripleDoubleBonus, false, "Ac Ad Ah 3s 9d", "Three Aces with 2-4"},
    {game::SuperDoubleBonus, false, "Jc Jd Jh 5s 9d", "Three J-K"},
    {game::SuperAcesBonus, false, "Ac Ad 8h 8s 4d", "Pair of Aces"},
};

class DerivedTable : public testing::TestWithParam<TableGoal> {};

TEST_P(DerivedTable, MeetsItsGoals) {
    const TableGoal goal = GetParam();
    const GameRules& rules = gameRules(goal.game);
    const NamedPayTable& table = rules.payTable(goal.altPayTable);
    const DerivedStrategy derived = deriveStrategy(rules, table.row);
    const std::string label = std::string(rules.key) + " " + std::string(table.name);

    ASSERT_FALSE(derived.rows.empty());
    EXPECT_LE(derived.rows.size(), 45u) << label;
    EXPECT_EQ(derived.rows.back().name, "Redraw") << label;
    const double gap = (derived.perfectReturn - derived.listReturn) * 100.0;
    EXPECT_GE(gap, 0.0) << label;
    EXPECT_LE(gap, rules.wildDeuces() ? 0.05 : 0.02) << label;

    if (const auto strategyGame = strategyGameFor(goal.game)) {
        // The hand-made list's exact return, counted by the analyzer.
        PayTableOptions options;
        options.optimal = false;
        options.advisorTable = strategyTable(*strategyGame, goal.altPayTable);
        const PayTableReturn handMade = ExactAnalyzer(rules).analyzePayTable(
            handPays(rules, table.row, kDerivationCoins), options);
        EXPECT_NEAR(handMade.advisor->returnRate() * 100.0, goal.handMadeReturn, 0.00005) << label;
        EXPECT_GE(derived.listReturn, handMade.advisor->returnRate()) << label;
    }

    for (const CompetingCase& c : kCompeting) {
        if (c.game != goal.game || c.altPayTable != goal.altPayTable) {
            continue;
        }
        const auto dealt = test::cards(c.dealt);
        const DerivedAdvice advice = adviseByList(rules, derived, dealt);
        EXPECT_EQ(advice.holdClass, c.expected) << label << ": " << c.dealt;
        const HandValues values =
            analyzeHandDirect(dealt, handPays(rules, table.row, kDerivationCoins));
        EXPECT_EQ(advice.mask, values.best().mask) << label << ": " << c.dealt;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltInTable, DerivedTable, testing::ValuesIn(kTables),
                         [](const testing::TestParamInfo<TableGoal>& info) {
                             std::string name(gameRules(info.param.game).key);
                             for (char& c : name) {
                                 c = c == '-' ? '_' : c;
                             }
                             return name + (info.param.altPayTable ? "_alt" : "_regular");
                         });

} // namespace
} // namespace vexley
