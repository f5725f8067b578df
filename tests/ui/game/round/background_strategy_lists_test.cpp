// The game screen's derived lists: nothing until the list is read, then the
// list; another pay row starts over; closing while a list is derived does
// not wait for the derivation to end.

#include "strategy/derived_strategy_cache.h"
#include "ui/game/round/background_strategy_lists.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <thread>

namespace vexley {
namespace {

class BackgroundLists : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(cache.isValid());
        ASSERT_EQ(::setenv("XDG_CACHE_HOME", cache.path().toLocal8Bit().constData(), 1), 0);
    }
    void TearDown() override { ::unsetenv("XDG_CACHE_HOME"); }

    // A short made-up list of the game's regular table, in the cache.
    static DerivedStrategy cacheList(const GameRules& rules) {
        DerivedStrategy list{rules.id, rules.payTable(false).row, {}, 0.97, 0.98};
        list.rows = {{"4 Royal", {"4 Royal"}, 18.5, 0.01}, {"Redraw", {"Redraw"}, 0.25, 0.99}};
        EXPECT_TRUE(writeCachedStrategy(derivedStrategyCacheFolder(), rules, list));
        return list;
    }

    // Asks until the list is there (a minute at most).
    static std::shared_ptr<const DerivedStrategy>
    waitFor(StrategyLists& lists, const GameRules& rules, const PayTable& pays) {
        for (int tries = 0; tries < 6000; ++tries) {
            if (auto list = lists.list(rules, pays)) {
                return list;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        return nullptr;
    }

    QTemporaryDir cache;
};

TEST_F(BackgroundLists, NothingUntilReadThenTheListOfThatRow) {
    const GameRules& deuces = gameRules(game::DeucesWild);
    const DerivedStrategy cached = cacheList(deuces);
    BackgroundStrategyLists lists;
    EXPECT_EQ(lists.list(deuces, cached.pays), nullptr);
    const auto ready = waitFor(lists, deuces, cached.pays);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->rows.size(), 2u);
    EXPECT_EQ(ready->rows[0].name, "4 Royal");
    EXPECT_EQ(ready->pays, cached.pays);

    // Another game's row is not that list; coming back reads it again.
    const GameRules& jacks = gameRules(game::JacksOrBetter);
    const DerivedStrategy other = cacheList(jacks);
    EXPECT_EQ(lists.list(jacks, other.pays), nullptr);
    const auto jacksList = waitFor(lists, jacks, other.pays);
    ASSERT_NE(jacksList, nullptr);
    EXPECT_EQ(jacksList->gameId, game::JacksOrBetter);
    EXPECT_EQ(lists.list(deuces, cached.pays), nullptr);
    EXPECT_NE(waitFor(lists, deuces, cached.pays), nullptr);
}

TEST_F(BackgroundLists, ClosingWhileDerivingStopsTheWorkAndKeepsNoFile) {
    const GameRules& rules = gameRules(game::DoubleBonus);
    {
        BackgroundStrategyLists lists;
        EXPECT_EQ(lists.list(rules, rules.payTable(true).row), nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    } // stops the derivation; a derivation that ran to its end would be cached
    EXPECT_FALSE(readCachedStrategy(derivedStrategyCacheFolder(), rules, rules.payTable(true).row));
}

} // namespace
} // namespace vexley
