// Input of the game screen: keys by page and phase, card clicks and drags,
// the pay-table page, the right-button menu of both games, the play-mode
// commands, closing, and input that arrives while a command waits.

#include "tests/ui/fake_trainer.h"
#include "tests/ui/game/round/game_fixture.h"
#include "ui/game/round/perfect_play.h"

namespace vexley::test {
namespace {

using Input = GameFixture;

// Bets one coin, deals, and opens the pay page in the middle of the hold phase. A card key must
// still toggle there, while Space must go back to the game page without drawing, or the player
// would lose the choice of holds by leaving the page.
TEST_F(Input, HoldKeysWorkOnThePayPageAndSpaceThereOnlyReturns) {
    open(kNormal);
    nextDeal("2c 5d 9h Js 3s");
    key(Qt::Key_Control);
    key(Qt::Key_Space);
    clickStrip(3); // SEE PAYS
    ASSERT_EQ(view->shownPage, GamePage::PayTable);
    key(Qt::Key_Z);
    // The held string has one digit for each card from the left, so Z sets the first.
    EXPECT_EQ(view->held(), "10000");
    key(Qt::Key_Space);
    EXPECT_EQ(view->shownPage, GamePage::Game);
    // A draw would have moved the round on to GameOver.
    EXPECT_EQ(game->State(), RoundState::Dealt);
    EXPECT_TRUE(game->HoldPhase());
    EXPECT_EQ(buttonPage(), 8); // the DRAW strip is still there
}

// Escape leaves the pay-table page in either phase, holds kept; on the game
// page it stays the count-up's and changes nothing in the round.
TEST_F(Input, EscapeLeavesThePayPageOnlyAndIsTheCountUpsElsewhere) {
    // The screen is opened anew for each phase, so the holds of one pass cannot leak into the
    // other.
    for (const bool holding : {false, true}) {
        SCOPED_TRACE(holding ? "holding" : "game over");
        open(kNormal);
        nextDeal("2c 5d 9h Js 3s");
        if (holding) {
            key(Qt::Key_Control);
            key(Qt::Key_Space);
            // One held card makes a lost hold visible in the comparisons below.
            key(Qt::Key_X);
        }
        const RoundState state = game->State();
        const std::string held = view->held();
        // On the game page with no count-up running the screen does not claim Escape, and pressing
        // it must leave page, state and holds as they were.
        EXPECT_FALSE(game->TakesEscape());
        key(Qt::Key_Escape);
        EXPECT_EQ(view->shownPage, GamePage::Game);
        EXPECT_EQ(game->State(), state);
        EXPECT_EQ(view->held(), held);

        clickStrip(3); // SEE PAYS
        ASSERT_EQ(view->shownPage, GamePage::PayTable);
        // The claim depends on the page alone, so it has to appear with the pay page and vanish
        // again after the return.
        EXPECT_TRUE(game->TakesEscape());
        key(Qt::Key_Escape);
        EXPECT_EQ(view->shownPage, GamePage::Game);
        // The game's own page and the one shown by the view are kept separately and must agree.
        EXPECT_EQ(game->Page(), GamePage::Game);
        EXPECT_EQ(game->State(), state);
        EXPECT_EQ(game->HoldPhase(), holding);
        EXPECT_EQ(view->held(), held);
        EXPECT_FALSE(game->TakesEscape());
    }
}

TEST_F(Input, ADragTogglesEachCardItEntersOnce) {
    open(kNormal);
    key(Qt::Key_Control);
    key(Qt::Key_Space);
    // The press itself toggles the first card; the moves that follow add the other four.
    game->ClickCard(true, cardX(0), kCardY);
    for (int k = 1; k < kHandSize; ++k) {
        EXPECT_EQ(game->MoveOverCards(true, cardX(k), kCardY), CardCursor::Unchanged);
    }
    EXPECT_EQ(view->held(), "11111");
    // Ten units further on is still inside card 4, so the card is not entered again and keeps its
    // hold.
    game->MoveOverCards(true, cardX(4) + 10, kCardY);
    EXPECT_EQ(view->held(), "11111");
    // Coming back to card 3 counts as a new entry and clears its hold.
    game->MoveOverCards(true, cardX(3), kCardY);
    EXPECT_EQ(view->held(), "11101");
    EXPECT_EQ(game->LastToggled(), 3);
    // A fresh press toggles even the card that was toggled last; the guard against repeats is for
    // moves only.
    game->ClickCard(true, cardX(3), kCardY);
    EXPECT_EQ(view->held(), "11111");
    // Between the cards and without the button the cursor only changes.
    EXPECT_EQ(game->MoveOverCards(false, cardX(1), kCardY), CardCursor::HandPoint);
    EXPECT_EQ(game->MoveOverCards(false, 100, kCardY), CardCursor::Default);
    // Off the card row the cursor is the default one even with the button down, and no card is
    // toggled.
    EXPECT_EQ(game->MoveOverCards(true, cardX(2), 10), CardCursor::Default);
    game->ClickCard(false, cardX(0), kCardY); // right button
    EXPECT_EQ(view->held(), "11111");
}

// Steps the pay page from one coin up to 15 and down again, using both keys of each command, and
// follows the red column, the fourth column and the two bet strips.
TEST_F(Input, PayPageBetUpAndDownMoveTheRedColumn) {
    open(kNormal);
    key(Qt::Key_V); // SEE PAYS
    ASSERT_EQ(view->shownPage, GamePage::PayTable);
    std::string red = std::to_string(view->payPage->redColumn);
    for (int coins = 2; coins <= 15; ++coins) {
        key(Qt::Key_Period);
        red += std::to_string(view->payPage->redColumn);
    }
    // One digit for each coin count: 1, 2 and 3 have their own columns, 4 to 14 share the fourth,
    // and 15 is alone in the fifth.
    EXPECT_EQ(red, "123444444444445");
    EXPECT_EQ(stripImage(5, 3), 0); // BET UP gone at 15
    EXPECT_EQ(stripImage(5, 2), 16);
    key(Qt::Key_V);
    // At the upper limit another step up is ignored; the count neither passes 15 nor wraps to 1.
    EXPECT_EQ(game->PayPageCoins(), 15);
    key(Qt::Key_C);
    EXPECT_EQ(view->payPage->redColumn, 4);
    // With 14 coins the fourth column is computed for 14, at the bonus rate of 800 a coin.
    EXPECT_EQ(view->payPage->columns[3][category::RoyalFlush], 14 * 800);
    EXPECT_EQ(stripImage(5, 3), 15);
    // Thirteen steps lead from 14 down to 1; the remaining seven must have no effect.
    for (int i = 0; i < 20; ++i) {
        key(Qt::Key_Comma);
    }
    EXPECT_EQ(game->PayPageCoins(), 1);
    EXPECT_EQ(stripImage(5, 2), 0);
    // On this page B returns to the game instead of betting the maximum.
    key(Qt::Key_B);
    EXPECT_EQ(view->shownPage, GamePage::Game);
}

TEST_F(Input, ThePayStripsReturnToGameAnswersInItsDarkPhase) {
    open(kNormal);
    clickStrip(3);
    ASSERT_EQ(view->shownPage, GamePage::PayTable);
    // Records for each tick whether the strip shows its picture, 1, or is dark, 0.
    std::string blink;
    for (int tick = 0; tick < 3; ++tick) {
        game->TimerTick();
        blink += stripImage(5, 5) == 13 ? '1' : '0';
    }
    EXPECT_EQ(blink, "101");
    // The blink is no plain alternation, which would show the picture on the fifth tick: after
    // shown, dark, shown, two more ticks end in a dark phase.
    game->TimerTick();
    game->TimerTick();
    ASSERT_EQ(stripImage(5, 5), 0);
    // The click has to count although no picture is drawn at that moment.
    clickPayStrip(5);
    EXPECT_EQ(view->shownPage, GamePage::Game);
    // Leaving the page resets the blink, so the next visit starts at the same phase.
    EXPECT_EQ(game->BlinkPhase(), 0);
}

// Flattens a menu into one line of text, so that order, captions, enabled state and ticks are
// compared at once. Each entry ends in a bar; a disabled one gets "(off)" after its caption.
std::string itemsOf(const std::vector<PopupEntry>& menu) {
    std::string text;
    for (const PopupEntry& e : menu) {
        // "*" a ticked item, "[]" a setting shown with an empty box.
        text += e.caption.toStdString() + (e.enabled ? "" : "(off)") + (e.checked ? "*" : "") +
                (e.checkable && !e.checked ? "[]" : "") + "|";
    }
    return text;
}

// Follows the menu through three states of a round: freshly opened, dealt and drawn. The two games
// have nearly the same items in a different order, so each has its own expected line.
TEST_F(Input, TheRightButtonMenuOfEachGame) {
    struct Case {
        int game;
        std::string gameOver;
    };
    const std::vector<Case> cases{
        {0, "Insert Bills...|Strategy Table...|Hand Analysis...(off)|Statistics Page(off)|"
            "Session Report...(off)|Drill Mistakes(off)|-|Fast Credits[]|&Sound*|Playing Modes|"
            "Advisor|Change to: 9/6 PayTable|Pay Table...|Background Color...|"
            "Pays Panel Color...|-|"
            "Help|&About|-|&Minimize|&Close|"},
        {2, "Insert Bills...|Statistics Page(off)|Strategy Table...|Hand Analysis...(off)|"
            "Session Report...(off)|Drill Mistakes(off)|-|Fast Credits[]|&Sound*|"
            "Change to: 8/5 PayTable|Pay Table...|Playing Modes|Advisor|Background Color...|"
            "Pays Panel Color...|-|"
            "Help|&About|-|&Minimize|&Close|"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.game);
        open(kNormal, c.game);
        EXPECT_EQ(itemsOf(game->PopupMenu()), c.gameOver);
        key(Qt::Key_Control);
        key(Qt::Key_Space);
        for (const PopupEntry& e : game->PopupMenu()) {
            // These would leave the round or change what it is played by, so they are off between
            // deal and draw.
            if (e.item == PopupItem::Close || e.item == PopupItem::AltPayTable ||
                e.item == PopupItem::EditPayTable || e.item == PopupItem::StatisticsPage) {
                EXPECT_FALSE(e.enabled) << e.caption.toStdString();
            }
            if (e.item == PopupItem::PlayingModes) {
                // The size is asserted first because the next lines index the submenu.
                ASSERT_EQ(e.submenu.size(), 3u);
                EXPECT_TRUE(e.submenu[2].checked); // Normal
                EXPECT_EQ(e.submenu[0].shortcut, shortcut::F5);
            }
        }
        key(Qt::Key_Space); // draw: statistics now have a game of this game
        for (const PopupEntry& e : game->PopupMenu()) {
            // The trainer's items need a trainer, which this screen has not.
            const bool trainerItem =
                e.item == PopupItem::SessionReport || e.item == PopupItem::DrillMistakes;
            // After the draw even the separators count as enabled, so the trainer's two items are
            // the sole exceptions.
            EXPECT_EQ(e.enabled, !trainerItem) << e.caption.toStdString();
        }
    }
}

TEST_F(Input, AKeyReachesTheMenuShortcutsWithItsModifiers) {
    // A shortcut is the key with CONTROL, ALT and SHIFT as pressed (META does
    // not count); a game key held with CONTROL or ALT does nothing.
    open(kNormal + QStringList{"Credits=45", "MaximumBet=45"});
    key(Qt::Key_M, Qt::ControlModifier);
    EXPECT_EQ(view->minimized, 1);
    EXPECT_EQ(view->closeCalls, 0); // not M, which is GAMES
    // SHIFT makes F9 another shortcut and nothing opens, whereas META is ignored and the same key
    // opens the strategy table.
    key(Qt::Key_F9, Qt::ShiftModifier);
    EXPECT_EQ(view->strategyTables, 0);
    key(Qt::Key_F9, Qt::MetaModifier);
    EXPECT_EQ(view->strategyTables, 1);
    // Neither press may reach MAX BET, so the round is still over afterwards.
    key(Qt::Key_B, Qt::ControlModifier);
    key(Qt::Key_B, Qt::AltModifier);
    EXPECT_EQ(game->State(), RoundState::GameOver);
    key(Qt::Key_B, Qt::ShiftModifier); // MAX BET: SHIFT leaves a game key alone
    EXPECT_EQ(game->State(), RoundState::Dealt);
}

TEST_F(Input, HandAnalysisAsksAboutTheRoundAsDealt) {
    open(kNormal);
    // Builds the menu afresh on each call, since the enabled flag follows the round. A missing
    // item is reported as a failure of its own, or the returned false would satisfy the checks
    // that expect a disabled item.
    const auto enabled = [&] {
        for (const PopupEntry& e : game->PopupMenu()) {
            if (e.item == PopupItem::HandAnalysis) {
                return e.enabled;
            }
        }
        ADD_FAILURE() << "no Hand Analysis item";
        return false;
    };
    // The screen finds the menu's items by the function keys.
    for (const auto& [qtKey, item] : {std::pair{Qt::Key_F8, PopupItem::HandAnalysis},
                                      std::pair{Qt::Key_F11, PopupItem::SessionReport}}) {
        // Starts from an item that neither key stands for, so a lookup that leaves it unset fails
        // the comparison.
        PopupItem byKey = PopupItem::Separator;
        ASSERT_TRUE(popupItemForShortcut(qtKey, byKey));
        EXPECT_EQ(byKey, item);
    }

    // The restored last round was not dealt here: nothing to analyse.
    EXPECT_FALSE(enabled());
    log.clear();
    // Choosing the disabled item directly must do nothing either: no request and not even the
    // click sound.
    game->ChoosePopupItem(PopupItem::HandAnalysis);
    EXPECT_TRUE(view->handAnalyses.empty());
    EXPECT_EQ(log.joined(), "");

    nextDeal("7h 7d 7c 7s 2h", "Kd 9c");
    keys(Qt::Key_Control, 3); // one coin on each hand
    EXPECT_FALSE(enabled());  // betting: the cards are face down
    key(Qt::Key_Space);
    ASSERT_EQ(game->State(), RoundState::Dealt);
    EXPECT_TRUE(enabled());
    // Holds the first three sevens only, so the player's choice differs from the advice and the
    // two fields cannot be confused.
    key(Qt::Key_Z);
    key(Qt::Key_X);
    key(Qt::Key_C);
    log.clear();
    game->ChoosePopupItem(PopupItem::HandAnalysis);
    EXPECT_EQ(log.joined(), "Snd5");
    ASSERT_EQ(view->handAnalyses.size(), 1u);
    const HandAnalysisRequest& dealt = view->handAnalyses.back();
    EXPECT_EQ(dealt.dealt, hand("7h 7d 7c 7s 2h"));
    // Bit 0 is the first card, so cards 0, 1 and 2 give 1 + 2 + 4 = 0x07, and all five give 0x1F.
    EXPECT_EQ(dealt.playerHeld, 0x07);
    EXPECT_EQ(dealt.advisedHeld, 0x1F); // a pat four of a kind
    EXPECT_EQ(dealt.bets, (std::array<std::int32_t, kHandCount>{1, 1, 1}));
    EXPECT_EQ(dealt.payTable, game->Record().payTable);

    // At game over it still describes the dealt hand, under the pay table it
    // was played with, even after the table is switched.
    key(Qt::Key_Space);
    ASSERT_EQ(game->State(), RoundState::GameOver);
    EXPECT_TRUE(enabled());
    // A copy is taken because the switch below replaces the table in the record.
    const PayTable played = game->Record().payTable;
    game->ChoosePopupItem(PopupItem::AltPayTable);
    ASSERT_NE(game->Record().payTable, played);
    game->ChoosePopupItem(PopupItem::HandAnalysis);
    ASSERT_EQ(view->handAnalyses.size(), 2u);
    EXPECT_EQ(view->handAnalyses.back().dealt, hand("7h 7d 7c 7s 2h"));
    EXPECT_EQ(view->handAnalyses.back().playerHeld, 0x07);
    // The request keeps the table of the finished round, not the one now set for the next.
    EXPECT_EQ(view->handAnalyses.back().payTable, played);
}

// Opens the game with the alternative table saved and switches back. The record, the pay page, the
// side panels and the menu caption all have to change together, since each shows the same pays.
TEST_F(Input, ThePayTableSwitchFollowsTheSavedFlag) {
    open({{"AutoHold=0"},
          {"LastBet=45", "AltPayTable=1", "LastDrawn1=1,2,3,4,5", "LastDrawn2=1,2,3,4,5",
           "LastDrawn3=1,2,3,4,5", "LastHeld=1,1,1,1,1"},
          2});
    EXPECT_EQ(game->Record().payTable[category::Flush], 5);
    // The last column is for 15 coins: 15 x 5 = 75.
    EXPECT_EQ(view->payPage->columns[4][category::Flush], 75);
    auto caption = [&] {
        for (const PopupEntry& e : game->PopupMenu()) {
            if (e.item == PopupItem::AltPayTable) {
                return e.caption;
            }
        }
        // An empty caption matches neither expected text, so a missing item fails the check.
        return QString();
    };
    // The caption names the table the switch leads to, not the one being played.
    EXPECT_EQ(caption(), QStringLiteral("Change to: 8/6 PayTable"));
    log.clear();
    game->ChoosePopupItem(PopupItem::AltPayTable);
    EXPECT_EQ(log.joined(), "Snd5");
    EXPECT_EQ(game->Record().payTable[category::Flush], 6);
    EXPECT_EQ(game->Record().payTable[category::FullHouse], 8);
    EXPECT_EQ(view->payPage->columns[0][category::Flush], 6);
    // The last bet of 45 puts 15 coins on each hand, so the panel multiplies the new pay by 15.
    EXPECT_EQ(view->panels->highFigures[category::Flush], 6 * 15);
    EXPECT_EQ(view->orBetterShadow, QStringLiteral("Not Alt"));
    EXPECT_EQ(caption(), QStringLiteral("Change to: 8/5 PayTable"));
}

// Takes a player's own table through its whole life: cancelled, accepted, saved, played, handed to
// the trainer and the analysis, reloaded, and given up for a named table.
TEST_F(Input, ThePayTableDialogPlaysThePlayersTableAndCancelChangesNothing) {
    open({{"AutoHold=0", "ShowMistakes=0", "Credits=45"}, {}, 0});
    const PayTable regular = game->Record().payTable;
    // Kept as text, so that any write caused by the cancelled dialog would show.
    const std::string saved = settingsText();
    // A machine that pays 12 for a full house, 8/5 otherwise.
    PayTable twelve = regular;
    twelve[category::FullHouse] = 12;

    // Cancel: nothing changes, nothing is written.
    log.clear();
    game->ChoosePopupItem(PopupItem::EditPayTable);
    EXPECT_EQ(log.joined(), "Snd5");
    ASSERT_EQ(view->payTableDialogs.size(), 1u);
    EXPECT_EQ(view->payTableDialogs[0].first, 0);
    // With no own table yet the dialog starts from the pays in force and an empty name.
    EXPECT_EQ(view->payTableDialogs[0].second, (CustomPays{regular, ""}));
    EXPECT_EQ(game->Record().payTable, regular);
    EXPECT_EQ(settingsText(), saved);

    // OK plays the table at once and keeps it in the game's section.
    view->payTableChoice = CustomPays{twelve, "Downtown"};
    game->ChoosePopupItem(PopupItem::EditPayTable);
    EXPECT_EQ(game->Record().payTable, twelve);
    EXPECT_EQ(game->Record().payTableName(), "Downtown");
    EXPECT_EQ(view->payPage->columns[0][category::FullHouse], 12);
    EXPECT_EQ(view->payPage->columns[4][category::FullHouse], 12 * 15);
    // The list is written in category order from index 0, so the full house is the seventh figure,
    // 12.
    EXPECT_NE(settingsText().find("CustomPays=0,1,2,3,4,5,12,25,50,250"), std::string::npos);
    EXPECT_NE(settingsText().find("CustomName=Downtown"), std::string::npos);
    // The next opening starts from it.
    game->ChoosePopupItem(PopupItem::EditPayTable);
    EXPECT_EQ(view->payTableDialogs.back().second, (CustomPays{twelve, "Downtown"}));

    // The round pays by it: a full house on each hand. The trainer gets
    // the round with the table, and Hand Analysis asks under it.
    test::FakeTrainer trainer;
    // The trainer is a local object handed over by address, so it is taken out again before the
    // test ends.
    game->SetTrainer(&trainer);
    // With no choice set the dialog counts as cancelled again.
    view->payTableChoice.reset();
    nextDeal("Ks Kd Kh 2c 2d");
    keys(Qt::Key_Control, 3);
    key(Qt::Key_Space);
    EXPECT_EQ(view->panels->highFigures[category::FullHouse], 12 * view->panels->high);
    // All five cards are kept, so each hand ends as the full house that was dealt.
    holdAll();
    key(Qt::Key_Space);
    ASSERT_EQ(game->State(), RoundState::GameOver);
    for (int h = 0; h < kHandCount; ++h) {
        EXPECT_EQ(game->Record().hands[h].win, 12 * game->Record().hands[h].bet) << h;
        // Without a bet the win check above would hold as 0 = 12 x 0.
        EXPECT_GT(game->Record().hands[h].bet, 0) << h;
    }
    ASSERT_EQ(trainer.rounds.size(), 1u);
    EXPECT_EQ(trainer.rounds[0].customPays, (CustomPays{twelve, "Downtown"}));
    EXPECT_EQ(handAnalysisOf(trainer.rounds[0]).payTable, twelve);
    game->ChoosePopupItem(PopupItem::HandAnalysis);
    ASSERT_EQ(view->handAnalyses.size(), 1u);
    EXPECT_EQ(view->handAnalyses[0].payTable, twelve);
    EXPECT_EQ(view->handAnalyses[0].customPays, (CustomPays{twelve, "Downtown"}));
    game->SetTrainer(nullptr);

    // It comes back with the screen, and the pay-table switch leaves it for
    // the named table it names.
    reopen();
    EXPECT_EQ(game->Record().payTable, twelve);
    // The switch drops the player's table from the record and plays the alternative one, which
    // pays 9 for a full house.
    game->ChoosePopupItem(PopupItem::AltPayTable);
    EXPECT_FALSE(game->Record().customPays.has_value());
    EXPECT_EQ(game->Record().payTable, payTableFor(0, true));
    EXPECT_EQ(view->payPage->columns[0][category::FullHouse], 9);
    EXPECT_NE(settingsText().find("CustomPays="), std::string::npos);
    // The saved list began with 0, so the key without that digit shows the pays were cleared while
    // the key itself stayed.
    EXPECT_EQ(settingsText().find("CustomPays=0"), std::string::npos);

    // The pays of a named table, under its name, are that table.
    view->payTableChoice = CustomPays{regular, "8/5"};
    // Pays and name both match the regular table, so the record goes back to it instead of keeping
    // an equal copy as the player's own.
    game->ChoosePopupItem(PopupItem::EditPayTable);
    EXPECT_FALSE(game->Record().customPays.has_value());
    EXPECT_FALSE(game->Record().altPayTable);
    EXPECT_EQ(game->Record().payTable, regular);
    EXPECT_TRUE(view->errors.isEmpty());
}

// The saved list has four figures where a full one for this game has ten. It must be refused as a
// whole, with one message naming the key, and the saved flag then picks the alternative table.
TEST_F(Input, AFaultyTableInTheSettingsIsToldOnceAndTheNamedTablePlayed) {
    open({kNormal,
          {"LastBet=45", "AltPayTable=1", "LastDrawn1=1,2,3,4,5", "LastDrawn2=1,2,3,4,5",
           "LastDrawn3=1,2,3,4,5", "LastHeld=1,1,1,1,1", "CustomPays=0,1,2,3"},
          0});
    ASSERT_EQ(view->errors.size(), 1);
    EXPECT_TRUE(view->errors[0].contains(QStringLiteral("CustomPays")))
        << view->errors[0].toStdString();
    EXPECT_EQ(game->Record().payTable, payTableFor(0, true));
    EXPECT_EQ(view->payPage->columns[0][category::FullHouse], 9);
}

// The two games differ in when a menu choice clicks. For the Sound item, game 0 clicks by the
// setting before the change and game 2 by the setting after it, so switching sound on is heard
// only in game 2.
TEST_F(Input, MenuSoundsDifferBetweenTheGames) {
    struct Case {
        int game;
        PopupItem item;
        QStringList menu;
        std::string heard;
    };
    const std::vector<Case> cases{
        {0, PopupItem::Sound, {"Sound=1"}, "Snd5"}, // clicks, then goes silent
        {0, PopupItem::Sound, {"Sound=0"}, ""},
        {2, PopupItem::Sound, {"Sound=1"}, ""},
        {2, PopupItem::Sound, {"Sound=0"}, "Snd5"},
        {0, PopupItem::AutoHold, {"AutoHold=1"}, ""},
        {0, PopupItem::AutoHold, {"AutoHold=0"}, "Snd5"},
        {0, PopupItem::ShowMistakes, {"AutoHold=0", "ShowMistakes=0"}, ""},
        {0, PopupItem::Normal, {"AutoHold=0", "ShowMistakes=0"}, ""},
        {2, PopupItem::Normal, {"AutoHold=1"}, "Snd5"},
        {0, PopupItem::FastCredits, {}, "Snd5"},
        {0, PopupItem::StrategyTable, {}, ""},
        {2, PopupItem::StrategyTable, {}, "Snd5"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(static_cast<int>(c.item));
        // Each case starts from its own settings, because the choice before it may have changed
        // them.
        open(c.menu, c.game);
        game->ChoosePopupItem(c.item);
        EXPECT_EQ(log.joined(), c.heard);
    }
    // The strategy table shows the game and the pay table in force.
    open({}, 2);
    game->ChoosePopupItem(PopupItem::StrategyTable);
    EXPECT_EQ(view->strategyTableShown.first, game::BonusDeluxe);
    EXPECT_EQ(view->strategyTableShown.second, game->Record().altPayTable);
    // No own table is in force, so the strategy table gets the game and the flag alone.
    EXPECT_FALSE(view->strategyTableCustomPays.has_value());
    open({"AutoHold=1"});
    // The play modes exclude one another: choosing this one has to clear AutoHold.
    game->ChoosePopupItem(PopupItem::ShowMistakes);
    EXPECT_TRUE(session->ShowMistakes);
    EXPECT_FALSE(session->AutoHold);
    EXPECT_EQ(view->playMode, QStringLiteral("Show Mistakes"));
    game->ChoosePopupItem(PopupItem::Normal);
    EXPECT_EQ(view->playMode, QStringLiteral("Normal"));
}

// Tries to close in each state of the round. With a bet on the table the request is refused by
// key, by menu and by query; at game over it passes, but only from the game page.
TEST_F(Input, ClosingIsRefusedWhileABetIsOnTheTable) {
    open(kNormal);
    key(Qt::Key_Control); // Betting
    log.clear();
    // Nothing is dealt yet, so X is GAMES here and not the hold key of the second card.
    key(Qt::Key_X);
    EXPECT_EQ(log.count("Snd12"), 1); // GAMES is pressed ...
    EXPECT_EQ(view->closeCalls, 0);   // ... but the screen stays
    EXPECT_FALSE(game->CloseQuery());
    game->ChoosePopupItem(PopupItem::Close);
    EXPECT_EQ(view->closeCalls, 0);

    key(Qt::Key_Space); // Dealt
    EXPECT_FALSE(game->CloseQuery());
    game->ChoosePopupItem(PopupItem::Close);
    EXPECT_EQ(view->closeCalls, 0);

    key(Qt::Key_Space); // GameOver
    clickStrip(3);
    ASSERT_EQ(view->shownPage, GamePage::PayTable);
    log.clear();
    // From the pay page the first request only goes back to the game page, with the button sound;
    // the next one can close.
    EXPECT_FALSE(game->CloseQuery());
    EXPECT_EQ(log.joined(), "Snd12");
    EXPECT_EQ(view->shownPage, GamePage::Game);

    key(Qt::Key_X);
    EXPECT_EQ(view->closeCalls, 1);
    EXPECT_TRUE(game->CloseQuery());
    key(Qt::Key_Control); // nothing more once closing
    EXPECT_EQ(game->State(), RoundState::GameOver);
}

// Sends every kind of input from inside the waits of the deal and the draw. All of it must be
// dropped, not queued, because a command is still halfway through changing the round.
TEST_F(Input, InputDuringAWaitIsDroppedAndTheScreenStaysOpen) {
    open({"AutoHold=0", "ShowMistakes=0", "Credits=50"});
    key(Qt::Key_Control);
    int granted = 0;
    pause.duringWait = [&] {
        key(Qt::Key_Space);
        key(Qt::Key_Control);
        key(Qt::Key_B);
        clickStrip(6);
        clickCard(0);
        game->ContinueClick();
        // Counts the granted closings, so a single yes in either wait is caught at the end.
        granted += game->CloseQuery() ? 1 : 0;
        game->TimerTick();
    };
    key(Qt::Key_Space); // the deal
    EXPECT_EQ(game->State(), RoundState::Dealt);
    // Of 50 credits just the one bet before the deal is gone; the keys sent during the wait added
    // none.
    EXPECT_EQ(credits(), 49);
    EXPECT_EQ(view->held(), "00000");
    key(Qt::Key_Space); // the draw
    EXPECT_EQ(game->State(), RoundState::GameOver);
    EXPECT_EQ(granted, 0);
    // The ticks sent during the waits must not stir the decks either.
    EXPECT_EQ(cards->stirs, 0);
    EXPECT_EQ(session->Stats.roundsDealt(0), 1);

    // The hook is removed before the plain ticks, so they run with nothing else arriving.
    pause.duringWait = nullptr;
    game->TimerTick(); // at rest between rounds the decks are stirred
    EXPECT_EQ(cards->stirs, 1);
    key(Qt::Key_Control);
    game->TimerTick();
    // A bet on the table stops the stirring, so the count stays at one.
    EXPECT_EQ(cards->stirs, 1);
}

// Plays all ten credits and loses them, then buys more. The screen has to come back from its page
// without credits to the betting page, with the last bet ready to repeat.
TEST_F(Input, InsertedCreditsOfferTheBetsAgain) {
    open({"AutoHold=0", "Credits=10", "MaximumBet=15"});
    nextDeal("2c 5d 9h Js 3s");
    // Ten coins use up the credits, and holding a hand that pays nothing leaves none for the next
    // round.
    keys(Qt::Key_Control, 10);
    key(Qt::Key_Space);
    holdAll();
    key(Qt::Key_Space);
    ASSERT_EQ(buttonPage(), 6);
    insertDollars = 5; // 20 quarter credits
    game->ChoosePopupItem(PopupItem::InsertBills);
    // Five dollars at a quarter a credit are 5 x 4 = 20.
    EXPECT_EQ(credits(), 20);
    EXPECT_EQ(buttonPage(), 7);
    EXPECT_EQ(stripImage(7, 4), 17);
    EXPECT_EQ(stripImage(7, 5), 18);
    EXPECT_TRUE(session->DealReady);
    EXPECT_TRUE(view->timerEnabled);
    EXPECT_EQ(view->infoText, QStringLiteral("Play 1 - 15 Credits"));
    key(Qt::Key_Space); // repeats the bet of 10
    // The repeated bet of 10 is paid from the 20 new credits.
    EXPECT_EQ(credits(), 10);
    EXPECT_EQ(game->State(), RoundState::Dealt);
}

// Buys credits in the middle of a bet. The coin already played counts towards the maximum, so MAX
// BET needs 14 more and not 15.
TEST_F(Input, CreditsInsertedWhileBettingOfferMaxBetForTheDifference) {
    open({"AutoHold=0", "Credits=1", "MaximumBet=15", "Bet1PerHand=1"});
    key(Qt::Key_Control); // the last credit: BET 1 and MAX BET go
    EXPECT_EQ(game->State(), RoundState::Betting);
    // Image 0 means the strip is not shown: with no credits left neither bet can be made.
    EXPECT_EQ(stripImage(7, 4), 0);
    EXPECT_EQ(stripImage(7, 5), 0);
    insertDollars = 5; // 20 quarter credits, 14 short of the maximum
    game->InsertBillsClick();
    EXPECT_EQ(stripImage(7, 4), 17);
    EXPECT_EQ(stripImage(7, 5), 18);
    EXPECT_EQ(buttonPage(), 7);
    EXPECT_EQ(view->infoText, QStringLiteral("Play 1 - 15 Credits"));
    clickStrip(5);
    EXPECT_EQ(game->State(), RoundState::Dealt);
    EXPECT_EQ(game->CurrentBet(), 15);
    // The 14 further coins come out of the 20 inserted, which leaves 6.
    EXPECT_EQ(credits(), 6);
}

} // namespace
} // namespace vexley::test

namespace vexley::test {
namespace {

// Makes a wrong hold on purpose so that the mistake panel opens, then tries its sounds, its
// error-sound setting and Cancel. The opening sound follows the setting, while the sound of a key
// on Continue depends on the game.
TEST_F(Input, MistakePanelButtonsAndTheErrorSound) {
    struct Case {
        int game;
        bool uhOhh;
        std::string opening;  // heard when the panel opens
        std::string keyPress; // a key typed on Continue
    };
    const std::vector<Case> cases{
        {0, true, "Snd6", ""},
        {0, false, "", ""},
        {2, true, "Snd6", "Snd12"},
    };
    for (const Case& c : cases) {
        // Game and setting share one number in the trace: 21 is game 2 with the error sound on.
        SCOPED_TRACE(c.game * 10 + (c.uhOhh ? 1 : 0));
        open({"AutoHold=0", "ShowMistakes=1", QStringLiteral("UhOhhSound=%1").arg(c.uhOhh)},
             c.game);
        nextDeal("2c 5d 9h Js 3s");
        key(Qt::Key_Control);
        key(Qt::Key_Space);
        key(Qt::Key_X); // the advice holds the jack alone
        log.clear();
        // Return asks for the draw; since the five is held and not the jack, the panel opens
        // instead.
        key(Qt::Key_Return);
        ASSERT_TRUE(view->mistakePanel.has_value());
        EXPECT_EQ(view->mistakePanel->advisedHold,
                  (std::array<bool, 5>{false, false, false, true, false}));
        EXPECT_EQ(view->mistakePanel->errorSound, c.uhOhh);
        EXPECT_EQ(log.joined(), c.opening);

        log.clear();
        game->ContinueKeyPress();
        EXPECT_EQ(log.joined(), c.keyPress);
        log.clear();
        game->PanelButtonDown();
        // Pressing a panel button with the mouse sounds the same in both games, unlike the key
        // press above.
        EXPECT_EQ(log.joined(), "Snd12");

        // Passes the opposite of the setting the case started with, so a click that is ignored
        // cannot go unnoticed.
        game->ErrorSoundClick(!c.uhOhh);
        EXPECT_EQ(session->UhOhhSound, !c.uhOhh);
        key(Qt::Key_Escape); // Cancel
        EXPECT_FALSE(view->mistakePanel.has_value());
        // Cancel closes the panel without drawing, and the player can still change the holds.
        EXPECT_TRUE(game->HoldPhase());
    }
}

} // namespace
} // namespace vexley::test
