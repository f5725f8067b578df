// The mistake drill through the round controller: drill cards dealt again as
// practice rounds, judged, retired after two right holds in a row, and a
// practice round that leaves the bank, the statistics and the history alone.

#include "tests/ui/fake_trainer.h"
#include "tests/ui/game/round/game_fixture.h"

namespace vexley::test {
namespace {

class DrillRound : public GameFixture {
  protected:
    // A pair of aces bet one coin on each hand: holding the aces is best.
    static DrillCard acesCard(int game = 0) {
        DrillCard card;
        card.roundId = 7;
        card.gameId = game;
        card.bets = {1, 1, 1};
        card.dealt = hand("As Ad 9h 8c 3d");
        return card;
    }

    void openWithDrill(std::vector<DrillCard> cards, bool showMistakes = false) {
        open({showMistakes ? "AutoHold=0" : "AutoHold=1", "ShowMistakes=1", "Credits=100"});
        trainer.drill = std::move(cards);
        game->SetTrainer(&trainer);
    }

    const PopupEntry& drillItem() {
        menu = game->PopupMenu();
        for (const PopupEntry& entry : menu) {
            if (entry.item == PopupItem::DrillMistakes) {
                return entry;
            }
        }
        ADD_FAILURE() << "no Drill Mistakes item";
        return menu.front();
    }

    // One drill round: deals the card (SPACE) unless it is already dealt,
    // holds the aces or nothing, draws.
    void playDrillRound(bool holdAces) {
        if (!game->HoldPhase()) {
            key(Qt::Key_Space);
        }
        ASSERT_TRUE(game->HoldPhase());
        if (holdAces) {
            key(Qt::Key_Z);
            key(Qt::Key_X);
        }
        key(Qt::Key_Space);
        ASSERT_EQ(game->State(), RoundState::GameOver);
    }

