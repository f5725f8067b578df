// The ledger's sums, chart and mistake list against a small hand-made history.

#include "strategy/ledger.h"

#include <gtest/gtest.h>

#include <cmath>

namespace vexley {
namespace {

// id, session, game, bet, win, own expected, best expected, variance
const RoundFigures kHistory[] = {
    {1, 100, game::JacksOrBetter, 15, 0, 10.0, 12.5, 40.0},
    {2, 100, game::BonusDeluxe, 3, 6, 2.0, 2.0, 9.0},
    {3, 200, game::JacksOrBetter, 60, 100, 55.0, 55.0, 400.0},
    {4, 200, game::JacksOrBetter, 60, 20, 50.0, 58.0, 300.0},
    {5, 200, game::BonusDeluxe, 9, 0, 6.0, 6.0000000001, 25.0}, // a rounding error only
};

// Adds the whole history whatever the session. The session number only decides which rounds also
// count in thisSession(): 200 takes in rounds 3 to 5, 100 takes in rounds 1 and 2.
Ledger ledgerOf(std::int64_t session) {
    Ledger ledger(session);
    for (const RoundFigures& round : kHistory) {
        ledger.add(round);
    }
    return ledger;
}

void expectTotals(const LedgerTotals& t, std::int64_t rounds, std::int64_t bet, std::int64_t won,
                  double own, double perfect, double variance) {
    EXPECT_EQ(t.rounds, rounds);
    EXPECT_EQ(t.bet, bet);
    EXPECT_EQ(t.won, won);
    EXPECT_DOUBLE_EQ(t.ownExpected, own);
    // A tolerance is needed because round 5's best expectation is a hair above 6, which leaves the
    // sum just off 133.5. skillCost() inherits that difference and gets the same tolerance.
    EXPECT_NEAR(t.perfectExpected, perfect, 1e-6);
    EXPECT_DOUBLE_EQ(t.variance, variance);
    EXPECT_NEAR(t.skillCost(), perfect - own, 1e-6);
    EXPECT_DOUBLE_EQ(t.luck(), static_cast<double>(won) - own);
}

TEST(Ledger, SumsPerGameAndInTotalForBothSpans) {
    const Ledger ledger = ledgerOf(200);
    const LedgerScope& all = ledger.allTime();
    // Bets 15 + 3 + 60 + 60 + 9 = 147 and wins 0 + 6 + 100 + 20 + 0 = 126.
    expectTotals(all.total, 5, 147, 126, 123.0, 133.5, 774.0);
    expectTotals(all.perGame[game::JacksOrBetter], 3, 135, 120, 115.0, 125.5, 740.0);
    expectTotals(all.perGame[game::BonusDeluxe], 2, 12, 6, 8.0, 8.0, 34.0);
    // A game without rounds still has an entry, with zero sums.
    EXPECT_EQ(all.perGame[game::DeucesWild].rounds, 0);

    const LedgerScope& session = ledger.thisSession();
    expectTotals(session.total, 3, 129, 120, 111.0, 119.0, 725.0);
    expectTotals(session.perGame[game::JacksOrBetter], 2, 120, 120, 105.0, 113.0, 700.0);
    // Won 120 against an own expectation of 111.
    EXPECT_DOUBLE_EQ(session.total.luck(), 9.0);
}

TEST(Ledger, SumsPerGameAndTableTellingTablesByNameAndPays) {
    // The history's rounds with the tables they were played under: one
    // Jacks or Better table of the player's named like the 9/6 table, and a
    // round with no table known.
    const PlayedTable tables[] = {
        {"9/6", ""}, {"8/6", ""}, {"9/6", "0,1,2,3,4,6,9,25,50,800"}, {"9/6", ""}, {}};
    Ledger ledger(200);
    for (std::size_t i = 0; i < std::size(kHistory); ++i) {
        ledger.add(kHistory[i], tables[i]);
    }
    const std::vector<TableTotals>& all = ledger.allTime().perTable;
    // Five rounds make three entries: rounds 1 and 4 share one, rounds 2 and 3 have their own, and
    // round 5 has no table and gets none. Entries stand in the order their tables first appear.
    ASSERT_EQ(all.size(), 3u);
    EXPECT_EQ(all[0].gameId, game::JacksOrBetter);
    EXPECT_EQ(all[0].table, tables[0]);
    expectTotals(all[0].totals, 2, 75, 20, 60.0, 70.5, 340.0);
    EXPECT_EQ(all[1].gameId, game::BonusDeluxe);
    EXPECT_EQ(all[2].table, tables[2]);
    EXPECT_EQ(all[2].totals.rounds, 1);

    const std::vector<TableTotals>& session = ledger.thisSession().perTable;
    ASSERT_EQ(session.size(), 2u);
    // Within session 200 the player's own table comes first, because round 3 precedes round 4.
    EXPECT_EQ(session[0].table, tables[2]);
    EXPECT_EQ(session[1].totals.rounds, 1);
}

TEST(Ledger, ChartRunsFromTheFirstRoundOfItsSpan) {
    const Ledger ledger = ledgerOf(200);
    const std::vector<BankPoint>& all = ledger.allTime().chart;
    ASSERT_EQ(all.size(), 5u);
    // The first point already includes round 1: 0 won less 15 bet. The expected line uses the own
    // expectation, 10 - 15 = -5.
    EXPECT_DOUBLE_EQ(all[0].bank, -15.0);
    EXPECT_DOUBLE_EQ(all[0].expected, -5.0);
    EXPECT_DOUBLE_EQ(all[0].deviation, std::sqrt(40.0));
    EXPECT_DOUBLE_EQ(all[4].bank, 126.0 - 147.0);
    EXPECT_DOUBLE_EQ(all[4].expected, 123.0 - 147.0);
    EXPECT_DOUBLE_EQ(all[4].deviation, std::sqrt(774.0));

    const std::vector<BankPoint>& session = ledger.thisSession().chart;
    ASSERT_EQ(session.size(), 3u);
    // The session chart starts again from zero with round 3: 100 - 60 = 40, and the root of its
    // variance 400 is 20.
    EXPECT_DOUBLE_EQ(session[0].bank, 40.0);
    EXPECT_DOUBLE_EQ(session[0].deviation, 20.0);
}

TEST(Ledger, MistakesAreTheCostlyHoldsMostExpensiveFirst) {
    const Ledger ledger = ledgerOf(100);
    // Round 4 cost 58 - 50 = 8 and round 1 cost 2.5. Round 5's tiny difference must not be listed
    // as a mistake.
    EXPECT_EQ(ledger.allTime().topMistakes, (std::vector<Mistake>{{4, 8.0}, {1, 2.5}}));
    EXPECT_EQ(ledger.thisSession().topMistakes, (std::vector<Mistake>{{1, 2.5}}));
}

TEST(Ledger, KeepsOnlyTheTenMostExpensiveMistakes) {
    Ledger ledger(1);
    // Costs 1, 2, .., 12 credits, then another round costing 7.
    for (int i = 1; i <= 12; ++i) {
        ledger.add({i, 1, 0, 5, 0, 1.0, 1.0 + i, 1.0});
    }
    // Arrives when the list is already full, so it has to be placed in the middle and push out the
    // cost of 3.
    ledger.add({13, 1, 0, 5, 0, 1.0, 8.0, 1.0});
    const std::vector<Mistake>& top = ledger.allTime().topMistakes;
    ASSERT_EQ(top.size(), kShownMistakes);
    EXPECT_EQ(top.front(), (Mistake{12, 12.0}));
    EXPECT_EQ(top[5], (Mistake{7, 7.0})); // the older of two equal costs first
    EXPECT_EQ(top[6], (Mistake{13, 7.0}));
    // The ten kept are 12 down to 8, the two sevens, then 6, 5 and 4.
    EXPECT_EQ(top.back(), (Mistake{4, 4.0}));
}

} // namespace
} // namespace vexley
