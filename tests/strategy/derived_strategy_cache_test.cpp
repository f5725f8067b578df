// The cache of derived lists: a list read back as written, refused when its
// game, pay row or version differs, its text is damaged, its rows are no
// list of the game or its figures are not its rows' (then derived again and
// the file replaced), read only from a regular file (a pipe in its place is
// never waited on), written whole (no temporary left behind), and a sound
// list used instead of deriving again.

#include "engine/card.h"
#include "engine/game_rules.h"
#include "strategy/derived_advisor.h"
#include "strategy/derived_strategy_cache.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <atomic>
#include <chrono>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

namespace vexley {
namespace {

// A short list of Jacks or Better classes with values that need every digit
// to read back (its figures are made up: the reading does not count them).
DerivedStrategy fixtureList(const GameRules& rules) {
    DerivedStrategy list;
    list.gameId = rules.id;
    list.pays = rules.payTable(true).row;
    list.rows = {
        {"4 Royal", {"4 Royal"}, 18.5, 0.000361},
        {"Pat Straight, Full House", {"Pat Straight", "Pat Full House"}, 1.0 / 3.0, 0.25},
        {"Redraw", {"Redraw"}, 0.3598, 0.7496389999999999},
    };
    list.listReturn = 0.9954291876123;
    list.perfectReturn = 0.99543904;
    return list;
}

// Deuces Wild's regular table played by a list the search would not make
// (hold three deuces, else two, else nothing), with the figures those rows
// really give over every deal: a list that checks out, counted once.
const DerivedStrategy& deucesList() {
    static const DerivedStrategy list = [] {
        const GameRules& deuces = gameRules(game::DeucesWild);
        return valueStrategyList(deuces, deuces.payTable(false).row,
                                 {{"3 Deuces", {"3 Deuces"}, 0, 0},
                                  {"2 Deuces", {"2 Deuces"}, 0, 0},
                                  {"Redraw", {"Redraw"}, 0, 0}});
    }();
    return list;
}

std::string fileText(const std::filesystem::path& path) {
    std::ifstream file(path, std::ios::binary);
    std::ostringstream text;
    text << file.rdbuf();
    return text.str();
}

// Each row's classes replaced by "Redraw", its header and return line kept.
std::string everyRowRedraw(const std::string& text) {
    std::istringstream lines(text);
    std::string edited;
    for (std::string line; std::getline(lines, line);) {
        if (line.rfind("row\t", 0) == 0) {
            std::size_t tab = line.find('\t', line.find('\t', 4) + 1);
            line = line.substr(0, tab) + "\tRedraw";
        }
        edited += line + '\n';
    }
    return edited;
}

// Runs `work` and waits two minutes at most. Longer, it is a reader stuck
// opening the pipe at `pipe`: a writer opens the pipe so that the reader
// goes on, and the test fails instead of hanging.
template <typename Work> auto withinTime(const std::filesystem::path& pipe, Work work) {
    auto result = std::async(std::launch::async, work);
    if (result.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
        ADD_FAILURE() << "still waiting on the pipe after two minutes";
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
        }
    }
    return result.get();
}

constexpr unsigned kAllFive = 0x1F;

std::array<Card, kHandSize> royalInSpades() {
    return {makeCard(rank::Ace, suit::Spades), makeCard(rank::King, suit::Spades),
            makeCard(rank::Queen, suit::Spades), makeCard(rank::Jack, suit::Spades),
            makeCard(rank::Ten, suit::Spades)};
}

class CacheFolder : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vexley-cache-test-" + std::to_string(::getpid()) + "-" +
                   testing::UnitTest::GetInstance()->current_test_info()->name());
        std::filesystem::remove_all(folder_);
    }
    void TearDown() override {
        ::unsetenv("XDG_CACHE_HOME");
        if (home_.empty()) {
            ::unsetenv("HOME");
        } else {
            ::setenv("HOME", home_.c_str(), 1);
        }
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
    std::string home_ = std::getenv("HOME") != nullptr ? std::getenv("HOME") : "";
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

TEST_F(CacheFolder, DamagedFileOrRowsOfNoListCountAsNoFile) {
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
        replaced("\tPat Full House", "\t"), // an empty class
        replaced("return\t", "returns\t"),  // a wrong key
        "",
        everyRowRedraw(text),                                       // "Redraw" on every row
        replaced("\t4 Royal\n", "\t5 Royal\n"),                     // no class of the game
        replaced("\t4 Royal\n", "\t3 Deuces\n"),                    // a class of another game
        replaced("\tPat Full House", "\tPat Straight"),             // a class twice in a row
        replaced("row\t0.3598", "row\t1\t0\t4 Royal\nrow\t0.3598"), // a class on two rows
        replaced("row\t0.3598", "row\t1\t0\tRedraw\nrow\t0.3598"),  // "Redraw" twice
        replaced("\tPat Full House", "\tTwo Pair"),                 // two families on one row
    };
    for (const std::string& bad : damaged) {
        EXPECT_FALSE(parseDerivedStrategy(bad, rules, list.pays)) << bad;
    }
    // A damaged file on disk reads as no list.
    std::filesystem::create_directories(folder_);
    std::ofstream(derivedStrategyFile(folder_, rules, list.pays)) << damaged[0];
    EXPECT_FALSE(readCachedStrategy(folder_, rules, list.pays));
}

