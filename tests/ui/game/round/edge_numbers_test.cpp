// A bank stored near the top of its 32 bits: a royal flush on three hands of
// 20 coins fills it to the top instead of wrapping below zero, and the meters
// show the whole number.

#include "tests/ui/game/round/game_fixture.h"

namespace vexley::test {
namespace {

class EdgeNumbers : public GameFixture {};

TEST_F(EdgeNumbers, ARoyalAtTwentyCoinsFillsANearlyFullBankToTheTop) {
    constexpr int kLargest = 2'147'483'647;
    open({"AutoHold=0", "ShowMistakes=0", "Credits=2147480000", "MaximumBet=60", "FastCredits=1",
          "Bet1PerHand=1"});
    nextDeal("As Ks Qs Js Ts");
    key(Qt::Key_B); // MAX BET deals at once
    ASSERT_EQ(game->State(), RoundState::Dealt);
    EXPECT_EQ(credits(), 2'147'480'000 - 60);
    holdAll();
    key(Qt::Key_Space);
    ASSERT_EQ(game->State(), RoundState::GameOver);
    EXPECT_EQ(session->WinMeter, 3 * 800 * 20);
    EXPECT_EQ(credits(), kLargest);

    // The next bet comes off the full bank as usual.
    key(Qt::Key_Control);
    EXPECT_EQ(credits(), kLargest - 1);
}

} // namespace
} // namespace vexley::test
