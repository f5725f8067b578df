// The commands on a derived list: table prints it with its returns, advise
// and simulate follow it, for a game without a hand-made table and, with
// --derive, for one with it. The lists come from a cache folder of the test
// holding short made-up lists with the figures their rows really give, so
// nothing is derived there (the derivation has tests of its own) and what
// the commands print can only come from those lists. A cache file that is
// no sound list (rows edited, figures edited, a pipe in its place) is
// neither followed nor waited on: the list is derived again.

#include "engine/game_rules.h"
#include "strategy/derived_strategy_cache.h"
#include "tests/tools/run_analyze.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fcntl.h>
#include <filesystem>
#include <fstream>
#include <functional>
#include <future>
#include <sstream>
#include <sys/stat.h>
#include <unistd.h>

namespace vexley::analyze {
namespace {

using test_support::Outcome;
using test_support::run;

// A list of the rows' classes with the figures they give over every deal,
// counted once per test program.
DerivedStrategy valued(int gameId, bool altPayTable, std::vector<std::string> classes) {
    const GameRules& rules = gameRules(gameId);
    std::vector<DerivedRow> rows;
    for (std::string& name : classes) {
        rows.push_back({name, {std::move(name)}, 0, 0});
    }
    return valueStrategyList(rules, rules.payTable(altPayTable).row, rows);
}

// Deuces Wild 3/2: hold three deuces, else two, else nothing.
const DerivedStrategy& deucesList() {
    static const DerivedStrategy list =
        valued(game::DeucesWild, false, {"3 Deuces", "2 Deuces", "Redraw"});
    return list;
}

// Jacks or Better 9/6: a four-card royal, else nothing.
const DerivedStrategy& royalList() {
    static const DerivedStrategy list = valued(game::JacksOrBetter, true, {"4 Royal", "Redraw"});
    return list;
}

std::string table(const DerivedStrategy& list) {
    std::string text;
    for (const std::string& row : formatDerivedRows(list)) {
        text += row + '\n';
    }
    return text + formatDerivedReturns(list) + '\n';
}

std::string adviceLine(const DerivedStrategy& list, std::size_t row, const char* mask) {
    char text[128];
    std::snprintf(text, sizeof text, "%zu\t%s\t%.4f\t%s\n", row + 1, list.rows[row].name.c_str(),
                  list.rows[row].value, mask);
    return text;
}

// Runs the command, two minutes at most: longer, it is stuck opening the
// pipe at `pipe`, which a writer then opens so that the test fails instead
// of hanging.
Outcome runWithin(const std::vector<std::string>& args, const std::filesystem::path& pipe) {
    auto outcome = std::async(std::launch::async, [&args] { return run(args); });
    if (outcome.wait_for(std::chrono::minutes(2)) != std::future_status::ready) {
        ADD_FAILURE() << "still running after two minutes";
        const int fd = ::open(pipe.c_str(), O_WRONLY | O_NONBLOCK);
        if (fd >= 0) {
            ::close(fd);
        }
    }
    return outcome.get();
}

class DerivedListCommands : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vexley-derived-commands-" + std::to_string(::getpid()));
        ASSERT_EQ(::setenv("XDG_CACHE_HOME", folder_.c_str(), 1), 0);
    }
    void TearDown() override {
        ::unsetenv("XDG_CACHE_HOME");
        std::filesystem::remove_all(folder_);
    }

    static void cache(const DerivedStrategy& list) {
        ASSERT_FALSE(list.rows.empty());
        ASSERT_TRUE(
            writeCachedStrategy(derivedStrategyCacheFolder(), gameRules(list.gameId), list));
    }

    static std::filesystem::path deucesFile() {
        const GameRules& deuces = gameRules(game::DeucesWild);
        return derivedStrategyFile(derivedStrategyCacheFolder(), deuces,
                                   deuces.payTable(false).row);
    }

    // The faults of a cache file: each leaves the Deuces Wild 3/2 file so.
    static std::vector<std::pair<const char*, std::function<void()>>> faults() {
        const GameRules& deuces = gameRules(game::DeucesWild);
        const std::string text = derivedStrategyText(deuces, deucesList());
        return {
            {"every row says Redraw",
             [=] {
                 DerivedStrategy edited = deucesList();
                 for (DerivedRow& row : edited.rows) {
                     row.classes = {"Redraw"};
                 }
                 std::ofstream(deucesFile()) << derivedStrategyText(deuces, edited);
             }},
            {"return 1.5 1.6",
             [=] {
                 std::string edited = text;
                 const auto line = edited.find("return\t");
                 edited.replace(line, edited.find('\n', line) - line, "return\t1.5\t1.6");
                 std::ofstream(deucesFile()) << edited;
             }},
            {"a pipe in its place", [] { ASSERT_EQ(::mkfifo(deucesFile().c_str(), 0600), 0); }},
        };
    }

