// A long soak of the round controller: random rounds of both games with
// random bets (BET 1 by hand or by round, MAX BET, every maximum), holds,
// play modes, pay tables, inserts and, between visits of the screen, what the
// menu does to the bank (credit value changes, cash outs, inserts). Through
// all of it the bank never goes below zero and balances, counted in money:
// what it held, minus the bets, plus the wins on the table, plus the
// inserts, minus the cash outs, equals what it holds; a credit value change
// may only drop what makes no whole credit of the new value.
//
// VEXLEY_SOAK_ROUNDS sets the rounds (default 2,000, the short run of the
// test suite; `make soak` plays 100,000).

#include "tests/ui/game/round/game_fixture.h"

#include "engine/evaluation.h"

#include <cstdlib>
#include <random>

namespace vexley::test {
namespace {

// Money in the smallest credit value, $0.05.
using Nickels = std::int64_t;

Nickels worth(std::int64_t credits, int creditValue) {
    return credits * (20 / creditsPerDollar(creditValue));
}

std::int64_t roundsWanted() {
    const char* text = std::getenv("VEXLEY_SOAK_ROUNDS");
    const long long rounds = text ? std::atoll(text) : 0;
    return rounds > 0 ? rounds : 2'000;
}

class CreditSoak : public GameFixture {
  protected:
    int below(int n) { return static_cast<int>(random_() % static_cast<unsigned>(n)); }

    // What every hand with a bet wins with the cards it shows under the pay
    // row in force, worked out from the cards.
    static std::int64_t winsOnTable(const pokerSession& record) {
        std::int64_t total = 0;
        for (const Hand& hand : record.hands) {
            if (hand.active) {
                total += winFor(record.payTable, evaluateCards(hand.cards()).category, hand.bet);
            }
        }
        return total;
    }

    Nickels bank() const { return worth(credits(), session->CreditValue); }

    // One random input to the open screen; answers the credits it inserted.
    std::int32_t playStep() {
        const int pick = below(24);
        if (pick < 5) {
            key(Qt::Key_Control); // BET 1
        } else if (pick < 6) {
            clickStrip(6); // MAX BET
        } else if (pick < 11) {
            key(below(2) == 0 ? Qt::Key_Space : Qt::Key_Return);
        } else if (pick < 15) {
            key(std::array{Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V, Qt::Key_B}[below(5)]);
        } else if (pick < 16) {
            clickStrip(below(7));
        } else if (pick < 17) {
            clickCard(below(5));
        } else if (pick < 18) {
            game->ChoosePopupItem(std::array{PopupItem::AutoHold, PopupItem::ShowMistakes,
                                             PopupItem::Normal}[below(3)]);
        } else if (pick < 19) {
            if (below(2) == 0) {
                game->ContinueClick();
            } else {
                game->CancelClick();
            }
        } else if (pick < 20) {
            game->TimerTick();
        } else if (pick < 21) {
            pause.escapeDown = below(2) == 0;
        } else if (pick < 22) {
            game->ChoosePopupItem(PopupItem::AltPayTable);
        } else if (pick < 23) {
            game->ChoosePopupItem(PopupItem::FastCredits);
        } else {
            insertDollars = below(4);
            const std::int32_t before = credits();
            game->ChoosePopupItem(PopupItem::InsertBills);
            const std::int32_t added = credits() - before;
            EXPECT_EQ(worth(added, session->CreditValue), Nickels{insertDollars} * 20);
            inserted_ += worth(added, session->CreditValue);
            return added;
        }
        return 0;
    }

    // The menu between two visits of a game screen.
    void visitMenu() {
        const int maxima[] = {15, 30, 45, 60};
        session->MaximumBet = maxima[below(4)];
        session->Bet1PerHand = below(2) == 0;
        const int pick = below(10);
        if (pick < 4) {
            const Nickels before = bank();
            const int value = below(3);
            session->SetCreditValue(value);
            const Nickels lost = before - bank();
            // Only what makes no whole credit of the new value is dropped.
            ASSERT_GE(lost, 0);
            ASSERT_LT(lost, worth(1, value));
            conversionLoss_ += lost;
        } else if (pick < 5) {
            cashedOut_ += bank();
            session->CashOut();
        } else if (pick < 8) {
            insertDollars = 1 + below(50);
            const Nickels before = bank();
            ASSERT_TRUE(session->InsertCredits());
            ASSERT_EQ(bank() - before, Nickels{insertDollars} * 20);
            inserted_ += bank() - before;
        }
        gameId = below(2) == 0 ? 0 : 2;
    }

    std::mt19937 random_{20261215u};
    Nickels inserted_ = 0;
    Nickels cashedOut_ = 0;
    Nickels conversionLoss_ = 0;
};

TEST_F(CreditSoak, BankBalancesOverRandomRounds) {
    const std::int64_t wanted = roundsWanted();
    lastRoundInMemory = true;
    open({QStringLiteral("Credits=100"), QStringLiteral("CreditValue=1"),
          QStringLiteral("AutoHold=0"), QStringLiteral("ShowMistakes=0")},
         0);
    const Nickels start = bank();
    Nickels bets = 0;
    Nickels wins = 0;
    std::int64_t rounds = 0;
    std::int64_t visits = 0;
    std::int32_t taken = 0; // credits bet on the round under way
    RoundState before = game->State();

    while (rounds < wanted) {
        const std::int32_t creditsBefore = credits();
        const std::int32_t insertedCredits = playStep();
        const RoundState after = game->State();
        const std::int32_t spent = creditsBefore + insertedCredits - credits();
        const Nickels insertedNow = inserted_;
        if (before != RoundState::GameOver && after == RoundState::GameOver) {
            ++rounds;
            ASSERT_EQ(taken, game->CurrentBet());
            bets += worth(taken, session->CreditValue);
            wins += worth(winsOnTable(game->Record()), session->CreditValue);
            taken = 0;
        } else if (after != RoundState::GameOver) {
            taken += spent; // credits leave the bank only as the round's bets
            ASSERT_EQ(taken, game->CurrentBet());
        }
        ASSERT_GE(credits(), 0) << "round " << rounds;
        ASSERT_EQ(bank() + worth(taken, session->CreditValue),
                  start - bets + wins + insertedNow - cashedOut_ - conversionLoss_)
            << "round " << rounds;
        before = after;

        const bool closing = view->closeCalls > 0;
        if (after == RoundState::GameOver && (closing || below(400) == 0)) {
            // GAMES or a visit of the menu: the screen closes (saving its
            // last round) and a new one opens on the same bank.
            ASSERT_EQ(taken, 0);
            game.reset();
            visitMenu();
            reopen();
            ++visits;
            ASSERT_EQ(bank(), start - bets + wins + inserted_ - cashedOut_ - conversionLoss_);
            before = game->State();
        }
    }
    RecordProperty("rounds", static_cast<int>(rounds));
    std::printf("soaked %lld rounds over %lld screen visits: bets %lld, wins %lld, inserts %lld, "
                "cash outs %lld, conversion rounding %lld (in $0.05)\n",
                static_cast<long long>(rounds), static_cast<long long>(visits),
                static_cast<long long>(bets), static_cast<long long>(wins),
                static_cast<long long>(inserted_), static_cast<long long>(cashedOut_),
                static_cast<long long>(conversionLoss_));
    EXPECT_GT(visits, rounds / 1'000);
}

} // namespace
} // namespace vexley::test
