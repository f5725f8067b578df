// The game screen's derived lists: nothing until the list is read, then the
// list; another pay row starts over; a cache file that is no list (a pipe,
// rows edited) is never followed nor waited on, the list is derived instead;
// closing while a list is derived or a pipe is in the cache does not wait
// for the derivation to end.

#include "engine/card.h"
#include "strategy/derived_advisor.h"
#include "strategy/derived_strategy_cache.h"
#include "ui/game/round/background_strategy_lists.h"

#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

namespace vexley {
namespace {

// Opens the pipe at `path` for writing and closes it again: a reader stuck
// opening it (the fault this guards against) goes on, so that a test fails
// instead of hanging.
void releasePipe(const std::filesystem::path& path) {
    const int fd = ::open(path.c_str(), O_WRONLY | O_NONBLOCK);
    if (fd >= 0) {
        ::close(fd);
    }
}

class BackgroundLists : public testing::Test {
  protected:
    void SetUp() override {
        ASSERT_TRUE(cache.isValid());
        ASSERT_EQ(::setenv("XDG_CACHE_HOME", cache.path().toLocal8Bit().constData(), 1), 0);
    }
    void TearDown() override { ::unsetenv("XDG_CACHE_HOME"); }

    const GameRules& deuces = gameRules(game::DeucesWild);

    // A short list of a Deuces Wild table that the search would not make
    // (hold three deuces, else two, else nothing), with the figures its rows
    // give, in the cache.
    DerivedStrategy cacheList(bool altPayTable) const {
        const DerivedStrategy list = valueStrategyList(deuces, deuces.payTable(altPayTable).row,
                                                       {{"3 Deuces", {"3 Deuces"}, 0, 0},
                                                        {"2 Deuces", {"2 Deuces"}, 0, 0},
                                                        {"Redraw", {"Redraw"}, 0, 0}});
        EXPECT_EQ(list.rows.size(), 3u);
        EXPECT_TRUE(writeCachedStrategy(derivedStrategyCacheFolder(), deuces, list));
        return list;
    }

    std::filesystem::path cacheFile(const PayTable& pays) const {
        return derivedStrategyFile(derivedStrategyCacheFolder(), deuces, pays);
    }

    // Asks until the list is there (two minutes at most); then lets go of a
    // reader stuck at `pipe`, if any.
    static std::shared_ptr<const DerivedStrategy> waitFor(StrategyLists& lists,
                                                          const GameRules& rules,
                                                          const PayTable& pays,
                                                          const std::filesystem::path& pipe = {}) {
        for (int tries = 0; tries < 12000; ++tries) {
            if (auto list = lists.list(rules, pays)) {
                return list;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(10));
        }
        if (!pipe.empty()) {
            releasePipe(pipe);
        }
        return nullptr;
    }

    QTemporaryDir cache;
};

TEST_F(BackgroundLists, NothingUntilReadThenTheListOfThatRow) {
    const DerivedStrategy cached = cacheList(false);
    BackgroundStrategyLists lists;
    EXPECT_EQ(lists.list(deuces, cached.pays), nullptr);
    const auto ready = waitFor(lists, deuces, cached.pays);
    ASSERT_NE(ready, nullptr);
    EXPECT_EQ(ready->rows.size(), 3u); // the cached list, not one derived
    EXPECT_EQ(ready->rows[0].name, "3 Deuces");
    EXPECT_EQ(ready->pays, cached.pays);

    // Another pay row is not that list; coming back reads it again.
    const DerivedStrategy other = cacheList(true);
    ASSERT_NE(other.pays, cached.pays);
    EXPECT_EQ(lists.list(deuces, other.pays), nullptr);
    const auto otherList = waitFor(lists, deuces, other.pays);
    ASSERT_NE(otherList, nullptr);
    EXPECT_EQ(otherList->pays, other.pays);
    EXPECT_EQ(otherList->rows.size(), 3u);
    EXPECT_EQ(lists.list(deuces, cached.pays), nullptr);
    EXPECT_NE(waitFor(lists, deuces, cached.pays), nullptr);
}

// A pipe where the file belongs, and a list whose rows all say "Redraw"
// under its header and returns: the list is derived, holds a dealt royal
// and replaces the file.
TEST_F(BackgroundLists, CacheFileThatIsNoListIsDerivedAgain) {
    const PayTable& pays = deuces.payTable(false).row;
    const std::filesystem::path file = cacheFile(pays);
    const std::function<void()> faults[] = {
        [&] {
            std::filesystem::create_directories(file.parent_path());
            ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
        },
        [&] {
            DerivedStrategy edited = cacheList(false);
            for (DerivedRow& row : edited.rows) {
                row.classes = {"Redraw"};
            }
            std::ofstream(file, std::ios::binary) << derivedStrategyText(deuces, edited);
        },
    };
    const std::array<Card, kHandSize> royal = {
        makeCard(rank::Ace, suit::Hearts), makeCard(rank::King, suit::Hearts),
        makeCard(rank::Queen, suit::Hearts), makeCard(rank::Jack, suit::Hearts),
        makeCard(rank::Ten, suit::Hearts)};
    for (std::size_t f = 0; f < std::size(faults); ++f) {
        SCOPED_TRACE(f);
        std::filesystem::remove_all(file.parent_path());
        faults[f]();
        BackgroundStrategyLists lists;
        const auto ready = waitFor(lists, deuces, pays, file);
        ASSERT_NE(ready, nullptr);
        EXPECT_GT(ready->rows.size(), 3u);
        EXPECT_EQ(adviseByList(deuces, *ready, royal).mask, 0x1Fu);
        ASSERT_TRUE(std::filesystem::is_regular_file(file));
        const auto kept = readCachedStrategy(derivedStrategyCacheFolder(), deuces, pays);
        ASSERT_TRUE(kept);
        EXPECT_EQ(derivedStrategyText(deuces, *kept), derivedStrategyText(deuces, *ready));
    }
}

TEST_F(BackgroundLists, ClosingWithAPipeInTheCacheDoesNotWait) {
    const PayTable& pays = deuces.payTable(true).row;
    const std::filesystem::path file = cacheFile(pays);
    std::filesystem::create_directories(file.parent_path());
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    auto closed = std::async(std::launch::async, [&] {
        BackgroundStrategyLists lists;
        EXPECT_EQ(lists.list(deuces, pays), nullptr);
        std::this_thread::sleep_for(std::chrono::milliseconds(50));
    });
    if (closed.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
        ADD_FAILURE() << "closing still waits after two minutes";
        releasePipe(file);
    }
    closed.get();
    // Stopped before a list was derived: nothing written over the pipe.
    struct stat status {};
    ASSERT_EQ(::lstat(file.c_str(), &status), 0);
    EXPECT_TRUE(S_ISFIFO(status.st_mode));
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
