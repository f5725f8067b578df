// The cache of derived lists: a list read back as written, refused when its
// game, pay row or version differs or its text is damaged, written whole
// (no temporary left behind), and used instead of deriving again.

#include "engine/game_rules.h"
#include "strategy/derived_strategy_cache.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <unistd.h>

namespace vexley {
namespace {

// A short list with values that need every digit to read back.
DerivedStrategy fixtureList(const GameRules& rules) {
    DerivedStrategy list;
    list.gameId = rules.id;
    list.pays = rules.payTable(true).row;
    list.rows = {
        {"4 Royal", {"4 Royal"}, 18.5, 0.000361},
        {"Four Aces, 2-4", {"Four Aces", "Four 2-4"}, 1.0 / 3.0, 0.25},
        {"Redraw", {"Redraw"}, 0.3598, 0.7496389999999999},
    };
    list.listReturn = 0.9954291876123;
    list.perfectReturn = 0.99543904;
    return list;
}

class CacheFolder : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vexley-cache-test-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override { std::filesystem::remove_all(folder_); }

    std::filesystem::path folder_;
};

TEST_F(CacheFolder, ListReadsBackAsWrittenAndNoTemporaryRemains) {
    const GameRules& rules = gameRules(game::JacksOrBetter);
    const DerivedStrategy list = fixtureList(rules);
    ASSERT_TRUE(writeCachedStrategy(folder_, rules, list));
    ASSERT_TRUE(writeCachedStrategy(folder_, rules, list)); // over the old file

    const auto read = readCachedStrategy(folder_, rules, list.pays);
    ASSERT_TRUE(read);
    EXPECT_EQ(read->gameId, list.gameId);
    EXPECT_EQ(read->listReturn, list.listReturn);
    EXPECT_EQ(read->perfectReturn, list.perfectReturn);
    ASSERT_EQ(read->rows.size(), list.rows.size());
    for (std::size_t i = 0; i < list.rows.size(); ++i) {
        EXPECT_EQ(read->rows[i].name, list.rows[i].name);
        EXPECT_EQ(read->rows[i].classes, list.rows[i].classes);
        EXPECT_EQ(read->rows[i].value, list.rows[i].value);
        EXPECT_EQ(read->rows[i].share, list.rows[i].share);
    }
    const auto files = std::distance(std::filesystem::directory_iterator(folder_),
                                     std::filesystem::directory_iterator());
    EXPECT_EQ(files, 1);
}

TEST_F(CacheFolder, ListOfAnotherPayRowOrGameIsRefused) {
    const GameRules& jacks = gameRules(game::JacksOrBetter);
    const DerivedStrategy list = fixtureList(jacks);
    ASSERT_TRUE(writeCachedStrategy(folder_, jacks, list));
    EXPECT_FALSE(readCachedStrategy(folder_, jacks, jacks.payTable(false).row));

    // The same text under another pay row, game or version is not taken.
    const std::string text = derivedStrategyText(jacks, list);
    EXPECT_TRUE(parseDerivedStrategy(text, jacks, list.pays));
    EXPECT_FALSE(parseDerivedStrategy(text, jacks, jacks.payTable(false).row));
    const GameRules& bonus = gameRules(game::BonusPoker);
    EXPECT_FALSE(parseDerivedStrategy(text, bonus, list.pays));
    std::string older = text;
    const std::string version = '\t' + std::to_string(kDerivationVersion) + '\t';
    ASSERT_NE(older.find(version), std::string::npos);
    older.replace(older.find(version), version.size(),
                  '\t' + std::to_string(kDerivationVersion - 1) + '\t');
    EXPECT_FALSE(parseDerivedStrategy(older, jacks, list.pays));
}

TEST_F(CacheFolder, DamagedFileCountsAsNoFile) {
    const GameRules& rules = gameRules(game::JacksOrBetter);
    const DerivedStrategy list = fixtureList(rules);
    const std::string text = derivedStrategyText(rules, list);
    const auto replaced = [&text](std::string_view from, std::string_view to) {
        std::string damaged = text;
        damaged.replace(damaged.find(from), from.size(), to);
        return damaged;
    };
    const std::string damaged[] = {
        text.substr(0, text.size() / 2),    // cut short
        text.substr(0, text.find("end")),   // no end line
        text + "row\t1\t0\tJack\n",         // more after the end
        replaced("\t18.5\t", "\t18.5x\t"),  // not a number
        replaced("\t18.5\t", "\tnan\t"),    // not a finite number
        replaced("\tRedraw\n", "\tJack\n"), // no Redraw at the end
        replaced("\tFour 2-4", "\t"),       // an empty class
        replaced("return\t", "returns\t"),  // a wrong key
        "",
    };
    for (const std::string& bad : damaged) {
        EXPECT_FALSE(parseDerivedStrategy(bad, rules, list.pays)) << bad;
    }
    // A damaged file on disk reads as no list.
    std::filesystem::create_directories(folder_);
    std::ofstream(derivedStrategyFile(folder_, rules, list.pays)) << damaged[0];
    EXPECT_FALSE(readCachedStrategy(folder_, rules, list.pays));
}

TEST_F(CacheFolder, CachedListIsUsedInsteadOfDerivingAgain) {
    const GameRules& rules = gameRules(game::JacksOrBetter);
    const DerivedStrategy list = fixtureList(rules);
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", folder_.c_str(), 1), 0);
    EXPECT_EQ(derivedStrategyCacheFolder(), folder_ / "Vexley");
    ASSERT_TRUE(writeCachedStrategy(derivedStrategyCacheFolder(), rules, list));
    // The fixture is no list the search would make: getting it back shows
    // it was read, not derived.
    const DerivedStrategy got = cachedOrDerivedStrategy(rules, list.pays);
    EXPECT_EQ(got.listReturn, list.listReturn);
    EXPECT_EQ(got.rows.size(), 3u);

    // A relative XDG_CACHE_HOME is not used; HOME's .cache is.
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", "relative/cache", 1), 0);
    ASSERT_EQ(::setenv("HOME", folder_.c_str(), 1), 0);
    EXPECT_EQ(derivedStrategyCacheFolder(), folder_ / ".cache" / "Vexley");
    ::unsetenv("XDG_CACHE_HOME");
}

} // namespace
} // namespace vexley