// Over a sample of the deals: a derived list and a made-up list with their
// own figures check out; any figure changed, or rows moved under their
// figures, does not.
TEST(CachedListFigures, OnlyTheFiguresOfTheRowsCheckOut) {
    const GameRules& rules = gameRules(game::JacksOrBetter);
    const PayTable& pays = rules.payTable(true).row;
    DerivationOptions sample;
    sample.dealStep = 97; // about 1,400 of the 134,459 deal classes
    sample.shakes = 2;
    const auto readBack = [&](const DerivedStrategy& list) {
        return parseDerivedStrategy(derivedStrategyText(rules, list), rules, pays);
    };

    const auto derived = readBack(deriveStrategy(rules, pays, sample));
    ASSERT_TRUE(derived);
    EXPECT_EQ(checkStrategyFigures(rules, *derived, sample), FigureCheck::Sound);

    const DerivedStrategy madeUp =
        valueStrategyList(rules, pays,
                          {{"4 Royal", {"4 Royal"}, 0, 0},
                           {"High Pair JJ-AA", {"High Pair JJ-AA"}, 0, 0},
                           {"Pat Straight, Flush", {"Pat Straight", "Pat Flush"}, 0, 0},
                           {"Redraw", {"Redraw"}, 0, 0}},
                          sample);
    ASSERT_EQ(madeUp.rows.size(), 4u);
    ASSERT_TRUE(readBack(madeUp));
    EXPECT_EQ(checkStrategyFigures(rules, *readBack(madeUp), sample), FigureCheck::Sound);

    const std::function<void(DerivedStrategy&)> edits[] = {
        [](DerivedStrategy& l) {
            l.listReturn = 1.5;
            l.perfectReturn = 1.6;
        },
        [](DerivedStrategy& l) { l.listReturn *= 1 + 1e-8; },
        [](DerivedStrategy& l) { l.perfectReturn -= 1e-6; },
        [](DerivedStrategy& l) { l.rows[1].value += 0.0001; },
        [](DerivedStrategy& l) { l.rows[2].share *= 0.5; },
        [](DerivedStrategy& l) { l.rows.back().value = 0; },
        // A royal draw after the high pair, the figures left as they were.
        [](DerivedStrategy& l) { std::swap(l.rows[0].classes, l.rows[1].classes); },
    };
    for (std::size_t e = 0; e < std::size(edits); ++e) {
        DerivedStrategy edited = madeUp;
        edits[e](edited);
        const auto read = readBack(edited);
        ASSERT_TRUE(read) << "edit " << e;
        EXPECT_EQ(checkStrategyFigures(rules, *read, sample), FigureCheck::Wrong) << "edit " << e;
    }

    // A stop set before the check ends it without a verdict.
    const std::atomic<bool> stop{true};
    DerivationOptions stopped = sample;
    stopped.stop = &stop;
    EXPECT_EQ(checkStrategyFigures(rules, madeUp, stopped), FigureCheck::Stopped);
}

