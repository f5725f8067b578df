/*
 * Checks the figures of the statistics page without opening a window: counters are filled in a
 * Stats, statisticsPage() turns them into a model, and the model's texts and numbers are compared.
 * playRound() does the filling, calling countRound() once for a round and then adding each hand's
 * bet, count and win. The parameterised cases cover the rows and totals of a single game. The
 * tests after them cover the slots the rows take, the sums over the whole session, and the game
 * the page opens on.
 */
#include "ui/dialogs/statistics_model.h"

#include "engine/pay_tables.h"

#include <gtest/gtest.h>

#include <ostream>
#include <string>
#include <vector>

// Lets GoogleTest show a QString as quoted text when a comparison fails. It stands outside the
// vexley namespace because GoogleTest finds it by argument-dependent lookup, which searches the
// namespace of QString.
inline void PrintTo(const QString& text, std::ostream* out) {
    *out << '"' << text.toStdString() << '"';
}

namespace vexley {
namespace {

// A hand as the end of a round counts it: category, bet and win.
struct CountedHand {
    // Category 0 is a hand that won nothing.
    int category;
    int bet;
    int win;
};

// An empty list of hands counts the round as dealt and leaves bets, hands and wins as they were.
void playRound(Stats& stats, int game, const std::vector<CountedHand>& hands) {
    countRound(stats, game);
    for (const CountedHand& hand : hands) {
        stats.creditsBet(game) += hand.bet;
        ++stats.handsByCategory(game, hand.category);
        // A win given with category 0 is dropped, so the no-winner row never gathers credits.
        stats.creditsWonByCategory(game, hand.category) += hand.category > 0 ? hand.win : 0;
    }
}

struct RowExpectation {
    int category;
    QString count;
    QString credits;
    QString percent;
    // The row's share of all hands on a scale where 250 is 100 %, with the fraction cut off: one
    // hand in three is 83.33 and gives 83.
    int barWidth;
};

struct PageCase {
    // Becomes part of the test's name, so it must be unique and hold only letters, digits and
    // underscores.
    const char* name;
    std::vector<std::vector<CountedHand>> rounds; // of Jacks or Better
    std::vector<RowExpectation> rows;             // rows with a count, by category
    QString games, hands, creditsBet, creditsWon, payback;
};

// Needs no state of its own; the case arrives through GetParam().
class StatisticsPageCases : public testing::TestWithParam<PageCase> {};

TEST_P(StatisticsPageCases, RowsAndTotals) {
    const PageCase& c = GetParam();
    Stats stats;
    for (const auto& round : c.rounds) {
        playRound(stats, game::JacksOrBetter, round);
    }
    const StatisticsPageModel page = statisticsPage(stats, game::JacksOrBetter);

    // No Winner and the nine winning categories. Fatal, since the loop below indexes the rows by
    // category.
    ASSERT_EQ(page.rows.size(), 10u);
    // Only the rows a case names are compared; the others go unchecked.
    for (const RowExpectation& want : c.rows) {
        const StatisticsRow& row = page.rows[static_cast<std::size_t>(want.category)];
        SCOPED_TRACE(row.caption.toStdString());
        EXPECT_EQ(row.count, want.count);
        EXPECT_EQ(row.credits, want.credits);
        EXPECT_EQ(row.percentText, want.percent);
        EXPECT_EQ(row.barWidth, want.barWidth);
    }
    EXPECT_EQ(page.thisGame.games, c.games);
    EXPECT_EQ(page.thisGame.hands, c.hands);
    EXPECT_EQ(page.thisGame.creditsBet, c.creditsBet);
    EXPECT_EQ(page.thisGame.creditsWon, c.creditsWon);
    EXPECT_EQ(page.thisGame.payback, c.payback);
}

// Payback is credits won over credits bet: 7 won on 3 bet is 233.33%. In the last case all 1,200
// hands belong to one round, so games stays at 1, while 1,200 × 20 gives 24,000 bet and 1,200 ×
// 16,000 gives 19,200,000 won, a payback of 800 times the bet.
INSTANTIATE_TEST_SUITE_P(
    JacksOrBetter, StatisticsPageCases,
    testing::Values(
        // 1 credit on each hand, 8/5: no win, two pair (2) and a flush (5).
        PageCase{"ThreeHandsOneCreditEach",
                 {{{0, 1, 0}, {category::TwoPair, 1, 2}, {category::Flush, 1, 5}}},
                 {{0, "1", "0", "33.33%", 83},
                  {category::TwoPair, "1", "2", "33.33%", 83},
                  {category::Flush, "1", "5", "33.33%", 83},
                  {category::JacksOrBetter, "0", "0", "0.00%", 0}},
                 "1",
                 "3",
                 "3",
                 "7",
                 "233.33%"},
        // Only hand 0 had a bet: one hand and its bet.
        PageCase{"BetOnTheBottomHandOnly",
                 {{{category::JacksOrBetter, 5, 5}}},
                 {{category::JacksOrBetter, "1", "5", "100.00%", 250}},
                 "1",
                 "1",
                 "5",
                 "5",
                 "100.00%"},
        // Two thirds: 66.67 % shows rounded, the bar is truncated to 166.
        PageCase{"BarsTruncate",
                 {{{0, 1, 0}, {0, 1, 0}, {category::ThreeOfAKind, 1, 3}}},
                 {{0, "2", "0", "66.67%", 166}, {category::ThreeOfAKind, "1", "3", "33.33%", 83}},
                 "1",
                 "3",
                 "3",
                 "3",
                 "100.00%"},
        // A dealt round that has not been drawn yet: counted in the games,
        // no payback to show.
        PageCase{"DealtButNotDrawn",
                 {{}},
                 {{0, "0", "0", "0.00%", 0}},
                 "1",
                 "0",
                 "0",
                 "0",
                 QStringLiteral("\u2014")},
        // Counts and credits are grouped by thousands.
        PageCase{"LargeFiguresGrouped",
                 {std::vector<CountedHand>(1200, CountedHand{category::RoyalFlush, 20, 16000})},
                 {{category::RoyalFlush, "1,200", "19,200,000", "100.00%", 250}},
                 "1",
                 "1,200",
                 "24,000",
                 "19,200,000",
                 "80,000.00%"}),
    [](const testing::TestParamInfo<PageCase>& info) { return std::string(info.param.name); });

TEST(StatisticsPage, RowsFillTheTopSlotsWithNoWinnerLowest) {
    Stats stats;
    countRound(stats, game::DoubleDoubleBonus);
    countRound(stats, game::JacksOrBetter);

    const StatisticsPageModel jacks = statisticsPage(stats, game::JacksOrBetter);
    EXPECT_EQ(jacks.caption, "Current Session Statistics for Jacks or Better");
    // There are 14 slots, 0 to 13, and the rows are pushed to the top end: ten rows start at 14 -
    // 10 = 4, and the last takes 4 + 9 = 13.
    EXPECT_EQ(jacks.noWinnerSlot(), 4);
    EXPECT_EQ(jacks.rows.front().caption, "No Winner");
    EXPECT_TRUE(jacks.rows.front().noWinner);
    EXPECT_EQ(jacks.rows.front().slot, 4);
    EXPECT_EQ(jacks.rows.back().caption, "Royal Flush");
    EXPECT_EQ(jacks.rows.back().slot, 13);
    EXPECT_FALSE(jacks.rows.back().noWinner);

    // Fourteen categories use every slot.
    const StatisticsPageModel doubleDouble = statisticsPage(stats, game::DoubleDoubleBonus);
    EXPECT_EQ(doubleDouble.caption, "Current Session Statistics for Double-Double Bonus");
    EXPECT_EQ(doubleDouble.noWinnerSlot(), 0);
    EXPECT_EQ(doubleDouble.rows[10].caption, "4-2's,3's,4's w/Ace,2,3,4");
    // With fourteen rows the first slot is 0, so slot and category are the same number.
    EXPECT_EQ(doubleDouble.rows[10].slot, 10);
}

TEST(StatisticsPage, SessionAddsEveryGameAndButtonsFollowDealtRounds) {
    Stats stats;
    playRound(stats, game::JacksOrBetter, {{category::TwoPair, 2, 4}});
    playRound(stats, game::BonusDeluxe, {{0, 3, 0}, {category::FourOfAKind, 3, 240}});

    const StatisticsPageModel page = statisticsPage(stats, game::BonusDeluxe);
    // One flag for each game, indexed by game id; only the two games with a counted round get a
    // working button.
    std::vector<bool> enabled(static_cast<std::size_t>(gameCount()), false);
    enabled[game::JacksOrBetter] = true;
    enabled[game::BonusDeluxe] = true;
    EXPECT_EQ(page.buttonEnabled, enabled);
    EXPECT_EQ(page.thisGame.games, "1");
    EXPECT_EQ(page.thisGame.creditsWon, "240");
    // This game alone: 240 won on two bets of 3 is 40 times the bet.
    EXPECT_EQ(page.thisGame.payback, "4,000.00%");
    EXPECT_EQ(page.session.games, "2");
    EXPECT_EQ(page.session.hands, "3");
    EXPECT_EQ(page.session.creditsBet, "8");
    EXPECT_EQ(page.session.creditsWon, "244");
    // Both games together: 2 + 3 + 3 = 8 bet and 4 + 240 = 244 won, so 244 / 8 = 30.5 times the
    // bet.
    EXPECT_EQ(page.session.payback, "3,050.00%");
}

// The choice falls through three steps: the last game played if it has a dealt round, otherwise
// the dealt game with the lowest id, and with nothing dealt the game shown before. In the first
// case the game shown before has a dealt round too, which proves that the last game goes first.
TEST(StatisticsPage, OpeningGame) {
    struct Case {
        std::vector<int> dealt; // games with a dealt round
        int lastGame;
        int shownBefore;
        int opens;
    };
    const std::vector<Case> cases{
        {{game::JacksOrBetter, game::BonusDeluxe},
         game::BonusDeluxe,
         game::JacksOrBetter,
         game::BonusDeluxe},                                                    // current game
        {{game::BonusDeluxe, game::SuperAcesBonus}, game::JacksOrBetter, 0, 2}, // lowest dealt
        {{}, game::BonusDeluxe, game::DeucesWild, game::DeucesWild},            // keeps its game
    };
    for (const Case& c : cases) {
        Stats stats;
        for (int g : c.dealt) {
            countRound(stats, g);
        }
        EXPECT_EQ(openingGame(stats, c.lastGame, c.shownBefore), c.opens);
    }
}

} // namespace
} // namespace vexley
