// The mistake drill: which holds count as right, the order of the cards and
// the rule that retires a card after two right holds in a row.

#include "engine/card_text.h"
#include "engine/game_catalogue.h"
#include "strategy/mistake_drill.h"

#include <gtest/gtest.h>

namespace vexley {
namespace {

DrillCard card(std::int64_t id, std::string_view dealt) {
    DrillCard c;
    c.roundId = id;
    c.gameId = game::JacksOrBetter;
    c.altPayTable = true;
    c.bets = {5, 5, 5};
    c.dealt = *parseHand(dealt).value;
    return c;
}

constexpr unsigned kFourKings = 0b01111;  // Kh Ks Kc Kd held, 4s thrown: ties the best
constexpr unsigned kThreeKings = 0b00111; // a king thrown: a mistake

TEST(MistakeDrill, ACardRetiresAfterTwoRightHoldsInARow) {
    MistakeDrill drill({card(7, "Kh Ks Kc Kd 4s")});
    // right, wrong (the count starts again), right, right: gone.
    const struct {
        unsigned held;
        bool right;
        int rightInARow;
        bool retired;
    } steps[] = {
        {kFourKings, true, 1, false},
        {kThreeKings, false, 0, false},
        {0b11111, true, 1, false}, // the tied hold is right as well
        {kFourKings, true, 2, true},
    };
    for (const auto& step : steps) {
        ASSERT_FALSE(drill.empty());
        const DrillAnswer answer = drill.answer(step.held);
        EXPECT_EQ(answer.right, step.right);
        EXPECT_EQ(answer.card.rightInARow, step.rightInARow);
        EXPECT_EQ(answer.retired, step.retired);
        EXPECT_EQ(answer.card.roundId, 7);
    }
    EXPECT_TRUE(drill.empty());
}

TEST(MistakeDrill, CardsComeInTurnAndAnswersCarryBothValues) {
    DrillCard resumed = card(2, "Ah Kh Qh Jh 2c");
    resumed.rightInARow = 1; // one right hold before the program was restarted
    MistakeDrill drill({card(1, "Kh Ks Kc Kd 4s"), resumed});
    EXPECT_EQ(drill.remaining(), 2u);

    const DrillAnswer wrong = drill.answer(kThreeKings);
    EXPECT_FALSE(wrong.right);
    EXPECT_GT(wrong.bestExpected, wrong.heldExpected + 100.0);
    EXPECT_EQ(drill.current().roundId, 2);

    const DrillAnswer right = drill.answer(0b01111); // the four to the royal
    EXPECT_TRUE(right.right);
    EXPECT_EQ(right.bestMask, 0b01111u);
    EXPECT_DOUBLE_EQ(right.heldExpected, right.bestExpected);
    EXPECT_TRUE(right.retired);
    EXPECT_EQ(drill.remaining(), 1u);
    EXPECT_EQ(drill.current().roundId, 1);
}

} // namespace
} // namespace vexley
