// A derived list over a sample of the deals: its stated return is what
// playing it deal by deal gives, its rows account for every deal, and a row
// limit holds. Rows of one family read as one name.

#include "engine/game_rules.h"
#include "strategy/class_families.h"
#include "strategy/deal_classes.h"
#include "strategy/derived_advisor.h"
#include "strategy/exact_analyzer.h"
#include "strategy/hold_class_index.h"
#include "strategy/strategy_derivation.h"

#include <gtest/gtest.h>

#include <atomic>
#include <string>
#include <vector>

namespace vexley {
namespace {

constexpr std::size_t kStep = 97; // about 1,400 of the 134,459 deal classes

DerivedStrategy sampleList(const GameRules& rules, int maxRows = 45) {
    DerivationOptions options;
    options.dealStep = kStep;
    options.shakes = 2;
    options.maxRows = maxRows;
    return deriveStrategy(rules, rules.payTable(false).row, options);
}

TEST(DerivedList, StatedReturnIsTheListPlayedDealByDeal) {
    const auto deals = analyzer::dealClasses();
    for (const int gameId : {game::JacksOrBetter, game::DeucesWild}) {
        const GameRules& rules = gameRules(gameId);
        const DerivedStrategy derived = sampleList(rules);
        const RoundPays pays = handPays(rules, rules.payTable(false).row, kDerivationCoins);
        long double listWon = 0;
        long double perfectWon = 0;
        long double weight = 0;
        for (std::size_t i = 0; i < deals.size(); i += kStep) {
            const auto dealt = deals[i].cards();
            const HandValues values = analyzeHandDirect(dealt, pays);
            const DerivedAdvice advice = adviseByList(rules, derived, dealt);
            listWon += deals[i].weight * values.forMask(advice.mask).expectedValue;
            perfectWon += deals[i].weight * values.best().expectedValue;
            weight += deals[i].weight;
        }
        EXPECT_NEAR(static_cast<double>(listWon / weight), derived.listReturn, 1e-12) << rules.key;
        EXPECT_NEAR(static_cast<double>(perfectWon / weight), derived.perfectReturn, 1e-12)
            << rules.key;
        EXPECT_LE(derived.listReturn, derived.perfectReturn) << rules.key;

        // Every deal is decided by one row: the shares add up to all deals
        // and the rows' values to the list's return.
        double shares = 0;
        double byRows = 0;
        for (const DerivedRow& row : derived.rows) {
            EXPECT_FALSE(row.classes.empty());
            shares += row.share;
            byRows += row.share * row.value;
        }
        EXPECT_NEAR(shares, 1.0, 1e-12) << rules.key;
        EXPECT_NEAR(byRows, derived.listReturn, 1e-9) << rules.key;

        // A row worth more than the row before it follows it only where some
        // deal holds both, so their order matters.
        const HoldClassIndex& index = HoldClassIndex::of(rules);
        const auto holdsRow = [&](std::size_t deal, const DerivedRow& row) {
            for (const std::uint8_t number : index.holdsOf(deal)) {
                for (const std::string& name : row.classes) {
                    if (number != HoldClassIndex::kNoClass && index.numberOf(name) == number) {
                        return true;
                    }
                }
            }
            return false;
        };
        for (std::size_t r = 0; r + 1 < derived.rows.size(); ++r) {
            if (derived.rows[r + 1].value <= derived.rows[r].value) {
                continue;
            }
            bool meet = false;
            for (std::size_t i = 0; i < deals.size() && !meet; i += kStep) {
                meet = holdsRow(i, derived.rows[r]) && holdsRow(i, derived.rows[r + 1]);
            }
            EXPECT_TRUE(meet) << rules.key << " rows " << r + 1 << " and " << r + 2;
        }
    }
}

// Stopping, as a screen that closes does, ends the work at its next step
// whether it is valuing the deals (the first 60 %) or ordering the classes.
TEST(DerivedList, StopEndsTheWorkAtItsNextStep) {
    for (const double stopAt : {0.0, 0.6}) {
        std::atomic<bool> stop{false};
        int callsAfterStop = 0;
        DerivationOptions options;
        options.dealStep = 7; // about 19,000 deal classes, 75 blocks of work
        options.stop = &stop;
        options.progress = [&](double share) {
            if (stop) {
                ++callsAfterStop;
            } else if (share > stopAt) {
                stop = true;
            }
        };
        const GameRules& rules = gameRules(game::DoubleBonus);
        const DerivedStrategy stopped = deriveStrategy(rules, rules.payTable(false).row, options);
        EXPECT_TRUE(stopped.rows.empty()) << stopAt;
        EXPECT_TRUE(stop) << stopAt;
        // The valuing threads finish the block they hold and report the end.
        EXPECT_LE(callsAfterStop, 2) << stopAt;
    }
}

TEST(DerivedList, KeepsToTheRowLimitAndEndsWithRedraw) {
    const GameRules& rules = gameRules(game::DoubleBonus);
    const DerivedStrategy longer = sampleList(rules);
    const DerivedStrategy shorter = sampleList(rules, 12);
    EXPECT_LE(shorter.rows.size(), 12u);
    EXPECT_GT(longer.rows.size(), shorter.rows.size());
    EXPECT_EQ(shorter.rows.back().classes.back(), "Redraw");
    EXPECT_LT(shorter.listReturn, longer.listReturn);
}

TEST(ClassFamilies, NeighboursOfOneFamilyShareARow) {
    struct Case {
        std::vector<std::string> classes;
        const char* row;
    };
    const Case cases[] = {
        {{"Four Aces", "Four 2-4", "Four 5-K"}, "Four Aces, 2-4, 5-K"},
        {{"Pat Royal", "Pat Straight Flush"}, "Pat Royal, Straight Flush"},
        {{"AKQ", "AKJ", "AQJ"}, "AKQ, AKJ, AQJ"},
        {{"KQs, KJs", "QJs"}, "KQs, KJs, QJs"},
        {{"4 ST, Open, 3 Hi Cards", "4 ST, Open, 2 Hi Cards"}, "4 ST, Open, 3/2 Hi Cards"},
        {{"3 STFL, Inside, 2 Hi", "3 STFL, Inside, 1 Hi"}, "3 STFL, Inside, 2/1 Hi"},
        {{"1 Deuce: Pat Straight", "1 Deuce: Pat Flush"}, "1 Deuce: Pat Straight, Flush"},
        {{"Ace", "King"}, "Ace, King"},
        {{"4 Royal"}, "4 Royal"},
    };
    for (const Case& c : cases) {
        for (const auto& name : c.classes) {
            EXPECT_EQ(classFamily(name), classFamily(c.classes.front())) << name;
        }
        EXPECT_EQ(rowName(c.classes), c.row);
    }
    // Different families stay apart.
    const std::pair<const char*, const char*> apart[] = {
        {"4 ST, Open, 3 Hi Cards", "4 ST, Inside, 3 Hi Cards"},
        {"1 Deuce: Pat Flush", "2 Deuces: Pat Flush"},
        {"QJs", "QJ"},
        {"KQJ", "QJ"},
        {"Two Pair", "Low Pair 22-TT"},
        {"Three of a Kind", "Four of a Kind"},
        {"Redraw", "Jack"},
    };
    for (const auto& [a, b] : apart) {
        EXPECT_NE(classFamily(a), classFamily(b)) << a << " / " << b;
    }
}

} // namespace
} // namespace vexley
