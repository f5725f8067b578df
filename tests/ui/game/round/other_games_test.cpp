// The seven games without a hand-made strategy list: their "Strategy Table"
// advisor follows the list derived for the table in force once it is ready
// and perfect play until then, as a player's own table does in every game;
// Perfect Play follows the exact values; the Strategy Table item shows the
// derived list; the new categories are paid and captioned.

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
            EXPECT_FALSE(hasHandMadeList(id));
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

    // The advisor's menu offers both advisors, the strategy list chosen.
    for (const PopupEntry& entry : game->PopupMenu()) {
        if (entry.item == PopupItem::Advisor) {
            ASSERT_EQ(entry.submenu.size(), 2u);
            EXPECT_TRUE(entry.submenu[0].enabled);
            EXPECT_TRUE(entry.submenu[0].checked);
            EXPECT_FALSE(entry.submenu[1].checked);
        }
    }
}

// A list of one row, "Redraw": it throws every card whatever is dealt, so a
// round that follows it is told apart from one that plays perfectly.
std::shared_ptr<const DerivedStrategy> redrawOnly(int gameId, const PayTable& pays) {
    auto list = std::make_shared<DerivedStrategy>();
    list->gameId = gameId;
    list->pays = pays;
    list->rows = {{"Redraw", {"Redraw"}, 0.5, 1.0}};
    return list;
}

TEST_F(OtherGames, TheStrategyTableAdvisorFollowsTheDerivedListOnceReady) {
    FakeStrategyLists lists;
    strategyLists = &lists;
    const char* const deal = "As Ad Ah 3c 2d";
    open({"AutoHold=1", "PerfectPlay=0", "Credits=100"}, game::DeucesWild);
    const PayTable pays = game->Record().payTable;
    const RoundValuation value(gameRules(game::DeucesWild), hand(deal), pays, {2, 1, 1});
    ASSERT_NE(value.bestHold(), 0u);
    // Asked for as the screen opens, for the table in force.
    ASSERT_FALSE(lists.asked.empty());
    EXPECT_EQ(lists.asked.front(), std::make_pair(int{game::DeucesWild}, pays));

    // Not ready at the deal: perfect play holds, and the round keeps to it.
    nextDeal(deal);
    betFourAndDeal();
    EXPECT_EQ(view->held(), maskText(value.bestHold()));
    EXPECT_EQ(game->LastAdvice().heldBits, value.bestHold());
    lists.lists.push_back(redrawOnly(game::DeucesWild, pays));
    key(Qt::Key_Space);
    ASSERT_EQ(game->State(), RoundState::GameOver);

    // Ready: the list's hold, row and rank.
    nextDeal(deal);
    betFourAndDeal();
    EXPECT_EQ(view->held(), "00000");
    EXPECT_EQ(game->LastAdvice().heldBits, 0u);
    EXPECT_EQ(game->LastAdvice().rowName, "Redraw");
    EXPECT_EQ(game->LastAdvice().strategyRank, 1);
    close();

    // Show Mistakes judges by the list: perfect play's hold is a mistake
    // there, and the panel names the list's row.
    open({"AutoHold=0", "ShowMistakes=1", "PerfectPlay=0", "Credits=100"}, game::DeucesWild);
    nextDeal(deal);
    betFourAndDeal();
    for (int k = 0; k < kHandSize; ++k) {
        if (((value.bestHold() >> k) & 1u) != 0) {
            game->ToggleHold(k);
        }
    }
    key(Qt::Key_Space);
    ASSERT_TRUE(view->mistakePanel.has_value());
    EXPECT_FALSE(view->mistakePanel->perfectPlay.has_value());
    EXPECT_EQ(view->mistakePanel->rowName, "Redraw");
    EXPECT_EQ(game->State(), RoundState::Dealt);
    close();

    // Perfect Play asks for no list and holds the best.
    lists.asked.clear();
    open({"AutoHold=1", "PerfectPlay=1", "Credits=100"}, game::DeucesWild);
    nextDeal(deal);
    betFourAndDeal();
    EXPECT_TRUE(lists.asked.empty());
    EXPECT_EQ(view->held(), maskText(value.bestHold()));
    close(); // before the lists go
}

TEST_F(OtherGames, APlayersOwnTableIsAdvisedByItsDerivedList) {
    // Jacks or Better has a hand-made list for its named tables only.
    FakeStrategyLists lists;
    strategyLists = &lists;
    PayTable twelve = payTableFor(game::JacksOrBetter, false);
    twelve[category::FullHouse] = 12;
    lists.lists.push_back(redrawOnly(game::JacksOrBetter, twelve));
    open({{"AutoHold=1", "PerfectPlay=0", "Credits=100"},
          {"CustomPays=0,1,2,3,4,5,12,25,50,250", "CustomName=Downtown"},
          game::JacksOrBetter});
    ASSERT_EQ(game->Record().payTable, twelve);
    nextDeal("Ks Kd 7h 7c 2d");
    betFourAndDeal();
    EXPECT_EQ(view->held(), "00000");
    EXPECT_EQ(game->LastAdvice().rowName, "Redraw");
    ASSERT_FALSE(lists.asked.empty());
    EXPECT_EQ(lists.asked.back(), std::make_pair(int{game::JacksOrBetter}, twelve));
    close();

    // A named table follows the hand-made list and asks for no derived one.
    lists.asked.clear();
    open({"AutoHold=1", "PerfectPlay=0", "Credits=100"}, game::JacksOrBetter);
    nextDeal("Ks Kd 7h 7c 2d");
    betFourAndDeal();
    EXPECT_EQ(view->held(), "11110");
    EXPECT_EQ(game->LastAdvice().rowName, "Two Pair");
    EXPECT_TRUE(lists.asked.empty());
    close(); // before the lists go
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
