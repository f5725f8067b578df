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
#include <string_view>
#include <vector>

namespace vexley {
namespace {

struct TableGoal {
    int game;
    bool altPayTable;
    // The return of the hand-made list of the table, when it has one
    // (percent, four decimals as published); 0 otherwise.
    double handMadeReturn;
    // How far below perfect play the list may stay, in points.
    double gapGoal;
};

// Both tables of every registered game; the hand-made lists' returns.
std::vector<TableGoal> everyTable() {
    std::vector<TableGoal> goals;
    for (const GameRules& rules : allGameRules()) {
        for (const bool alt : {false, true}) {
            goals.push_back({rules.id, alt, 0, rules.wildDeuces() ? 0.05 : 0.02});
        }
    }
    goals[game::JacksOrBetter * 2].handMadeReturn = 97.2963;
    goals[game::JacksOrBetter * 2 + 1].handMadeReturn = 99.5429;
    goals[game::BonusDeluxe * 2].handMadeReturn = 98.4886;
    goals[game::BonusDeluxe * 2 + 1].handMadeReturn = 97.3979;
    // One ordered list plays All American's straight and flush draws (all
    // paid 8, straight flush 200) and Loose Deuces' deuces (four pay 500)
    // less well than the other games' draws; their lists stay within a
    // tenth of a point.
    for (TableGoal& goal : goals) {
        const std::string_view key = gameRules(goal.game).key;
        goal.gapGoal = key == "all-american" ? 0.07 : key == "loose-deuces" ? 0.1 : goal.gapGoal;
    }
    return goals;
}

int gameKeyed(std::string_view key) {
    const GameRules* rules = gameRulesByKey(key);
    return rules != nullptr ? rules->id : -1;
}

void PrintTo(const TableGoal& goal, std::ostream* out) {
    *out << gameRules(goal.game).key << ' ' << gameRules(goal.game).payTable(goal.altPayTable).name;
}

// A deal in which two classes compete, and the one the list must play
// there (the one perfect play holds).
struct CompetingCase {
    std::string_view gameKey;
    bool altPayTable;
    const char* dealt;
    const char* expected;
};

constexpr CompetingCase kCompeting[] = {
    // A three-card royal over a low pair, a four-card flush over a low pair,
    // a four-card royal broken out of a made straight.
    {"jacks", true, "Ah Kh Qh 7c 7d", "3 Royal"},
    {"jacks", true, "5h 5c 8h Jh 2h", "4 Flush"},
    {"jacks", false, "Ts Js Qs Ks 9d", "4 Royal"},
    {"jacks", false, "Jh Jd 3c 3s 9d", "Two Pair"},
    // Bonus games: three Aces alone, the pair of Aces kept over two pair in
    // Double Bonus.
    {"bonus", false, "Ac Ad Ah 7s 9d", "Three Aces"},
    {"double-bonus", false, "Ac Ad 9h 9s 4d", "Pair of Aces"},
    {"deluxe", false, "9c 9d 9h 5s 5d", "Pat Full House"},
    // Three deuces hold only the deuces; two deuces and a pair make four of
    // a kind; a wild royal stands pat.
    {"deuces", false, "2c 2d 2h Ts 4d", "3 Deuces"},
    {"deuces", false, "2c 2d 8h 8s 4d", "2 Deuces: Four of a Kind"},
    {"deuces", true, "Ah Kh Qh Jh 2c", "1 Deuce: Pat Wild Royal"},
    // Double Double: the kicker is worth keeping only with four, not three.
    {"double-double", false, "Ac Ad Ah As 3d", "Pat Four Aces with 2-4"},
    {"triple-double", false, "Ac Ad Ah 3s 9d", "Three Aces with 2-4"},
    {"super-double", false, "Jc Jd Jh 5s 9d", "Three J-K"},
    {"super-aces", false, "Ac Ad 8h 8s 4d", "Pair of Aces"},
    // The second page's rank groups: fours of Jacks to Kings, of Aces or
    // Eights, a pair of Tens that pays, a paying Ten beside a low pair's
    // rank, three Aces in White Hot Aces, and Loose Deuces' four deuces.
    {"aces-faces", false, "Kc Kd Kh 5s 9d", "Three J-K"},
    {"aces-eights", false, "8c 8d 8h 5s 9d", "Three A/8"},
    {"aces-eights", true, "7c 7d 7h 5s 9d", "Three 7s"},
    {"tens", false, "Tc Td 4h 7s 9d", "High Pair TT-AA"},
    {"white-hot-aces", false, "Ac Ad Ah 7s 9d", "Three Aces"},
    {"loose-deuces", false, "2c 2d 2h 2s 9d", "4 Deuces"},
};

TEST(CompetingCases, NameRegisteredGames) {
    for (const CompetingCase& c : kCompeting) {
        EXPECT_GE(gameKeyed(c.gameKey), 0) << c.gameKey;
    }
}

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
    EXPECT_LE(gap, goal.gapGoal) << label;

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
        if (gameKeyed(c.gameKey) != goal.game || c.altPayTable != goal.altPayTable) {
            continue;
        }
        const auto dealt = test::cards(c.dealt);
        const DerivedAdvice advice = adviseByList(rules, derived, dealt);
        EXPECT_EQ(advice.holdClass, c.expected) << label << ": " << c.dealt;
        const HandValues values =
            analyzeHandDirect(dealt, handPays(rules, table.row, kDerivationCoins));
        // The hold perfect play makes, or one worth as much (four deuces
        // with or without the fifth card).
        EXPECT_DOUBLE_EQ(values.forMask(advice.mask).expectedValue, values.best().expectedValue)
            << label << ": " << c.dealt;
    }
}

INSTANTIATE_TEST_SUITE_P(EveryBuiltInTable, DerivedTable, testing::ValuesIn(everyTable()),
                         [](const testing::TestParamInfo<TableGoal>& info) {
                             std::string name(gameRules(info.param.game).key);
                             for (char& c : name) {
                                 c = c == '-' ? '_' : c;
                             }
                             return name + (info.param.altPayTable ? "_alt" : "_regular");
                         });

} // namespace
} // namespace vexley