    FakeTrainer trainer;
    std::vector<PopupEntry> menu;
};

TEST_F(DrillRound, ACardLeavesOnlyWhenHeldRightTwiceInARow) {
    DrillCard card = acesCard();
    card.altPayTable = true; // played on the other pay table than the screen's
    openWithDrill({card}, true);
    EXPECT_TRUE(drillItem().enabled);
    game->ChoosePopupItem(PopupItem::DrillMistakes);
    ASSERT_TRUE(game->Drilling());
    EXPECT_EQ(view->hand(0), "As Ad 9h 8c 3d");
    game->ChoosePopupItem(PopupItem::HandAnalysis);
    ASSERT_EQ(view->handAnalyses.size(), 1u);
    EXPECT_TRUE(view->handAnalyses[0].altPayTable);
    EXPECT_EQ(view->handAnalyses[0].payTable, payTableFor(0, true));
    EXPECT_EQ(view->handAnalyses[0].bets, (std::array<std::int32_t, kHandCount>{1, 1, 1}));
    EXPECT_EQ(view->playMode, QStringLiteral("Drill: 1 left"));
    EXPECT_TRUE(drillItem().checked);

    // wrong, right, wrong, right, right: only the last retires the card.
    const bool holds[] = {false, true, false, true, true};
    for (const bool holdAces : holds) {
        playDrillRound(holdAces);
        ASSERT_TRUE(view->drillVerdict.has_value());
        EXPECT_EQ(view->drillVerdict->right, holdAces);
        EXPECT_EQ(view->drillVerdict->bestHold, QStringLiteral("A♠ A♦"));
        EXPECT_FALSE(view->mistakePanel.has_value()); // the drill judges, not Show Mistakes
    }
    ASSERT_EQ(trainer.answers.size(), 5u);
    const int rightInARow[] = {0, 1, 0, 1, 2};
    for (std::size_t i = 0; i < 5; ++i) {
        EXPECT_EQ(trainer.answers[i].card.rightInARow, rightInARow[i]) << i;
        EXPECT_EQ(trainer.answers[i].retired, i == 4) << i;
    }
    EXPECT_EQ(trainer.answers[0].heldMask, 0u);
    EXPECT_EQ(trainer.answers[1].heldMask, 0b00011u);
    EXPECT_TRUE(view->drillVerdict->retired);
    EXPECT_EQ(game->DrillCardsLeft(), 0u);
    EXPECT_EQ(view->playMode, QStringLiteral("Drill: 0 left"));

    key(Qt::Key_Space); // none left: back to play
    EXPECT_FALSE(game->Drilling());
    EXPECT_FALSE(view->drillVerdict.has_value());
    EXPECT_EQ(view->playMode, QStringLiteral("Show Mistakes"));
}

TEST_F(DrillRound, APracticeRoundLeavesBankStatisticsAndHistoryAlone) {
    openWithDrill({acesCard()});
    nextDeal("Kh Ks 4c 7d 2s", "9c 8h 3h");
    keys(Qt::Key_Control, 2);
    key(Qt::Key_Space); // a played round of 2 credits; Auto Hold holds the kings
    key(Qt::Key_Space);
    ASSERT_EQ(game->State(), RoundState::GameOver);
    const std::string played = view->hand(0);
    const int bank = credits();
    const std::int32_t winMeter = session->WinMeter;
    const Stats stats = session->Stats;
    const std::size_t recorded = trainer.rounds.size();

    game->ChoosePopupItem(PopupItem::DrillMistakes);
    EXPECT_EQ(view->shownBet, 0);
    EXPECT_EQ(view->held(), "00000"); // Auto Hold stays out of a drill
    playDrillRound(true);
    playDrillRound(false);
    EXPECT_EQ(credits(), bank);
    EXPECT_EQ(session->WinMeter, winMeter);
    EXPECT_TRUE(session->Stats == stats);
    EXPECT_EQ(trainer.rounds.size(), recorded);
    // Betting keys do nothing in a drill.
    key(Qt::Key_Control);
    key(Qt::Key_B);
    EXPECT_EQ(credits(), bank);
    EXPECT_TRUE(game->Drilling());

    game->ChoosePopupItem(PopupItem::DrillMistakes); // leave
    EXPECT_FALSE(game->Drilling());
    EXPECT_EQ(view->hand(0), played);
    EXPECT_TRUE(view->handWins[0].has_value()); // the kings' win is shown again
    EXPECT_EQ(game->RepeatBet(), 2);
    EXPECT_EQ(credits(), bank);
    key(Qt::Key_Space); // DEAL repeats the bet of the round played
    EXPECT_EQ(credits(), bank - 2);
    // The new round starts with no caption of the old one left on the table.
    for (const auto& caption : view->handWins) {
        EXPECT_FALSE(caption.has_value());
    }
}

// When the drill ends, by its menu item or by DEAL once its last card has
// left, the win box shows what it showed before: the round's win under the
// WIN picture, or the line that offers the next bet after a round that won
// nothing.
TEST_F(DrillRound, TheWinBoxComesBackAsTheRoundLeftIt) {
    struct Case {
        std::string dealt; // Auto Hold holds the kings; K Q draws to nothing
        bool won;
        bool leaveByDeal;
    };
    const std::vector<Case> cases{
        {"Kh Ks 4c 7d 2s", true, false},
        {"Kh Ks 4c 7d 2s", true, true},
        {"Kh Qs 4c 7d 2s", false, false},
        {"Kh Qs 4c 7d 2s", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.dealt + (c.leaveByDeal ? " left by DEAL" : " left by the menu"));
        openWithDrill({acesCard()});
        nextDeal(c.dealt, "9c 8h 3h 5c 6d");
        key(Qt::Key_Control);
        key(Qt::Key_Space);
        key(Qt::Key_Space);
        ASSERT_EQ(game->State(), RoundState::GameOver);
        const std::int32_t win = session->WinMeter;
        ASSERT_EQ(win > 0, c.won);
        ASSERT_EQ(view->winPicture, c.won);
        const InfoPage page = view->infoPage;
        const QString info = view->infoText;

        game->ChoosePopupItem(PopupItem::DrillMistakes);
        EXPECT_FALSE(view->winPicture); // the drill card clears the table
        if (c.leaveByDeal) {
            playDrillRound(true);
            playDrillRound(true); // retired: DEAL now leaves
            key(Qt::Key_Space);
        } else {
            playDrillRound(false);
            game->ChoosePopupItem(PopupItem::DrillMistakes);
        }
        ASSERT_FALSE(game->Drilling());
        EXPECT_EQ(view->winPicture, c.won);
        EXPECT_EQ(game->WinPictureShown(), c.won);
        EXPECT_EQ(view->infoPage, page);
        EXPECT_EQ(session->WinMeter, win);
        if (!c.won) {
            EXPECT_EQ(view->infoText, info);
        }
    }
}

TEST_F(DrillRound, ClosingInADrillSavesTheRoundPlayedNotTheDrillCard) {
    openWithDrill({acesCard()});
    nextDeal("Kh Ks 4c 7d 2s", "9c 8h 3h");
    keys(Qt::Key_Control, 3);
    key(Qt::Key_Space);
    key(Qt::Key_Space);
    const std::string played = view->hand(0);
    game->ChoosePopupItem(PopupItem::DrillMistakes);
    playDrillRound(true);
    ASSERT_TRUE(game->Drilling());
    reopen();
    EXPECT_EQ(view->hand(0), played);
}

TEST_F(DrillRound, PanelsShowTheDrilledRoundsTableAndBetsUntilTheDrillEnds) {
    DrillCard card = acesCard();
    card.altPayTable = true; // 9/6 while the screen plays 8/5
    card.bets = {2, 1, 1};
    openWithDrill({card});
    nextDeal("Kh Ks 4c 7d 2s", "9c 8h 3h");
    keys(Qt::Key_Control, 3);
    key(Qt::Key_Space);
    key(Qt::Key_Space);
    ASSERT_EQ(game->State(), RoundState::GameOver);
    ASSERT_TRUE(view->panels.has_value());
    const PayPanelFigures played = *view->panels;
    PayPanelFigures expectedPlayed = payPanelFigures(gameRules(0), payTableFor(0, false), 3);
    expectedPlayed.handBets = {1, 1, 1};
    EXPECT_EQ(played, expectedPlayed);

    game->ChoosePopupItem(PopupItem::DrillMistakes);
    PayPanelFigures drilled = payPanelFigures(gameRules(0), payTableFor(0, true), 4);
    drilled.handBets = {2, 1, 1};
    ASSERT_TRUE(view->panels.has_value());
    EXPECT_EQ(*view->panels, drilled);
    EXPECT_EQ(view->ovalBets, (std::array<std::int32_t, kHandCount>{2, 1, 1}));
    playDrillRound(true);
    EXPECT_EQ(*view->panels, drilled);
    EXPECT_EQ(view->ovalBets, (std::array<std::int32_t, kHandCount>{2, 1, 1}));

    game->ChoosePopupItem(PopupItem::DrillMistakes); // leave
    EXPECT_EQ(*view->panels, played);
    EXPECT_EQ(view->ovalBets, (std::array<std::int32_t, kHandCount>{1, 1, 1}));
}

TEST_F(DrillRound, OnlyThisGamesCardsAreDrilled) {
    openWithDrill({acesCard(2)}); // a Bonus Deluxe card on the Jacks or Better screen
    EXPECT_FALSE(drillItem().enabled);
    game->ChoosePopupItem(PopupItem::DrillMistakes);
    EXPECT_FALSE(game->Drilling());
}

} // namespace
} // namespace vexley::test
