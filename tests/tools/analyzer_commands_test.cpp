// The holds and return commands of vexley-analyze, run on string streams.

#include "engine/game_catalogue.h"
#include "engine/game_rules.h"
#include "engine/pay_presets.h"
#include "strategy/derived_strategy_cache.h"
#include "tests/tools/run_analyze.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <sstream>
#include <string>
#include <unistd.h>
#include <vector>

namespace vexley::analyze {
namespace {

using test_support::Outcome;
using test_support::run;

// Runs the holds, return and presets commands and checks their printed rows against known figures.
// lines() splits an output so that tests can index its rows; it keeps blank lines, and the row
// numbers rely on that. The advisor's part of return needs a strategy list, so for Deuces Wild a
// fixture writes a one-row list to a cache folder of its own, named through an environment
// variable, before its test runs, and removes both afterwards. The last test covers refused
// arguments, which print nothing on out.
std::vector<std::string> lines(const std::string& text) {
    std::vector<std::string> result;
    std::istringstream stream(text);
    for (std::string line; std::getline(stream, line);) {
        result.push_back(line);
    }
    return result;
}

TEST(AnalyzerCommands, HoldsListsAllHoldsBestFirstAndMarksTheAdvisor) {
    const Outcome r =
        run({"holds", "--game", "jacks", "--paytable", "9/6", "As", "Ks", "Qs", "Js", "9d"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 32u);
    // Of the 47 unseen cards Ts pays 800, the 8 other spades make a flush at 6, 3 tens a straight
    // at 4, and 12 cards pair an ace, king, queen or jack at 1: 872 / 47 = 18.553191. The 800 is
    // the royal at five coins.
    EXPECT_EQ(rows[0], "18.553191\t11110\tAs Ks Qs Js\tadvisor");
    EXPECT_EQ(rows[1], "0.719704\t01110\tKs Qs Js");
    EXPECT_EQ(std::count_if(rows.begin(), rows.end(),
                            [](const std::string& row) { return row.ends_with("\tadvisor"); }),
              1);
    // Throwing all five cards away is a hold as well; its cards column is a dash.
    EXPECT_TRUE(std::any_of(rows.begin(), rows.end(), [](const std::string& row) {
        return row.find("\t00000\t-") != std::string::npos;
    }));
}

TEST(AnalyzerCommands, HoldsWithOwnPaysOrARound) {
    // The 9/6 pays given by hand: the same values, and no advisor without a
    // strategy table.
    const Outcome own = run({"holds", "--game", "jacks", "--pays", "0,1,2,3,4,6,9,25,50,250", "As",
                             "Ks", "Qs", "Js", "9d"});
    ASSERT_EQ(own.status, 0) << own.err;
    // The typed row gives the royal 250, yet the value is that of 800, so the five-coin bonus
    // applies to typed pays too. Without it this would be 322 / 47 = 6.85.
    EXPECT_EQ(lines(own.out).front(), "18.553191\t11110\tAs Ks Qs Js");
    EXPECT_EQ(own.out.find("advisor"), std::string::npos);

    // Five coins on one hand and four on another: the four-card flush beats
    // the three-card royal for the round.
    const Outcome round = run({"holds", "--game", "jacks", "--paytable", "9/6", "--bets", "5,4,0",
                               "Ah", "Jh", "Th", "2h", "2d"});
    ASSERT_EQ(round.status, 0) << round.err;
    // With the four hearts held, 9 cards give a flush at 6 and 6 cards a pair of aces or jacks at
    // 1: 60 / 47 = 1.276596, whatever the bets. The three-card royal does depend on them: its
    // royal adds 800 / 1081 = 0.74 at five coins but only 250 / 1081 = 0.23 without the bonus.
    EXPECT_TRUE(lines(round.out).front().starts_with("1.2765")) << round.out;
    EXPECT_NE(lines(round.out).front().find("\t11110\t"), std::string::npos);
}

TEST(AnalyzerCommands, HoldsReadsHandsFromStandardInput) {
    const Outcome r = run({"holds", "--game", "deluxe", "--paytable", "8/6", "-"},
                          "As Ks Qs Js 9d\nnot a hand\n2c 5d 7h 9s Tc\n");
    EXPECT_EQ(r.status, 2);
    const auto rows = lines(r.out);
    ASSERT_EQ(rows.size(), 2u * 33u); // two blocks of 32, each closed by a blank line
    EXPECT_EQ(rows[32], "");
    EXPECT_EQ(rows[65], "");
    EXPECT_TRUE(r.err.starts_with("vexley-analyze: line 2: ")) << r.err;
}

TEST(AnalyzerCommands, ReturnPrintsTheRateAndFinalHands) {
    const Outcome r =
        run({"return", "--game", "jacks", "--paytable", "9/6", "--strategy", "optimal"});
    ASSERT_EQ(r.status, 0) << r.err;
    const auto rows = lines(r.out);
    ASSERT_GE(rows.size(), 14u);
    // Row 1 is blank and row 3 the heading; the hands start at row 4 with the best, and the total
    // comes last.
    EXPECT_EQ(rows[0], "Jacks or Better 9/6, 5 coins per hand");
    EXPECT_EQ(rows[2], "Optimal play: return 99.5439 %");
    EXPECT_EQ(rows[4].substr(0, 24), "Royal Flush             ");
    // Counts are weighted so that draws of different sizes add up in whole numbers. Each of the
    // 2,598,960 deals weighs 7,669,695, which is 5 x 1,533,939 and a multiple of the number of
    // possible draws for every hold size; the product is the total 19933230517200. Divided by the
    // 493512264 royals it gives one in 40390.55.
    EXPECT_NE(rows[4].find(" 493512264 "), std::string::npos);
    EXPECT_NE(rows[4].find(" 40390.55"), std::string::npos);
    EXPECT_NE(rows.back().find("19933230517200"), std::string::npos);
    EXPECT_EQ(r.out.find("Advisor"), std::string::npos);
}

// The games without a hand-made strategy table: return's advisor follows the
// list derived for the table, taken here from a cache folder of the test. Its
// list for Deuces Wild 3/2 redraws every deal ("Redraw" alone), so nothing is
// derived here and the advisor's final hands are five cards dealt at random:
// the game's hand counts over every hand, whatever the pays.
class ReturnOfADerivedList : public testing::Test {
  protected:
    static void SetUpTestSuite() {
        // The process id keeps test programs that run at the same time out of each other's folder.
        folder() = std::filesystem::temp_directory_path() /
                   ("vexley-return-lists-" + std::to_string(::getpid()));
        // Must come before the cache folder is asked for below, so that the list lands in the
        // test's folder and the user's own cache is left alone.
        ASSERT_EQ(::setenv("XDG_CACHE_HOME", folder().c_str(), 1), 0);
        // The cache takes a list only with the figures its rows give.
        const GameRules& deuces = gameRules(game::DeucesWild);
        redraw() = valueStrategyList(deuces, deuces.payTable(false).row, {{"Redraw", {"Redraw"}}});
        ASSERT_EQ(redraw().rows.size(), 1u);
        ASSERT_TRUE(writeCachedStrategy(derivedStrategyCacheFolder(), deuces, redraw()));
    }
    // The environment belongs to the whole process: without this, later suites would be pointed at
    // a folder that is gone.
    static void TearDownTestSuite() {
        ::unsetenv("XDG_CACHE_HOME");
        std::filesystem::remove_all(folder());
    }
    // Stops the test if the shared set-up did not get as far as building the list.
    void SetUp() override { ASSERT_EQ(redraw().rows.size(), 1u); }

    // A static inside a function is built on first use and needs no definition outside the class.
    // The returned reference lets the set-up fill the one object that the later calls read.
    static std::filesystem::path& folder() {
        static std::filesystem::path path;
        return path;
    }
    static DerivedStrategy& redraw() {
        static DerivedStrategy list;
        return list;
    }
};

// The values go through C varargs, so the caller must match the format exactly: a char pointer for
// %s, a long long for %lld. Text beyond 159 characters would be cut off.
std::string printed(const char* format, auto... values) {
    char text[160];
    std::snprintf(text, sizeof text, format, values...);
    return text;
}

TEST_F(ReturnOfADerivedList, TheAdvisorPlaysTheListOfTheGamesTable) {
    // Deuces Wild over all 2,598,960 hands: no win, three of a kind up to the
    // natural royal flush.
    const std::array<std::int64_t, 11> counts{2'119'728, 355'080, 62'232, 14'472, 12'672, 31'552,
                                              2'068,     624,     480,    48,     4};
    // The list of the 3/2 table played under other pays, with one coin (the
    // royal without its bonus). Counting every deal takes a while under the
    // sanitizers, so this one run holds all the checks.
    const std::string fullPay = "0,1,2,2,3,5,9,15,25,200,250";
    // The same pays as fullPay, but as numbers for the sum below; the two have to change together.
    const PayTable pays = payPresetNamed(game::DeucesWild, "Full Pay")->row;
    // --paytable picks the list the advisor follows and --pays what the hands are paid; the title
    // names both.
    const Outcome r = run({"return", "--game", "deuces", "--paytable", "3/2", "--pays", fullPay,
                           "--coins", "1", "--strategy", "advisor"});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_TRUE(r.out.starts_with("Deuces Wild, pays " + fullPay +
                                  " (advisor: 3/2 table), 1 coin per hand\n\n"
                                  "Advisor's play: return "))
        << r.out;
    EXPECT_EQ(r.out.find("Optimal play"), std::string::npos);

    long double won = 0;
    for (std::size_t cat = 0; cat < counts.size(); ++cat) {
        won += static_cast<long double>(counts[cat]) * pays[cat];
        const std::string name(gameInfo(game::DeucesWild).handNames[cat]);
        // After a full redraw each final hand is equally likely, so a category's count is its
        // number of hands times the weight of one deal: 4 royals print as 30678780. The newline in
        // front and the space behind tie the match to a whole name and a whole number.
        EXPECT_NE(r.out.find(printed("\n%-24s %18lld ", name.c_str(),
                                     static_cast<long long>(counts[cat] * 7'669'695))),
                  std::string::npos)
            << name;
    }
    // The weight of a deal cancels out, so dividing by the plain number of hands is enough:
    // 754,836 / 2,598,960 prints as 29.0438 %.
    const double rate = static_cast<double>(won / 2'598'960.0L);
    EXPECT_NE(r.out.find(printed("\nAdvisor's play: return %.4f %%\n", rate * 100.0)),
              std::string::npos)
        << r.out;
}

TEST(AnalyzerCommands, EveryGameHasItsHoldsAndReturn) {
    // Two deuces and an ace-king: the royal draw keeps all four.
    const Outcome holds =
        run({"holds", "--game", "deuces", "--paytable", "3/2", "2c", "2d", "As", "Ks", "5h"});
    ASSERT_EQ(holds.status, 0) << holds.err;
    EXPECT_EQ(lines(holds.out).size(), 32u);
    EXPECT_TRUE(lines(holds.out).front().ends_with("\t11110\t2c 2d As Ks")) << holds.out;
    EXPECT_EQ(holds.out.find("advisor"), std::string::npos);

    // Full-pay Deuces Wild by its pays, and the game's own hand names.
    const Outcome full =
        run({"return", "--game", "deuces", "--pays", "0,1,2,2,3,5,9,15,25,200,250"});
    ASSERT_EQ(full.status, 0) << full.err;
    const auto rows = lines(full.out);
    ASSERT_EQ(rows.size(), 4u + 11u + 1u); // title, blank, return, heading, hands, total
    EXPECT_EQ(rows[2], "Optimal play: return 100.7620 %");
    EXPECT_TRUE(rows[4].starts_with("Royal Flush ")) << rows[4];
    EXPECT_TRUE(rows[5].starts_with("4-Deuce's ")) << rows[5];
    EXPECT_TRUE(rows[14].starts_with("No Winner ")) << rows[14];

    // Optimal play only: the advisor would follow a derived list (above).
    const Outcome bonus =
        run({"return", "--game", "bonus", "--paytable", "8/5", "--strategy", "optimal"});
    ASSERT_EQ(bonus.status, 0) << bonus.err;
    EXPECT_NE(bonus.out.find("Bonus Poker 8/5, 5 coins per hand"), std::string::npos);
    EXPECT_NE(bonus.out.find("Optimal play: return 99.1660 %"), std::string::npos);
}

TEST(AnalyzerCommands, PresetsListTheGamesPublishedTablesAndReturnTakesThem) {
    const Outcome list = run({"presets", "--game", "deuces"});
    ASSERT_EQ(list.status, 0) << list.err;
    // Three fields between tabs: the name, the pays from category 0 up, and a further name. The
    // last tab is printed even when the third field is empty.
    EXPECT_EQ(list.out, "3/2\t0,1,2,2,3,4,10,16,25,200,250\t\n"
                        "4/3\t0,1,2,3,4,4,10,16,25,200,250\tNot So Ugly Ducks\n"
                        "Full Pay\t0,1,2,2,3,5,9,15,25,200,250\t\n"
                        "Illinois\t0,1,2,3,4,4,9,15,25,200,250\t\n");

    const Outcome full = run({"return", "--game", "deuces", "--preset", "Full Pay"});
    ASSERT_EQ(full.status, 0) << full.err;
    EXPECT_TRUE(full.out.starts_with("Deuces Wild Full Pay, 5 coins per hand\n")) << full.out;
    EXPECT_NE(full.out.find("Optimal play: return 100.7620 %"), std::string::npos);
    // Without --strategy the advisor's part is simply left out for a table that is not one of the
    // game's own; asking for it with --strategy advisor is an error, as the last test shows.
    EXPECT_EQ(full.out.find("Advisor's play"), std::string::npos);

    // One of the game's own tables brings the advisor along, as --paytable.
    const Outcome own = run({"return", "--game", "jacks", "--preset", "9/6"});
    ASSERT_EQ(own.status, 0) << own.err;
    EXPECT_NE(own.out.find("Optimal play: return 99.5439 %"), std::string::npos);
    EXPECT_NE(own.out.find("Advisor's play"), std::string::npos);
}

TEST(AnalyzerCommands, BadInputGivesStatusTwoAndOneLine) {
    // Pays out of range are reported digit for digit as typed: 99999999999 does not fit in 32 bits
    // and the longer one not in 64, so neither may wrap round into the allowed range. 1e3 is
    // refused for its form. --bets wants three numbers that are not all 0.
    const struct {
        std::vector<std::string> args;
        std::string message; // part of the one error line
    } cases[] = {
        {{"holds", "--game", "jacks", "--paytable", "9/6", "As", "Ks"}, "five cards"},
        {{"holds", "--game", "jacks", "--paytable", "9/6", "--coins", "21", "As", "Ks", "Qs", "Js",
          "Ts"},
         "--coins"},
        {{"holds", "--game", "jacks", "--paytable", "9/6", "--bets", "0,0,0", "As", "Ks", "Qs",
          "Js", "Ts"},
         "--bets"},
        {{"holds", "--game", "jacks", "--paytable", "9/6", "--bets", "5,4", "As", "Ks", "Qs", "Js",
          "Ts"},
         "--bets"},
        {{"holds", "--game", "jacks", "--paytable", "9/6", "--coins", "5", "--bets", "5,5,5", "As",
          "Ks", "Qs", "Js", "Ts"},
         "not both"},
        {{"holds", "--game", "jacks", "--pays", "0,1,2,3,4,6,9,25,50", "As", "Ks", "Qs", "Js",
          "Ts"},
         "needs 10 whole numbers"},
        // Each game its own number of categories.
        {{"return", "--game", "double-double", "--pays", "0,1,2,3,4,6,9,25,50,250"},
         "--pays needs 14 whole numbers separated by commas for Double Double Bonus"},
        {{"return", "--game", "deuces", "--pays", "0,1,2,2,3,5,9,15,25,200,250,0"},
         "needs 11 whole numbers"},
        {{"holds", "--game", "jacks", "--pays", "1,1,2,3,4,6,9,25,50,800", "As", "Ks", "Qs", "Js",
          "Ts"},
         "category 0"},
        {{"return", "--game", "jacks", "--pays", "0,1,2,3,4,6,9,25,50,-800"},
         "--pays: pay -800 of category 9 is out of range (each pay 0 to 100,000 per coin)"},
        {{"return", "--game", "jacks", "--pays", "0,1,2,3,4,6,9,25,50,100001"},
         "pay 100001 of category 9 is out of range"},
        {{"return", "--game", "jacks", "--pays", "0,1,2,3,4,6,9,25,50,99999999999"},
         "pay 99999999999 of category 9 is out of range"},
        {{"return", "--game", "jacks", "--pays", "0,1,2,3,4,6,9,25,99999999999999999999999,0"},
         "pay 99999999999999999999999 of category 8 is out of range"},
        {{"return", "--game", "jacks", "--pays", "0,1,2,3,4,6,9,25,50,1e3"},
         "--pays needs 10 whole numbers"},
        {{"holds", "--game", "jacks", "--paytable", "9/6", "--coins", "99999999999999999999", "As",
          "Ks", "Qs", "Js", "Ts"},
         "--coins needs a whole number from 1 to 20"},
        {{"return", "--game", "poker", "--paytable", "9/6"}, "unknown game"},
        {{"return", "--game", "deluxe", "--paytable", "9/6"}, "no pay table"},
        {{"return", "--game", "super-aces", "--paytable", "9/6"},
         "game super-aces has no pay table \"9/6\" (8/5 or 7/5)"},
        {{"return", "--game", "jacks"}, "missing --paytable"},
        {{"return", "--game", "jacks", "--paytable", "9/6", "--strategy", "best"},
         "unknown strategy"},
        {{"return", "--game", "jacks", "--pays", "0,1,2,3,4,6,9,25,50,800", "--strategy",
          "advisor"},
         "--strategy advisor needs --paytable"},
        {{"return", "--game", "deuces", "--preset", "Full Pay", "--strategy", "advisor"},
         "--strategy advisor needs --paytable"},
        {{"return", "--game", "jacks", "--paytable", "9/6", "As"}, "no cards"},
        {{"return", "--game", "jacks", "--paytable", "9/6", "--bets", "5,5,5"}, "unknown option"},
        {{"return", "--game", "deuces", "--preset", "Full"},
         "game deuces has no published table \"Full\" (3/2, 4/3, Full Pay, Illinois)"},
        {{"return", "--game", "deuces", "--preset", "Full Pay", "--pays",
          "0,1,2,2,3,5,9,15,25,"
          "200,250"},
         "--preset stands alone"},
        {{"presets"}, "missing --game"},
        {{"presets", "--game", "jacks", "As"}, "no cards"},
    };
    for (const auto& c : cases) {
        std::string trace;
        // Joins the whole command line, since many cases share both their command and their last
        // argument.
        for (const std::string& arg : c.args) {
            trace += arg + ' ';
        }
        SCOPED_TRACE(trace);
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1);
        EXPECT_NE(r.err.find(c.message), std::string::npos) << r.err;
    }
}

} // namespace
} // namespace vexley::analyze