    std::filesystem::path folder_;
};

TEST_F(DerivedListCommands, TablePrintsTheListAndItsReturns) {
    cache(deucesList());
    cache(royalList());
    const Outcome r = run({"table", "--game", "deuces", "--paytable", "3/2"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    EXPECT_EQ(r.out, table(deucesList()));
    EXPECT_EQ(r.out.rfind("    1   3 Deuces  ", 0), 0u) << r.out;

    // The hand-made table unless --derive asks for the derived one.
    EXPECT_EQ(run({"table", "--game", "jacks", "--paytable", "9/6"}).out.find("List return"),
              std::string::npos);
    const Outcome derived = run({"table", "--game", "jacks", "--paytable", "9/6", "--derive"});
    EXPECT_EQ(derived.out, table(royalList()));
}

TEST_F(DerivedListCommands, AdviseFollowsTheList) {
    cache(deucesList());
    cache(royalList());
    const Outcome r = run({"advise", "--game", "deuces", "--paytable", "3/2", "-"},
                          "2c 2d 2h Ts 4d\n2c 2d 9h Ts 4d\n2c 8d 9h Ts 4d\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, adviceLine(deucesList(), 0, "11100") + adviceLine(deucesList(), 1, "11000") +
                         adviceLine(deucesList(), 2, "00000"));
    EXPECT_EQ(run({"advise", "--game", "jacks", "--paytable", "9/6", "--derive", "As", "Ks", "Qs",
                   "Js", "3d"})
                  .out,
              adviceLine(royalList(), 0, "11110"));
}

TEST_F(DerivedListCommands, SimulatePlaysTheListAndStatesItsReturn) {
    cache(deucesList());
    const Outcome r = run({"simulate", "--game", "deuces", "--paytable", "3/2", "--rounds", "2000",
                           "--pace", "fast"});
    EXPECT_EQ(r.status, 0) << r.err;
    char line[64];
    std::snprintf(line, sizeof line, "advisor return\t%.4f\n", 100.0 * deucesList().listReturn);
    EXPECT_NE(r.out.find(line), std::string::npos) << r.out;
}

// Each fault: the list is derived again (no three-row list), holds a dealt
// royal, and replaces the file.
TEST_F(DerivedListCommands, AdviseOnAFaultyCacheHoldsADealtRoyal) {
    for (const auto& [what, make] : faults()) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(deucesFile().parent_path());
        make();
        const Outcome r = runWithin(
            {"advise", "--game", "deuces", "--paytable", "3/2", "As", "Ks", "Qs", "Js", "Ts"},
            deucesFile());
        EXPECT_EQ(r.status, 0) << r.err;
        ASSERT_GT(r.out.size(), 6u);
        EXPECT_EQ(r.out.substr(r.out.size() - 6), "11111\n") << r.out;
        ASSERT_TRUE(std::filesystem::is_regular_file(deucesFile()));
        const auto kept = readCachedStrategy(derivedStrategyCacheFolder(),
                                             gameRules(game::DeucesWild), deucesList().pays);
        ASSERT_TRUE(kept);
        EXPECT_GT(kept->rows.size(), 3u);
    }
}

TEST_F(DerivedListCommands, TableOnAFaultyCachePrintsTheListDerivedAgain) {
    for (const auto& [what, make] : faults()) {
        SCOPED_TRACE(what);
        std::filesystem::remove_all(folder_);
        std::filesystem::create_directories(deucesFile().parent_path());
        make();
        const Outcome r =
            runWithin({"table", "--game", "deuces", "--paytable", "3/2"}, deucesFile());
        EXPECT_EQ(r.status, 0) << r.err;
        ASSERT_TRUE(std::filesystem::is_regular_file(deucesFile()));
        const auto kept = readCachedStrategy(derivedStrategyCacheFolder(),
                                             gameRules(game::DeucesWild), deucesList().pays);
        ASSERT_TRUE(kept);
        EXPECT_GT(kept->rows.size(), 3u);
        EXPECT_EQ(r.out, table(*kept));
        EXPECT_EQ(r.out.find("150.0000 %"), std::string::npos);
    }
}

} // namespace
} // namespace vexley::analyze
