// The seven games without a strategy list in the round: Auto Hold, Show
// Mistakes and the advisor follow perfect play whatever advisor is chosen,
// the Strategy Table item shows the dealt hand's exact values, and the new
// categories are paid and captioned.

#include "engine/category_labels.h"
#include "tests/ui/fake_trainer.h"
#include "tests/ui/game/round/game_fixture.h"
#include "ui/game/round/hold_mistake.h"
#include "ui/game/round/perfect_play.h"

namespace vexley::test {
namespace {

class OtherGames : public GameFixture {
  protected:
    // Four coins: 2 on the bottom hand, 1 on each of the others.
    void betFourAndDeal() {
        keys(Qt::Key_Control, 4);
        key(Qt::Key_Space);
    }
};

constexpr int kOtherGames[] = {
    game::BonusPoker,       game::DeucesWild,        game::DoubleBonus,   game::DoubleDoubleBonus,
    game::SuperDoubleBonus, game::TripleDoubleBonus, game::SuperAcesBonus};

std::string maskText(unsigned mask) {
    std::string text;
    for (int k = 0; k < kHandSize; ++k) {
        text += ((mask >> k) & 1u) != 0 ? '1' : '0';
    }
    return text;
}

TEST_F(OtherGames, AutoHoldHoldsTheExactBestWithEitherAdvisor) {
    // Three Aces with a 3: the kicker matters in the Double Double games,
    // the deuce in Deuces Wild.
    const char* const deal = "As Ad Ah 3c 2d";
    for (const int id : kOtherGames) {
        for (const char* advisor : {"PerfectPlay=0", "PerfectPlay=1"}) {
            SCOPED_TRACE(std::string(gameInfo(id).catalogueName) + " " + advisor);
            EXPECT_FALSE(hasStrategyList(id));
            open({"AutoHold=1", advisor, "Credits=100"}, id);
            nextDeal(deal);
            betFourAndDeal();
            ASSERT_EQ(game->State(), RoundState::Dealt);
            const RoundValuation value(gameRules(id), hand(deal), game->Record().payTable,
                                       {2, 1, 1});
            EXPECT_EQ(view->held(), maskText(value.bestHold()));
            EXPECT_EQ(game->LastAdvice().heldBits, value.bestHold());
            close();
        }
    }
}

TEST_F(OtherGames, ShowMistakesStopsAHoldWorthLessThanPerfectPlays) {
    for (const int id : kOtherGames) {
        SCOPED_TRACE(gameInfo(id).catalogueName);
        open({"AutoHold=0", "ShowMistakes=1", "PerfectPlay=0", "Credits=100"}, id);
        nextDeal("Ks Kd Kh Kc 9d");
        betFourAndDeal();
        key(Qt::Key_Space); // holding nothing throws the four Kings away
        ASSERT_TRUE(view->mistakePanel.has_value());
        ASSERT_TRUE(view->mistakePanel->perfectPlay.has_value());
        for (int k = 0; k < 4; ++k) {
            EXPECT_TRUE(view->mistakePanel->advisedHold[static_cast<std::size_t>(k)]) << k;
        }
        EXPECT_EQ(game->State(), RoundState::Dealt);
        close();
    }
}

TEST_F(OtherGames, TheStrategyTableItemShowsTheGamesDerivedList) {
    open({"AutoHold=0", "ShowMistakes=0", "Credits=100"}, game::DoubleDoubleBonus);
    game->ChoosePopupItem(PopupItem::StrategyTable);
    EXPECT_EQ(view->strategyTables, 1);
    EXPECT_EQ(view->strategyTableShown.first, game::DoubleDoubleBonus);
    EXPECT_TRUE(view->handAnalyses.empty());

    // The advisor's menu offers perfect play alone.
    for (const PopupEntry& entry : game->PopupMenu()) {
        if (entry.item == PopupItem::Advisor) {
            ASSERT_EQ(entry.submenu.size(), 2u);
            EXPECT_FALSE(entry.submenu[0].enabled);
            EXPECT_TRUE(entry.submenu[1].checked);
        }
    }
}

TEST_F(OtherGames, TheTrainerRecordsTheGameAndPerfectPlaysHold) {
    FakeTrainer trainer;
    open({"AutoHold=0", "ShowMistakes=0", "Credits=100"}, game::DeucesWild);
    game->SetTrainer(&trainer);
    nextDeal("2s 9d 9h 5c Kd");
    betFourAndDeal();
    key(Qt::Key_Space); // holding nothing
    ASSERT_EQ(trainer.rounds.size(), 1u);
    const RoundRecord& round = trainer.rounds.front();
    const RoundValuation value(gameRules(game::DeucesWild), hand("2s 9d 9h 5c Kd"),
                               game->Record().payTable, {2, 1, 1});
    EXPECT_EQ(round.gameId, game::DeucesWild);
    EXPECT_EQ(round.advisedMask, value.bestHold());
    EXPECT_TRUE(round.isMistake());
    EXPECT_NEAR(round.bestExpected, value.bestExpectedWin(), 1e-9);
}

TEST_F(OtherGames, TheNewCategoriesArePaidAndCaptioned) {
    const struct {
        int game;
        const char* deal;
        const char* drawn; // replacements of hands 0, 1, 2 in order
        const char* caption;
        int perCoin;
    } cases[] = {
        {game::DeucesWild, "2s 2d 2h 2c 9d", "", "Four Deuces", 200},
        {game::DoubleDoubleBonus, "As Ad Ah Ac 3d", "", "4 Aces w/2,3,4", 400},
        {game::TripleDoubleBonus, "As Ad Ah Ac 2d", "", "4 Aces w/2,3,4", 800},
        {game::SuperDoubleBonus, "Qs Qd Qh Qc 9d", "", "4 Js, Qs, Ks", 120},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.deal);
        open({"AutoHold=1", "ShowMistakes=0", "Credits=100", "FastCredits=1"}, c.game);
        nextDeal(c.deal, c.drawn);
        betFourAndDeal();
        EXPECT_EQ(view->possible.toStdString(), c.caption);
        key(Qt::Key_Space);
        ASSERT_EQ(game->State(), RoundState::GameOver);
        for (int h = 0; h < kHandCount; ++h) {
            SCOPED_TRACE(h);
            const auto& win = view->handWins[static_cast<std::size_t>(h)];
            ASSERT_TRUE(win.has_value());
            EXPECT_EQ((win->lines[0] + (win->lineCount > 1 ? " " + win->lines[1] : QString()))
                          .toStdString(),
                      c.caption);
            EXPECT_EQ(win->win, c.perCoin * (h == 0 ? 2 : 1));
        }
        EXPECT_EQ(credits(), 100 - 4 + 4 * c.perCoin);
        close();
    }
}

} // namespace
} // namespace vexley::test