// The faulty files of the cache: each is refused and the list derived again
// over every deal; the new list holds a dealt royal and replaces the file.
TEST_F(CacheFolder, FaultyFileIsDerivedAgainAndReplaced) {
    const GameRules& rules = gameRules(game::DeucesWild);
    const DerivedStrategy& good = deucesList();
    ASSERT_EQ(good.rows.size(), 3u);
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", folder_.c_str(), 1), 0);
    const std::filesystem::path folder = derivedStrategyCacheFolder();
    const std::filesystem::path file = derivedStrategyFile(folder, rules, good.pays);
    const std::string text = derivedStrategyText(rules, good);

    struct Fault {
        const char* what;
        std::function<void()> make;
    };
    const Fault faults[] = {
        {"every row says Redraw",
         [&] { std::ofstream(file, std::ios::binary) << everyRowRedraw(text); }},
        {"return 1.5 1.6",
         [&] {
             std::string edited = text;
             const auto line = edited.find("return\t");
             edited.replace(line, edited.find('\n', line) - line, "return\t1.5\t1.6");
             std::ofstream(file, std::ios::binary) << edited;
         }},
        {"a pipe in its place", [&] { ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0); }},
    };
    for (const Fault& fault : faults) {
        SCOPED_TRACE(fault.what);
        std::filesystem::remove_all(folder);
        std::filesystem::create_directories(folder);
        fault.make();
        double largestShare = 0;
        const DerivedStrategy got = withinTime(file, [&] {
            return cachedOrDerivedStrategy(rules, good.pays, [&](double share) {
                if (share < 1.0) {
                    largestShare = std::max(largestShare, share);
                }
            });
        });
        EXPECT_GT(largestShare, 0.6) << "derived: progress through the search";
        EXPECT_GT(got.rows.size(), 3u);
        EXPECT_EQ(adviseByList(rules, got, royalInSpades()).mask, kAllFive);
        ASSERT_TRUE(std::filesystem::is_regular_file(file));
        EXPECT_EQ(fileText(file), derivedStrategyText(rules, got));
    }
}

TEST_F(CacheFolder, OnlyARegularFileIsRead) {
    const GameRules& rules = gameRules(game::JacksOrBetter);
    const DerivedStrategy list = fixtureList(rules);
    const std::filesystem::path file = derivedStrategyFile(folder_, rules, list.pays);
    std::filesystem::create_directories(folder_);

    // A pipe with no writer: refused at once, then written over.
    ASSERT_EQ(::mkfifo(file.c_str(), 0600), 0);
    EXPECT_FALSE(withinTime(file, [&] { return readCachedStrategy(folder_, rules, list.pays); }));
    ASSERT_TRUE(writeCachedStrategy(folder_, rules, list));
    EXPECT_TRUE(std::filesystem::is_regular_file(file));
    EXPECT_TRUE(readCachedStrategy(folder_, rules, list.pays));

    // A folder: no list, nothing written, no temporary left.
    std::filesystem::remove(file);
    std::filesystem::create_directory(file);
    EXPECT_FALSE(readCachedStrategy(folder_, rules, list.pays));
    EXPECT_FALSE(writeCachedStrategy(folder_, rules, list));
    EXPECT_TRUE(std::filesystem::is_directory(file));
    const auto entries = std::distance(std::filesystem::directory_iterator(folder_),
                                       std::filesystem::directory_iterator());
    EXPECT_EQ(entries, 1);
}

TEST_F(CacheFolder, SoundCachedListIsUsedInsteadOfDerivingAgain) {
    const GameRules& rules = gameRules(game::DeucesWild);
    const DerivedStrategy& list = deucesList();
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", folder_.c_str(), 1), 0);
    EXPECT_EQ(derivedStrategyCacheFolder(), folder_ / "Vexley");
    ASSERT_TRUE(writeCachedStrategy(derivedStrategyCacheFolder(), rules, list));
    const std::string text =
        fileText(derivedStrategyFile(derivedStrategyCacheFolder(), rules, list.pays));

    // A stop while the list is checked: no list, and the file stays.
    const std::atomic<bool> stop{true};
    EXPECT_TRUE(cachedOrDerivedStrategy(rules, list.pays, {}, &stop).rows.empty());

    // The list is no list the search would make, and a derivation reports
    // its progress on the way: one report, when done, and this list back
    // show it was read, not derived.
    std::vector<double> reports;
    const DerivedStrategy got =
        cachedOrDerivedStrategy(rules, list.pays, [&](double share) { reports.push_back(share); });
    EXPECT_EQ(reports, std::vector<double>{1.0});
    EXPECT_EQ(got.listReturn, list.listReturn);
    ASSERT_EQ(got.rows.size(), 3u);
    EXPECT_EQ(got.rows[1].classes, list.rows[1].classes);
    EXPECT_EQ(fileText(derivedStrategyFile(derivedStrategyCacheFolder(), rules, list.pays)), text);

    // A relative XDG_CACHE_HOME is not used; HOME's .cache is.
    ASSERT_EQ(::setenv("XDG_CACHE_HOME", "relative/cache", 1), 0);
    ASSERT_EQ(::setenv("HOME", folder_.c_str(), 1), 0);
    EXPECT_EQ(derivedStrategyCacheFolder(), folder_ / ".cache" / "Vexley");
}

} // namespace
} // namespace vexley
