// The trainer in the round: the Perfect Play advisor behind Auto Hold and
// Show Mistakes, the advisor's menu choice, and every finished round handed
// to the trainer.

#include "tests/ui/fake_trainer.h"
#include "tests/ui/game/round/game_fixture.h"
#include "ui/game/round/perfect_play.h"

namespace vexley::test {
namespace {

using TrainerRound = GameFixture;

TEST_F(TrainerRound, PerfectPlayStopsOnlyAHoldWorthLessThanTheBest) {
    const struct {
        const char* name;
        int holdKeys[4];
        bool stops;
    } cases[] = {
        // Four kings without the kicker tie holding all five: no mistake.
        {"tied", {Qt::Key_Z, Qt::Key_X, Qt::Key_C, Qt::Key_V}, false},
        // A king thrown away costs plenty.
        {"costly", {Qt::Key_Z, Qt::Key_X, Qt::Key_C, 0}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        open({"AutoHold=0", "ShowMistakes=1", "PerfectPlay=1", "Credits=100"});
        nextDeal("Kh Ks Kc Kd 4s", "9h");
        key(Qt::Key_Control);
        key(Qt::Key_Space);
        for (const int k : c.holdKeys) {
            if (k != 0) {
                key(k);
            }
        }
        key(Qt::Key_Space);
        EXPECT_EQ(view->mistakePanel.has_value(), c.stops);
        EXPECT_EQ(game->State(), c.stops ? RoundState::Dealt : RoundState::GameOver);
        if (!c.stops) {
            continue;
        }
        const MistakePanelDisplay& panel = *view->mistakePanel;
        ASSERT_TRUE(panel.perfectPlay.has_value());
        // One coin on hand 0: four kings pay 25, three kings 3 or better.
        const RoundValuation value(hand("Kh Ks Kc Kd 4s"), payTableFor(0, false), {1, 0, 0});
        EXPECT_EQ(panel.advisedHold[3], true);
        EXPECT_TRUE(panel.perfectPlay->bestHold.startsWith(QStringLiteral("K♥ K♠ K♣ K♦")));
        EXPECT_EQ(panel.perfectPlay->bestWin, QStringLiteral("25.00"));
        EXPECT_EQ(panel.perfectPlay->ownWin, QString::number(value.expectedWin(0b00111), 'f', 2));
        EXPECT_EQ(panel.perfectPlay->difference, QString::number(value.cost(0b00111), 'f', 2));
    }
}

TEST_F(TrainerRound, AutoHoldHoldsTheExactBestForTheRoundAsBet) {
    // With one coin a royal pays 250, and the pair of tens is worth more than
    // the three to the royal the strategy table holds.
    const struct {
        const char* perfectPlay;
        const char* held;
    } cases[] = {{"PerfectPlay=0", "01011"}, {"PerfectPlay=1", "01100"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.perfectPlay);
        open({"AutoHold=1", c.perfectPlay});
        nextDeal("5h Td Tc Ad Qd");
        key(Qt::Key_Control);
        key(Qt::Key_Space);
        EXPECT_EQ(view->held(), c.held);
    }
}

TEST_F(TrainerRound, TheAdvisorIsARadioPairInTheMenuAndIsSaved) {
    open({"AutoHold=1"});
    const auto advisorMenu = [this] {
        for (const PopupEntry& entry : game->PopupMenu()) {
            if (entry.item == PopupItem::Advisor) {
                return entry.submenu;
            }
        }
        return std::vector<PopupEntry>{};
    };
    std::vector<PopupEntry> advisor = advisorMenu();
    ASSERT_EQ(advisor.size(), 2u);
    EXPECT_TRUE(advisor[0].radio && advisor[0].checked);
    EXPECT_FALSE(advisor[1].checked);

    game->ChoosePopupItem(PopupItem::AdvisorPerfectPlay);
    advisor = advisorMenu();
    EXPECT_TRUE(advisor[1].checked);
    EXPECT_FALSE(advisor[0].checked);
    EXPECT_TRUE(session->PerfectPlay);
    close();
    EXPECT_NE(settingsText().find("PerfectPlay=1"), std::string::npos);
}

TEST_F(TrainerRound, EveryFinishedRoundIsHandedToTheTrainer) {
    FakeTrainer trainer;
    open({"AutoHold=0", "ShowMistakes=0", "Credits=100", "CreditValue=2"});
    game->SetTrainer(&trainer);
    EXPECT_TRUE(trainer.rounds.empty()); // the restored last round is not a new one

    // Every hand draws three cards that leave the aces its only pair.
    nextDeal("As Ad Ks Qs Js", "9h 8c 7d 2c 4d 6h 3c 5d 8h");
    key(Qt::Key_Control);
    key(Qt::Key_Control);
    key(Qt::Key_Control);
    key(Qt::Key_Control);
    key(Qt::Key_Space); // 4 coins: 2 on hand 0, 1 each on hands 1 and 2
    key(Qt::Key_Z);
    key(Qt::Key_X);
    key(Qt::Key_Space);
    ASSERT_EQ(trainer.rounds.size(), 1u);
    const RoundRecord& round = trainer.rounds.front();
    EXPECT_EQ(round.dealt, hand("As Ad Ks Qs Js"));
    EXPECT_EQ(round.bets, (RoundBets{2, 1, 1}));
    EXPECT_EQ(round.creditCents, 100);
    EXPECT_EQ(round.heldMask, 0b00011u);
    EXPECT_EQ(round.advisedMask, 0b11101u);
    EXPECT_EQ(round.finals[0], hand("As Ad 9h 8c 7d"));
    EXPECT_EQ(round.win, 4); // the aces pay each hand its bet back
    EXPECT_TRUE(round.isMistake());
    EXPECT_GT(round.bestExpected, round.ownExpected);
    EXPECT_GT(round.variance, 0.0);

    game->ChoosePopupItem(PopupItem::SessionReport);
    EXPECT_EQ(trainer.reports, 1);

    // The recorded round, chosen in the report, asks the Hand Analysis the
    // same question as the round on the screen.
    game->ChoosePopupItem(PopupItem::HandAnalysis);
    ASSERT_EQ(view->handAnalyses.size(), 1u);
    const HandAnalysisRequest& shown = view->handAnalyses.front();
    const HandAnalysisRequest recorded = handAnalysisOf(round);
    EXPECT_EQ(recorded.gameId, shown.gameId);
    EXPECT_EQ(recorded.altPayTable, shown.altPayTable);
    EXPECT_EQ(recorded.dealt, shown.dealt);
    EXPECT_EQ(recorded.playerHeld, shown.playerHeld);
    EXPECT_EQ(recorded.advisedHeld, shown.advisedHeld);
    EXPECT_EQ(recorded.bets, shown.bets);
    EXPECT_EQ(recorded.payTable, shown.payTable);
}

TEST_F(TrainerRound, TrainerItemsAreDisabledWithoutATrainer) {
    open(QStringList{});
    for (const PopupEntry& entry : game->PopupMenu()) {
        if (entry.item == PopupItem::SessionReport || entry.item == PopupItem::DrillMistakes) {
            EXPECT_FALSE(entry.enabled) << entry.caption.toStdString();
        }
    }
}

} // namespace
} // namespace vexley::test
