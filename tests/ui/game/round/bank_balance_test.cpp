// Over thousands of random rounds of both games the credit bank balances:
// what it holds is what it started with, plus the credits inserted, minus the
// bets, plus the wins of the hands as they lie on the table, and it never goes
// below zero.

#include "tests/ui/game/round/game_fixture.h"

#include "engine/evaluation.h"

#include <random>

namespace vexley::test {
namespace {

class BankBalance : public GameFixture, public ::testing::WithParamInterface<int> {};

// What every hand with a bet wins with the cards it shows, by the pay table
// in force: worked out here from the cards, not taken from the round.
std::int32_t winsOnTable(const pokerSession& record) {
    std::int32_t total = 0;
    for (const Hand& hand : record.hands) {
        if (hand.active) {
            total += winFor(record.payTable, evaluateCards(hand.cards()).category, hand.bet);
        }
    }
    return total;
}

TEST_P(BankBalance, HoldsOverRandomRounds) {
    const int gameId = GetParam();
    std::mt19937 random(20261215u + static_cast<unsigned>(gameId));
    auto below = [&](int n) { return static_cast<int>(random() % static_cast<unsigned>(n)); };
    const int maxima[] = {15, 30, 45, 60};
    int roundsPlayed = 0;
    int reopens = 0;

    lastRoundInMemory = true;
    for (int visit = 0; visit < 6; ++visit) {
        const bool perHand = below(2) == 0;
        open({QStringLiteral("Credits=%1").arg(below(200)),
              QStringLiteral("MaximumBet=%1").arg(maxima[below(4)]),
              QStringLiteral("Bet1PerHand=%1").arg(perHand ? 1 : 0),
              QStringLiteral("FastCredits=%1").arg(below(2)), QStringLiteral("AutoHold=0"),
              QStringLiteral("ShowMistakes=0")},
             gameId);
        std::int64_t expected = credits();
        std::int32_t takenThisRound = 0; // bets of the round in progress
        RoundState before = game->State();

        for (int step = 0; step < 6000; ++step) {
            const int creditsBefore = credits();
            const int pick = below(20);
            if (pick < 4) {
                key(Qt::Key_Control);
            } else if (pick < 5) {
                key(Qt::Key_B);
            } else if (pick < 9) {
                key(below(2) == 0 ? Qt::Key_Space : Qt::Key_Return);
            } else if (pick < 12) {
                key(std::array{Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_B}[below(5)]);
            } else if (pick < 13) {
                clickStrip(below(7));
            } else if (pick < 14) {
                insertDollars = below(3);
                game->ChoosePopupItem(PopupItem::InsertBills);
                expected += static_cast<std::int64_t>(credits()) - creditsBefore;
                EXPECT_EQ(credits() - creditsBefore, insertDollars * 4);
                continue;
            } else if (pick < 15) {
                game->ChoosePopupItem(std::array{PopupItem::AutoHold, PopupItem::ShowMistakes,
                                                 PopupItem::Normal}[below(3)]);
            } else if (pick < 16) {
                if (below(2) == 0) {
                    game->ContinueClick();
                } else {
                    game->CancelClick();
                }
            } else if (pick < 17) {
                game->TimerTick();
            } else if (pick < 18) {
                pause.escapeDown = below(2) == 0;
            } else if (pick < 19) {
                clickCard(below(5));
            } else {
                game->ChoosePopupItem(PopupItem::AltPayTable);
            }

            const RoundState after = game->State();
            const int spent = creditsBefore - credits();
            if (before != RoundState::GameOver && after == RoundState::GameOver) {
                // The draw finished: the bet is gone and the table's wins paid.
                ++roundsPlayed;
                ASSERT_EQ(takenThisRound, game->CurrentBet());
                expected += winsOnTable(game->Record()) - takenThisRound;
                takenThisRound = 0;
            } else if (after != RoundState::GameOver) {
                // Credits leave the bank only as bets of the round under way.
                ASSERT_GE(spent, 0);
                takenThisRound += spent;
                ASSERT_EQ(takenThisRound, game->CurrentBet());
                if (after == RoundState::Dealt) {
                    std::int32_t onHands = 0;
                    for (const Hand& hand : game->Record().hands) {
                        onHands += hand.active ? hand.bet : 0;
                    }
                    ASSERT_EQ(onHands, game->CurrentBet());
                }
            } else {
                ASSERT_EQ(spent, 0) << "credits moved between rounds";
            }
            if (view->closeCalls > 0) {
                // GAMES closed the screen between rounds: the player comes
                // back to a new one on the same bank.
                ASSERT_EQ(takenThisRound, 0);
                reopen();
                ++reopens;
                before = game->State();
                continue;
            }
            before = after;
            ASSERT_GE(credits(), 0);
            ASSERT_EQ(static_cast<std::int64_t>(credits()) + takenThisRound, expected)
                << "step " << step;
        }
    }
    EXPECT_GT(roundsPlayed, 1000);
    EXPECT_GT(reopens, 10); // the last round was saved and restored along the way
}

INSTANTIATE_TEST_SUITE_P(BothGames, BankBalance, ::testing::Values(0, 2));

} // namespace
} // namespace vexley::test
