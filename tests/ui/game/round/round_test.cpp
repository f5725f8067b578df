// Whole rounds through the controller: what the player sees, hears and holds
// from the opening of the screen through bets, the deal, the holds, the draw
// and the pay.

#include "tests/ui/game/round/game_fixture.h"

#include "strategy/strategy_tables.h"
#include "tests/ui/fake_trainer.h"

namespace vexley::test {
namespace {

using Round = GameFixture;

// The first list is taken by value, so appending leaves a shared list such as kNormal unchanged
// for the next caller. The added lines follow the base lines.
QStringList with(QStringList lines, const QStringList& more) {
    lines << more;
    return lines;
}

// With nothing but credits given, the screen opens on a finished royal of 15 coins a hand. The
// royal pays 800 a coin, so each hand shows 15 x 800 = 12000 and the meter 3 x 12000 = 36000, yet
// the credits stay at 150 because none of it is paid.
TEST_F(Round, FirstOpeningShowsTheDefaultRoundCreditsNothingAndCannotBeDealt) {
    open({QStringLiteral("Credits=150")});
    for (int h = 0; h < kHandCount; ++h) {
        SCOPED_TRACE(h);
        EXPECT_EQ(view->hand(h), "As Ks Qs Js Ts");
        ASSERT_TRUE(view->handWins[h].has_value());
        EXPECT_EQ(view->handWins[h]->category, category::RoyalFlush);
        EXPECT_EQ(view->handWins[h]->win, 12000);
        EXPECT_EQ(view->ovalBets[h], 15);
    }
    EXPECT_EQ(session->WinMeter, 36000);
    EXPECT_TRUE(view->winPicture);
    EXPECT_EQ(view->held(), "11111");
    EXPECT_EQ(credits(), 150);
    EXPECT_EQ(game->State(), RoundState::GameOver);
    EXPECT_EQ(buttonPage(), 7);
    EXPECT_EQ(stripImage(7, 6), 0); // no DEAL to repeat
    ASSERT_TRUE(view->panels.has_value());
    EXPECT_EQ(view->panels->levels, 1);
    EXPECT_EQ(view->panels->high, 15);

    // Neither the key nor the button may start a round here, as there is no earlier bet to repeat.
    // The empty log shows that the refused presses make no sound and start no pause.
    key(Qt::Key_Space);
    clickStrip(6);
    EXPECT_EQ(game->State(), RoundState::GameOver);
    EXPECT_EQ(credits(), 150);
    EXPECT_TRUE(log.events.empty()) << log.joined();

    // The first bet clears the last round's win, holds and GAMES.
    key(Qt::Key_Control);
    EXPECT_EQ(game->State(), RoundState::Betting);
    EXPECT_FALSE(view->winPicture);
    EXPECT_EQ(session->WinMeter, 0);
    EXPECT_EQ(view->held(), "00000");
    EXPECT_FALSE(view->gameOver);
    EXPECT_EQ(view->infoPage, InfoPage::Info);
    EXPECT_TRUE(view->infoText.isEmpty());
    for (int h = 0; h < kHandCount; ++h) {
        EXPECT_FALSE(view->handWins[h].has_value()) << h;
        EXPECT_EQ(game->Record().hands[h].win, 0) << h;
    }
    // Image 0 on page 7 is a dark button. The first bet darkens button 1 and lights DEAL, button
    // 6, with image 9.
    EXPECT_EQ(stripImage(7, 1), 0);
    EXPECT_EQ(stripImage(7, 6), 9);
    // The count is already 1 while the round is still in Betting, before any card is dealt.
    EXPECT_EQ(session->Stats.roundsDealt(0), 1);
}

// With Bet1PerHand=1 a press adds one coin to one hand, going round hands 0, 1 and 2. Fifteen
// presses therefore give 15 / 3 = 5 coins a hand. The loop stops at 14 because the fifteenth press
// reaches MaximumBet and deals by itself, without the DEAL key.
TEST_F(Round, FifteenBetOnesPerHandActivateTheHandsInTurnAndDealFiveEach) {
    open(with(kNormal, {"Credits=100", "MaximumBet=15", "Bet1PerHand=1"}));
    for (int press = 1; press <= 14; ++press) {
        SCOPED_TRACE(press);
        key(Qt::Key_Control);
        EXPECT_EQ(game->State(), RoundState::Betting);
        EXPECT_EQ(game->CurrentBet(), press);
        EXPECT_EQ(credits(), 100 - press);
        EXPECT_EQ(view->shownBet, press);
        // A hand with no coin shows plain cards and turns to card backs on its first coin, so hand
        // 1 changes at press 2 and hand 2 at press 3.
        EXPECT_EQ(view->cards[0][0], "back");
        EXPECT_EQ(view->cards[1][0], press >= 2 ? "back" : "plain");
        EXPECT_EQ(view->cards[2][4], press >= 3 ? "back" : "plain");
    }
    key(Qt::Key_Control);
    EXPECT_EQ(game->State(), RoundState::Dealt);
    EXPECT_TRUE(game->HoldPhase());
    EXPECT_EQ(credits(), 85);
    for (int h = 0; h < kHandCount; ++h) {
        EXPECT_EQ(game->Record().hands[h].bet, 5);
        EXPECT_EQ(view->ovalBets[h], 5);
    }
    EXPECT_EQ(buttonPage(), 8);
    EXPECT_EQ(stripImage(8, 6), 14);
}

// With Bet1PerHand=0 one press puts a coin on every hand, so the bet goes 3, 6, 9, 12, 15. After
// four presses it is 12 and still open; the fifth reaches the maximum, deals, and leaves 100 - 15
// = 85 credits.
TEST_F(Round, BetOneOnGameBetsThreeOnAllHandsAndDealsOnTheFifth) {
    open(with(kNormal, {"Credits=100", "MaximumBet=15", "Bet1PerHand=0"}));
    key(Qt::Key_Control);
    EXPECT_EQ(game->CurrentBet(), 3);
    EXPECT_EQ(view->hand(1), "back back back back back");
    EXPECT_EQ(view->hand(2), "back back back back back");
    keys(Qt::Key_Control, 3);
    EXPECT_EQ(game->State(), RoundState::Betting);
    key(Qt::Key_Control);
    EXPECT_EQ(game->State(), RoundState::Dealt);
    EXPECT_EQ(credits(), 85);
}

// A refused bet must leave both credits and state as they were, including coins already bet. Max
// bet takes only what is missing: after two single coins it needs 45 - 2 = 43, so 98 credits fall
// to 55, while 42 credits are one short and the round stays in Betting. Exactly 45 credits are
// enough and leave 0.
TEST_F(Round, BetsTheCreditsDoNotCoverAreRefused) {
    struct Case {
        const char* name;
        QStringList menu;
        std::vector<int> keys;
        int credits;
        RoundState state;
    };
    const std::vector<Case> cases{
        {"bet 1 on game with 2 credits",
         {"Credits=2", "Bet1PerHand=0"},
         {Qt::Key_Control},
         2,
         RoundState::GameOver},
        {"max bet after two bet 1 takes the difference",
         {"Credits=100", "MaximumBet=45"},
         {Qt::Key_Control, Qt::Key_Control, Qt::Key_B},
         55,
         RoundState::Dealt},
        {"max bet short of the difference",
         {"Credits=44", "MaximumBet=45"},
         {Qt::Key_Control, Qt::Key_Control, Qt::Key_B},
         42,
         RoundState::Betting},
        {"max bet in game over short of the maximum",
         {"Credits=44", "MaximumBet=45"},
         {Qt::Key_B},
         44,
         RoundState::GameOver},
        {"max bet in game over",
         {"Credits=45", "MaximumBet=45"},
         {Qt::Key_B},
         0,
         RoundState::Dealt},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        open(with(kNormal, c.menu));
        for (int k : c.keys) {
            key(k);
        }
        EXPECT_EQ(credits(), c.credits);
        EXPECT_EQ(game->State(), c.state);
        if (c.state == RoundState::Dealt) {
            // Coins placed singly before max bet do not skew the split: the full 45 always ends as
            // 15 on each hand in these cases.
            EXPECT_EQ(game->CurrentBet(), 45);
            for (int h = 0; h < kHandCount; ++h) {
                EXPECT_EQ(game->Record().hands[h].bet, 15);
            }
        }
    }
}

// Ten coins are bet and lost, leaving 2 or 0 credits, too few to repeat a bet of 10. With 2 left a
// smaller bet is still possible, so the bet one button is lit and the message invites play; with 0
// that button is dark and the message asks for credits.
TEST_F(Round, DrawWithTooFewCreditsForTheSameBetShowsPageSix) {
    struct Case {
        int credits;
        int betOneImage;
        QString message;
        QColor colour;
    };
    for (const Case& c : {Case{12, 17, QStringLiteral("Play 1 - 15 Credits"), Qt::yellow},
                          Case{10, 0, QStringLiteral("Insert Credits"), Qt::red}}) {
        SCOPED_TRACE(c.credits);
        open(with(kNormal, {QStringLiteral("Credits=%1").arg(c.credits), "MaximumBet=15"}));
        nextDeal("2c 5d 9h Js 3s");
        keys(Qt::Key_Control, 10);
        key(Qt::Key_Space);
        // The losing deal stands in every hand.
        holdAll();
        key(Qt::Key_Space);
        EXPECT_EQ(game->State(), RoundState::GameOver);
        EXPECT_EQ(credits(), c.credits - 10);
        EXPECT_EQ(buttonPage(), 6);
        EXPECT_EQ(stripImage(6, 4), c.betOneImage);
        EXPECT_FALSE(session->DealReady);
        EXPECT_EQ(view->infoText, c.message);
        EXPECT_EQ(view->infoColour, c.colour);
        EXPECT_TRUE(view->gameOver);
        EXPECT_EQ(stripImage(7, 1), 10);

        // The log is emptied first so that it holds just the effects of this DEAL key, which must
        // be none: no sound, no pause and no change in credits.
        log.clear();
        key(Qt::Key_Space);
        EXPECT_EQ(game->State(), RoundState::GameOver);
        EXPECT_EQ(credits(), c.credits - 10);
        EXPECT_TRUE(log.events.empty());
    }
}

// The lit image 9 lasts two ticks and the dark image 0 one. Sampling starts on the second lit
// tick, so six ticks read 9, 0, 9, 9, 0, 9.
TEST_F(Round, DealBlinksTwoTicksOnOneOffAndAnswersInItsDarkPhase) {
    open(with(kNormal, {"Credits=100", "MaximumBet=15"}));
    nextDeal("2c 5d 9h Js 3s");
    keys(Qt::Key_Control, 2);
    key(Qt::Key_Space);
    holdAll();
    key(Qt::Key_Space);
    ASSERT_TRUE(session->DealReady);
    std::string blink;
    for (int tick = 0; tick < 6; ++tick) {
        game->TimerTick();
        blink += stripImage(7, 6) == 9 ? '9' : '0';
    }
    EXPECT_EQ(blink, "909909");

    // The sixth tick was the first of a lit pair, so the seventh is lit as well and the eighth is
    // dark.
    game->TimerTick();
    game->TimerTick();
    ASSERT_EQ(stripImage(7, 6), 0);
    clickStrip(6); // dark, but DEAL may be pressed
    EXPECT_EQ(game->State(), RoundState::Dealt);
    // DEAL repeats the last bet of 2 without new bet keys: 100 - 2 for the lost round, then 98 - 2
    // = 96.
    EXPECT_EQ(game->CurrentBet(), 2);
    EXPECT_EQ(credits(), 96);
}

// The button press logs Snd12 and the pauses of 120 and 25 whatever the speed. Then comes one wait
// before the first card, and a Snd5 with the same wait for each of the five cards, so at speed 1
// the 200 pause occurs six times.
TEST_F(Round, DealTurnsFiveCardsEachAfterAPauseOfTheChosenSpeed) {
    for (const auto& [speed, wait] : {std::pair{0, 400}, {1, 200}, {2, 100}}) {
        SCOPED_TRACE(speed);
        open(with(kNormal, {QStringLiteral("WhichSpeed=%1").arg(speed)}));
        nextDeal("2c 5d 9h Js 3s");
        key(Qt::Key_Control);
        log.clear();
        key(Qt::Key_Space);
        const std::string p = "pause " + std::to_string(wait);
        std::string expected = "Snd12 pause 120 pause 25 " + p;
        for (int card = 0; card < kHandSize; ++card) {
            expected += " Snd5 " + p;
        }
        EXPECT_EQ(log.joined(), expected);
        EXPECT_EQ(view->hand(0), "2c 5d 9h Js 3s");
        EXPECT_EQ(view->hand(1), "plain plain plain plain plain");
    }
}

// The deal offers a pair of aces and four cards to a royal; the advice drops the Ad and keeps the
// four spades. One press bets on all three hands, so hands 1 and 2 show the held cards too, with a
// back where a card will be drawn.
TEST_F(Round, AutoHoldHoldsTheAdvisedCardsInEveryHandWithoutTheToggleSound) {
    open({"AutoHold=1", "Bet1PerHand=0"});
    nextDeal("As Ad Ks Qs Js");
    key(Qt::Key_Control);
    log.clear();
    key(Qt::Key_Space);
    EXPECT_EQ(view->held(), "10111");
    EXPECT_EQ(view->hand(1), "As back Ks Qs Js");
    EXPECT_EQ(view->hand(2), "As back Ks Qs Js");
    EXPECT_EQ(log.count("Snd12"), 1); // the DEAL press only
    EXPECT_EQ(view->possible, QStringLiteral("Jacks or Better"));

    // Before the deal B is the max bet key, but in the hold phase it toggles the fifth card. The
    // change reaches the other hands as well, so that card turns back over in hand 1.
    key(Qt::Key_B); // the player may still change the holds
    EXPECT_EQ(view->held(), "10110");
    EXPECT_EQ(view->hand(1), "As back Ks Qs back");
}

// The paying pair sounds Snd4 in every case. Show Mistakes withholds the name alone, leaving the
// info page off Possible, and games 0 and 2 word the same pair differently.
TEST_F(Round, ADealtHandThatPaysSoundsAndIsNamedUnlessShowMistakes) {
    struct Case {
        int game;
        QStringList mode;
        QString possible;
    };
    const std::vector<Case> cases{
        {0, kNormal, QStringLiteral("Jacks or Better")},
        {2, kNormal, QStringLiteral("Pair of Jacks or Better")},
        {0, {"AutoHold=0", "ShowMistakes=1"}, QString()},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.possible.toStdString());
        open(c.mode, c.game);
        nextDeal("Js Jd 2c 5h 9s");
        key(Qt::Key_Control);
        key(Qt::Key_Space);
        EXPECT_EQ(log.count("Snd4"), 1);
        EXPECT_EQ(view->possible, c.possible);
        EXPECT_EQ(view->infoPage == InfoPage::Possible, !c.possible.isEmpty());
    }
}

// Ranks count from 1, so 0 means that the table has no row for the pattern. Finding the rank this
// way keeps the test valid if rows are reordered; a caller that passes the result to row() relies
// on the pattern being listed.
int rankOf(HoldPattern pattern) {
    const StrategyTable table = strategyTable(StrategyGame::JacksOrBetter, false);
    for (int rank = 1; rank <= table.size(); ++rank) {
        if (table.row(rank).pattern == pattern) {
            return rank;
        }
    }
    return 0;
}

TEST_F(Round, ShowMistakesStopsAWrongHoldUntilContinueDrawsItOrCancelGoesBack) {
    open({"AutoHold=0", "ShowMistakes=1", "UhOhhSound=1", "Credits=50"});
    nextDeal("As Ad Ks Qs Js", "9h 8c 7d");
    key(Qt::Key_Control);
    key(Qt::Key_Space);
    key(Qt::Key_Z);
    key(Qt::Key_X); // holds the aces instead of the four to the royal
    // Clearing here shows that the stopped DRAW press logs Snd6 and nothing else: no press sound
    // and no pause, since the draw has not begun.
    log.clear();
    key(Qt::Key_Space);

    ASSERT_TRUE(view->mistakePanel.has_value());
    // This refers into the optional held by the view, so it may be used only until CancelClick
    // empties the panel.
    const MistakePanelDisplay& panel = *view->mistakePanel;
    EXPECT_EQ(panel.advisedHold, (std::array<bool, 5>{true, false, true, true, true}));
    const int rank = rankOf(HoldPattern::FourRoyal);
    const StrategyRow& row = strategyTable(StrategyGame::JacksOrBetter, false).row(rank);
    EXPECT_EQ(panel.strategyRank, rank);
    EXPECT_EQ(panel.rowName.toStdString(), std::string(row.name));
    EXPECT_EQ(panel.expectedValue, QString::number(row.expectedValue, 'f', 4));
    EXPECT_TRUE(panel.errorSound);
    EXPECT_EQ(log.joined(), "Snd6");
    EXPECT_FALSE(view->popupEnabled);

    key(Qt::Key_C); // keys are not the game's while the panel shows
    clickCard(2);
    EXPECT_EQ(view->held(), "11000");

    // Cancel returns to the hold phase with the two aces still held, which is why the next press
    // of Space is stopped for the same mistake without setting the holds again.
    game->CancelClick(); // Cancel
    EXPECT_FALSE(view->mistakePanel.has_value());
    EXPECT_TRUE(view->popupEnabled);
    EXPECT_TRUE(game->HoldPhase());
    EXPECT_EQ(game->State(), RoundState::Dealt);

    key(Qt::Key_Space); // the same wrong hold is stopped again
    ASSERT_TRUE(view->mistakePanel.has_value());
    log.clear();
    pause.duringWait = [&] { // keys while the draw runs are not the game's
        key(Qt::Key_Space);
        key(Qt::Key_Control);
    };
    // The draw runs inside this call, and its waits fire the keys set above. Had one been taken, a
    // further bet or round could have begun; the count of 1 and the GameOver state show that none
    // did.
    game->ContinueClick(); // Continue
    pause.duringWait = nullptr;
    EXPECT_EQ(session->Stats.roundsDealt(0), 1);
    EXPECT_FALSE(view->mistakePanel.has_value());
    EXPECT_EQ(game->State(), RoundState::GameOver);
    // The replacements fill the open places from left to right, here cards 2, 3 and 4.
    EXPECT_EQ(view->hand(0), "As Ad 9h 8c 7d");
    EXPECT_EQ(log.count("Snd12"), 0); // DRAW is not shown pressed
    EXPECT_EQ(credits(), 50);         // the aces paid the bet back
}

// Holding nothing would throw away a finished royal. The advice is to keep all five cards, and the
// expected value is the certain pay of 800 for each coin.
TEST_F(Round, APatRoyalDrawnWithNothingHeldIsAMistake) {
    open({"AutoHold=0", "ShowMistakes=1"});
    nextDeal("As Ks Qs Js Ts");
    key(Qt::Key_Control);
    key(Qt::Key_Space);
    EXPECT_TRUE(view->possible.isEmpty()); // never named in Show Mistakes
    key(Qt::Key_Space);
    ASSERT_TRUE(view->mistakePanel.has_value());
    EXPECT_EQ(view->mistakePanel->advisedHold, (std::array<bool, 5>{true, true, true, true, true}));
    EXPECT_EQ(view->mistakePanel->rowName, QStringLiteral("Pat Royal"));
    EXPECT_EQ(view->mistakePanel->strategyRank, 1);
    EXPECT_EQ(view->mistakePanel->expectedValue, QStringLiteral("800.0000"));
}

TEST_F(Round, ShowMistakesDrawsAtOnceWhenTheHoldIsTheAdvice) {
    open({"AutoHold=0", "ShowMistakes=1"});
    nextDeal("As Ad Ks Qs Js", "Ts");
    key(Qt::Key_Control);
    key(Qt::Key_Space);
    // These keys hold cards 0, 2, 3 and 4, the advised four to the royal. The replacement Ts then
    // lands in place 1 and completes it.
    for (int k : {Qt::Key_Z, Qt::Key_C, Qt::Key_V, Qt::Key_B}) {
        key(k);
    }
    key(Qt::Key_Space);
    EXPECT_FALSE(view->mistakePanel.has_value());
    EXPECT_EQ(game->State(), RoundState::GameOver);
    EXPECT_EQ(view->hand(0), "As Ts Ks Qs Js");
    ASSERT_TRUE(view->handWins[0].has_value());
    EXPECT_EQ(view->handWins[0]->category, category::RoyalFlush);
}

// The single coin sits on hand 0. The other two get no cards and no win, and the statistics count
// one hand, not three. The pair of jacks pays 1, so the credits go 20 - 1 + 1 = 20.
TEST_F(Round, ABetOfOneDrawsOnlyHandZero) {
    open(with(kNormal, {"Credits=20"}));
    nextDeal("Js Jd 2c 5h 9s", "3d 7h 8c"); // the jacks stay the only pair
    key(Qt::Key_Control);
    key(Qt::Key_Space);
    key(Qt::Key_Z);
    key(Qt::Key_X);
    key(Qt::Key_Space);
    EXPECT_EQ(view->hand(1), "plain plain plain plain plain");
    EXPECT_EQ(view->hand(2), "plain plain plain plain plain");
    EXPECT_TRUE(view->handWins[0].has_value());
    EXPECT_FALSE(view->handWins[1].has_value());
    EXPECT_FALSE(view->handWins[2].has_value());
    EXPECT_EQ(session->Stats.handsTotal(0), 1);
    EXPECT_EQ(credits(), 20);
}

// With no card to replace, the draw has one speed pause of 100 after the button press and no card
// sounds. The win of 1 on each hand is then credited in a single step, heard as one Base01: 20 - 3
// + 3 = 20.
TEST_F(Round, EveryCardHeldWaitsOncePaysEveryHandAndCountsTheWinAtOnceWithFastCredits) {
    open(with(kNormal, {"Credits=20", "Bet1PerHand=0", "FastCredits=1", "WhichSpeed=2"}));
    nextDeal("Js Jd 2c 5h 9s");
    key(Qt::Key_Control);
    key(Qt::Key_Space);
    holdAll();
    log.clear();
    key(Qt::Key_Space);
    EXPECT_EQ(log.joined(), "Snd12 pause 120 pause 25 pause 100 Base01");
    for (int h = 0; h < kHandCount; ++h) {
        ASSERT_TRUE(view->handWins[h].has_value());
        EXPECT_EQ(view->handWins[h]->lines[0], QStringLiteral("Pair of Jacks"));
    }
    EXPECT_EQ(session->WinMeter, 3);
    EXPECT_EQ(credits(), 20);
    EXPECT_TRUE(session->DealReady);
}

TEST_F(Round, EscapeEndsTheCountUpWithTheWholeWinCredited) {
    open(with(kNormal, {"Credits=100", "MaximumBet=45"}));
    nextDeal("As Ks Qs Js Ts");
    key(Qt::Key_B);
    holdAll();
    log.clear();
    // Escape is down before the draw, so the count-up meets it at its first step. Ending early
    // must not lose any of the win: 100 - 45 = 55, plus 3 x 12000.
    pause.escapeDown = true;
    key(Qt::Key_Space);
    EXPECT_EQ(credits(), 55 + 3 * 12000);
    EXPECT_EQ(session->WinMeter, 36000);
    EXPECT_EQ(log.count("Base01"), 1); // one step, then the rest at once
    EXPECT_EQ(log.count("Base02"), 0);
}

// Two coins put hands 0 and 1 in play, and the pair of kings pays 1 on each. On reopening, the win
// of 2 is shown but not paid again, and hand 2 stays plain. The bet to repeat is not restored, so
// Space cannot deal until a new bet is made.
TEST_F(Round, TheLastRoundIsSavedAndReopensAsAFinishedRound) {
    open(with(kNormal, {"Credits=30"}));
    nextDeal("Kc Kd 2c 5h 9s");
    key(Qt::Key_Control);
    key(Qt::Key_Control);
    key(Qt::Key_Space);
    key(Qt::Key_Z);
    key(Qt::Key_X);
    key(Qt::Key_C);
    key(Qt::Key_V);
    key(Qt::Key_B);
    key(Qt::Key_Space);
    EXPECT_EQ(credits(), 30);
    reopen();
    EXPECT_EQ(view->hand(0), "Kc Kd 2c 5h 9s");
    EXPECT_EQ(view->hand(1), "Kc Kd 2c 5h 9s");
    EXPECT_EQ(view->hand(2), "plain plain plain plain plain");
    EXPECT_EQ(session->WinMeter, 2);
    EXPECT_EQ(credits(), 30);
    EXPECT_EQ(game->RepeatBet(), 0);
    key(Qt::Key_Space);
    EXPECT_EQ(game->State(), RoundState::GameOver);
}

// Each finished round is written with the bank after it as soon as it is
// paid; a round the program ends under before its draw is void: its bet goes
// back, and the last round stays the one finished before it.
TEST_F(Round, AFinishedRoundIsWrittenAtOnceAndOneCutOffBeforeItsDrawIsVoid) {
    // Starting from 4 rounds played makes the finished round number 5, both in the file and as the
    // serial given to the trainer. Its bet of 2 loses, so the bank written is 98.
    open(with(kNormal, {"Credits=100", "RoundsPlayed=4"}));
    FakeTrainer trainer;
    game->SetTrainer(&trainer);
    const ProfileFile file(settingsFilePath());
    nextDeal("Kc Qd 2c 5h 9s");
    key(Qt::Key_Control);
    key(Qt::Key_Control);
    key(Qt::Key_Space);
    holdAll();
    key(Qt::Key_Space);
    ASSERT_EQ(game->State(), RoundState::GameOver);
    EXPECT_EQ(file.readString("Menu", "Credits", ""), "98");
    EXPECT_EQ(file.readString("Menu", "RoundsPlayed", ""), "5");
    EXPECT_EQ(file.readString("DrawPoker", "LastBet", ""), "2");
    // Kept to compare after the void round, which must not overwrite it.
    const std::string lastRound = file.readString("DrawPoker", "LastDrawn1", "");
    EXPECT_EQ(lastRound, "38,37,14,4,47");
    EXPECT_EQ(trainer.serials, std::vector<std::int64_t>{5});

    // This deal would pay, so any pay or record of the unfinished round would show up in the
    // checks. Its one coin takes the bank from 98 to 97, and destroying the game puts it back.
    nextDeal("Ah Ad Ac As 2d");
    key(Qt::Key_Control);
    key(Qt::Key_Space);
    EXPECT_EQ(credits(), 97);
    game.reset(); // the program ends with the cards dealt
    EXPECT_EQ(credits(), 98);
    EXPECT_EQ(file.readString("Menu", "Credits", ""), "98");
    EXPECT_EQ(file.readString("DrawPoker", "LastDrawn1", ""), lastRound);
    EXPECT_EQ(file.readString("DrawPoker", "LastBet", ""), "2");
    EXPECT_EQ(trainer.rounds.size(), 1u);
    // Ending the session as well must not change the bank or count the void round, so the file
    // still says 98 credits and 5 rounds.
    session.reset();
    EXPECT_EQ(file.readString("Menu", "Credits", ""), "98");
    EXPECT_EQ(file.readString("Menu", "RoundsPlayed", ""), "5");
}

} // namespace
} // namespace vexley::test
