// The commands on a derived list: table prints it with its returns, advise
// and simulate follow it, for a game without a hand-made table and, with
// --derive, for one with it. The lists come from a cache folder of the test
// holding short made-up lists, so nothing is derived here (the derivation
// has tests of its own) and what the commands print can only come from
// those lists.

#include "engine/game_rules.h"
#include "strategy/derived_strategy_cache.h"
#include "tests/tools/run_analyze.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <unistd.h>

namespace vexley::analyze {
namespace {

using test_support::Outcome;
using test_support::run;

class DerivedListCommands : public testing::Test {
  protected:
    void SetUp() override {
        folder_ = std::filesystem::temp_directory_path() /
                  ("vexley-derived-commands-" + std::to_string(::getpid()));
        ASSERT_EQ(::setenv("XDG_CACHE_HOME", folder_.c_str(), 1), 0);
        // Deuces Wild 3/2: hold three deuces, else two, else nothing.
        const GameRules& deuces = gameRules(game::DeucesWild);
        DerivedStrategy list{deuces.id, deuces.payTable(false).row, {}, 0.5, 0.9};
        list.rows = {{"3 Deuces", {"3 Deuces"}, 14.25, 0.01},
                     {"2 Deuces", {"2 Deuces"}, 3.5, 0.09},
                     {"Redraw", {"Redraw"}, 0.25, 0.9}};
        ASSERT_TRUE(writeCachedStrategy(derivedStrategyCacheFolder(), deuces, list));
        // Jacks or Better 9/6: a four-card royal, else nothing.
        const GameRules& jacks = gameRules(game::JacksOrBetter);
        DerivedStrategy royal{jacks.id, jacks.payTable(true).row, {}, 0.25, 0.995};
        royal.rows = {{"4 Royal", {"4 Royal"}, 18.5, 0.001}, {"Redraw", {"Redraw"}, 0.25, 0.999}};
        ASSERT_TRUE(writeCachedStrategy(derivedStrategyCacheFolder(), jacks, royal));
    }
    void TearDown() override {
        ::unsetenv("XDG_CACHE_HOME");
        std::filesystem::remove_all(folder_);
    }

    std::filesystem::path folder_;
};

TEST_F(DerivedListCommands, TablePrintsTheListAndItsReturns) {
    const Outcome r = run({"table", "--game", "deuces", "--paytable", "3/2"});
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.err, "");
    const std::string pad(25, ' ');
    EXPECT_EQ(r.out, "    1   3 Deuces" + pad +
                         "   14.2500\n"
                         "    2   2 Deuces" +
                         pad +
                         "    3.5000\n"
                         "    3   Redraw" +
                         pad +
                         "      0.2500\n"
                         "List return 50.0000 %, perfect play 90.0000 %\n");

    // The hand-made table unless --derive asks for the derived one.
    EXPECT_EQ(run({"table", "--game", "jacks", "--paytable", "9/6"}).out.find("List return"),
              std::string::npos);
    const Outcome derived = run({"table", "--game", "jacks", "--paytable", "9/6", "--derive"});
    EXPECT_NE(derived.out.find("    1   4 Royal"), std::string::npos) << derived.out;
    EXPECT_NE(derived.out.find("List return 25.0000 %"), std::string::npos) << derived.out;
}

TEST_F(DerivedListCommands, AdviseFollowsTheList) {
    const Outcome r = run({"advise", "--game", "deuces", "--paytable", "3/2", "-"},
                          "2c 2d 2h Ts 4d\n2c 2d 9h Ts 4d\n2c 8d 9h Ts 4d\n");
    EXPECT_EQ(r.status, 0);
    EXPECT_EQ(r.out, "1\t3 Deuces\t14.2500\t11100\n"
                     "2\t2 Deuces\t3.5000\t11000\n"
                     "3\tRedraw\t0.2500\t00000\n");
    EXPECT_EQ(run({"advise", "--game", "jacks", "--paytable", "9/6", "--derive", "As", "Ks", "Qs",
                   "Js", "3d"})
                  .out,
              "1\t4 Royal\t18.5000\t11110\n");
}

TEST_F(DerivedListCommands, SimulatePlaysTheListAndStatesItsReturn) {
    const Outcome r = run({"simulate", "--game", "deuces", "--paytable", "3/2", "--rounds", "2000",
                           "--pace", "fast"});
    EXPECT_EQ(r.status, 0) << r.err;
    EXPECT_NE(r.out.find("advisor return\t50.0000\n"), std::string::npos) << r.out;
}

} // namespace
} // namespace vexley::analyze
