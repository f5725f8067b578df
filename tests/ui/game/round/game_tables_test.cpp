// The constant tables of the game screen: the bet split, the pay figures of
// the side panels and the pay-table page, the key map, the menu order and the
// card layout.

#include "ui/game/round/bet_split.h"
#include "ui/game/round/card_layout.h"
#include "ui/game/round/game_keys.h"
#include "ui/game/round/game_parameters.h"
#include "ui/game/round/pay_figures.h"

#include <gtest/gtest.h>

#include <Qt>

#include <array>
#include <vector>

namespace vexley {
namespace {

// Checks the constant tables behind the game screen by calling their functions directly and
// comparing the results with worked rows, so no screen is opened. The panel and page figures both
// multiply a pay per coin by a bet, and the royal goes to its higher rate from five coins. The two
// differ in input: the panels take the total over three hands and follow the same split as the
// bets, while the pay page takes the coins of one hand. The key map and the card rectangles are
// checked apart from the pays.
TEST(BetSplit, SharesTheTotalInTurnAndCountsLevels) {
    struct Case {
        int total;
        std::array<int, 3> bets;
        int levels, high, low;
        std::array<int, 3> handLevels;
    };
    const std::vector<Case> cases{
        {0, {0, 0, 0}, 0, 0, 0, {1, 1, 1}},      {1, {1, 0, 0}, 1, 1, 0, {1, 2, 2}},
        {2, {1, 1, 0}, 1, 1, 0, {1, 1, 2}},      {3, {1, 1, 1}, 1, 1, 0, {1, 1, 1}},
        {4, {2, 1, 1}, 2, 2, 1, {1, 2, 2}},      {5, {2, 2, 1}, 2, 2, 1, {1, 1, 2}},
        {6, {2, 2, 2}, 1, 2, 0, {1, 1, 1}},      {44, {15, 15, 14}, 2, 15, 14, {1, 1, 2}},
        {45, {15, 15, 15}, 1, 15, 0, {1, 1, 1}}, {60, {20, 20, 20}, 1, 20, 0, {1, 1, 1}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        // Coins go to hands 0, 1 and 2 in turn, so 44 gives 15, 15 and 14: two levels, high 15 and
        // low 14. A hand without coins adds no level, which is why a total of 2 has one level and
        // a low of 0.
        const BetSplit& split = betSplit(c.total);
        EXPECT_EQ(split.handBets[0] + split.handBets[1] + split.handBets[2], c.total);
        EXPECT_EQ(split.handBets, (std::array<std::int32_t, 3>{c.bets[0], c.bets[1], c.bets[2]}));
        EXPECT_EQ(split.levels, c.levels);
        EXPECT_EQ(split.high, c.high);
        EXPECT_EQ(split.low, c.low);
        // Hand 0 gets the first coin of each turn and so stays on the high level; only the other
        // two can drop to level 2. An empty hand is on level 2 as well, although the level count
        // leaves it out.
        EXPECT_EQ(split.handLevels[1], c.handLevels[1]);
        EXPECT_EQ(split.handLevels[2], c.handLevels[2]);
    }
}

TEST(PayPanels, ShowOneOrTwoLevelsWithTheRoyalBonusFromFiveCoins) {
    const PayTable jacks = payTableFor(0, false);
    struct Case {
        int total;
        int levels;
        int highRoyal, lowRoyal, highFlush;
        bool hand2Gold;
    };
    // A total of 13 splits into 5, 4 and 4: the high royal is 5 x 800 = 4000, the low one 4 x 250
    // = 1000 and the high flush 5 x 5 = 25. A total of 12 leaves four coins a hand, one short of
    // the bonus, so its royal is 4 x 250 = 1000.
    const std::vector<Case> cases{
        {45, 1, 12000, 0, 75, true}, {44, 2, 12000, 11200, 75, false},
        {12, 1, 1000, 0, 20, true},  {13, 2, 4000, 1000, 25, false},
        {2, 1, 250, 0, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.total);
        const PayPanelFigures panels = payPanelFigures(gameRules(0), jacks, c.total);
        EXPECT_EQ(panels.levels, c.levels);
        EXPECT_EQ(panels.highFigures[category::RoyalFlush], c.highRoyal);
        EXPECT_EQ(panels.lowFigures[category::RoyalFlush], c.lowRoyal);
        EXPECT_EQ(panels.highFigures[category::Flush], c.highFlush);
        EXPECT_TRUE(panels.goldWinBox[0]);
        // The last hand is the first to fall behind, so its box is gold only when its bet equals
        // the high one and is not zero.
        EXPECT_EQ(panels.goldWinBox[2], c.hand2Gold);
    }
}

TEST(PayPage, RedColumnAndColumnFourFollowTheCoins) {
    const PayTable jacks = payTableFor(0, false);
    struct Case {
        int coins, red, column4Coins, column4Royal;
        bool down, up;
    };
    // The fourth column shows the coins clamped to 4 to 14: one coin still gives 4 x 250 = 1000,
    // and 15 coins leave it at 14 x 800 = 11200 while the red moves on to column five.
    const std::vector<Case> cases{
        {1, 1, 4, 1000, false, true},   {2, 2, 4, 1000, true, true},
        {4, 4, 4, 1000, true, true},    {5, 4, 5, 4000, true, true},
        {14, 4, 14, 11200, true, true}, {15, 5, 14, 11200, true, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.coins);
        const PayPageFigures page = payPageFigures(gameRules(0), jacks, c.coins);
        EXPECT_EQ(page.redColumn, c.red);
        EXPECT_EQ(page.column4Coins, c.column4Coins);
        EXPECT_EQ(page.columns[3][category::RoyalFlush], c.column4Royal);
        EXPECT_EQ(page.betDownShown, c.down);
        EXPECT_EQ(page.betUpShown, c.up);
        // The outer columns stay put whatever the coins are: the last is for 15 coins, 15 x 800,
        // and the first for one.
        EXPECT_EQ(page.columns[4][category::RoyalFlush], 12000);
        EXPECT_EQ(page.columns[0][category::FourOfAKind], 25);
    }
    // Bonus Deluxe: four of a kind 80 and two pair 1 per coin; with the
    // alternative table a flush pays 5, 10, 15 and 75.
    const PayPageFigures deluxe = payPageFigures(gameRules(2), payTableFor(2, true), 1);
    EXPECT_EQ(deluxe.columns[0][category::FourOfAKind], 80);
    EXPECT_EQ(deluxe.columns[0][category::TwoPair], 1);
    // The fourth column is left out because its coins vary; the last one gives 15 x 5 = 75.
    EXPECT_EQ((std::array<int, 4>{
                  deluxe.columns[0][category::Flush], deluxe.columns[1][category::Flush],
                  deluxe.columns[2][category::Flush], deluxe.columns[4][category::Flush]}),
              (std::array<int, 4>{5, 10, 15, 75}));
}

TEST(PayPage, EveryCategoryOfTheGameAndNoneBeyond) {
    // Triple Double Bonus: thirteen categories, the royal (the last) paying
    // 400 a coin and 800 from five coins; four Aces with a 2-4 pays 800.
    const GameRules& triple = gameRules(game::TripleDoubleBonus);
    const PayPageFigures page = payPageFigures(triple, triple.payTable(false).row, 15);
    EXPECT_EQ(page.columns[0][13], 400);
    EXPECT_EQ(page.columns[4][13], 15 * kRoyalBonusPay);
    EXPECT_EQ(page.columns[0][12], 800);
    // Deuces Wild: ten categories, the royal last; nothing past it.
    const GameRules& deuces = gameRules(game::DeucesWild);
    // The total of 15 is five coins a hand, just enough for the royal bonus, hence the factor 5 in
    // the figures below.
    const PayPanelFigures panels = payPanelFigures(deuces, deuces.payTable(true).row, 15);
    EXPECT_EQ(panels.highFigures[10], 5 * kRoyalBonusPay);
    EXPECT_EQ(panels.highFigures[9], 5 * 200);
    EXPECT_EQ(panels.highFigures[4], 5 * 4); // full house 4 under 4/3
    // The figure array is longer than this game's list of categories, so the unused tail has to
    // read zero.
    for (std::size_t c = 11; c < panels.highFigures.size(); ++c) {
        EXPECT_EQ(panels.highFigures[c], 0) << c;
    }
}

TEST(KeyMap, EachKeyByPageAndHoldPhase) {
    // While holding, a card key toggles its card on either page; the other
    // keys act by the page as outside the hold phase.
    struct Case {
        int key;
        // The card index is -1 for a key that belongs to no card.
        int card;
        KeyCommand gamePage, payPage;
    };
    using K = KeyCommand;
    const std::vector<Case> cases{
        {Qt::Key_Space, -1, K::DealOrDraw, K::ReturnToGame},
        {Qt::Key_Return, -1, K::DealOrDraw, K::ReturnToGame},
        {Qt::Key_Enter, -1, K::DealOrDraw, K::ReturnToGame},
        {Qt::Key_Control, -1, K::BetOne, K::None},
        {Qt::Key_Z, 0, K::ShowGameHelp, K::None},
        {Qt::Key_N, 0, K::ShowGameHelp, K::None},
        {Qt::Key_X, 1, K::Games, K::None},
        {Qt::Key_M, 1, K::Games, K::None},
        {Qt::Key_C, 2, K::NextSpeed, K::PayBetDown},
        {Qt::Key_Comma, 2, K::NextSpeed, K::PayBetDown},
        {Qt::Key_V, 3, K::ShowSeePays, K::PayBetUp},
        {Qt::Key_Period, 3, K::ShowSeePays, K::PayBetUp},
        {Qt::Key_B, 4, K::MaxBet, K::ReturnToGame},
        {Qt::Key_Slash, 4, K::MaxBet, K::ReturnToGame},
        {Qt::Key_A, -1, K::None, K::None},
        {Qt::Key_F1, -1, K::None, K::None},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.key);
        for (const GamePage page : {GamePage::Game, GamePage::PayTable}) {
            const KeyCommand byPage = page == GamePage::Game ? c.gamePage : c.payPage;
            // In the hold phase the card wins over the page: Z gives a toggle of card 0 on both
            // pages instead of the help.
            const KeyAction holding =
                c.card >= 0 ? KeyAction{K::ToggleHold, c.card} : KeyAction{byPage, -1};
            EXPECT_EQ(keyAction(c.key, page, true), holding);
            EXPECT_EQ(keyAction(c.key, page, false), (KeyAction{byPage, -1}));
        }
    }
}

TEST(Layout, DerivesTheDrawingRectanglesFromTheCardRectangle) {
    const HandLayout layout = layoutSlots(standardCardRects(1));
    const CardSlotRects& slot = layout[1]; // x 102, y 149
    // Right and bottom are left plus width and top plus height: 102 + 95 = 197 and 149 + 136 =
    // 285.
    EXPECT_EQ(slot.cardRect, (SlotRect{102, 149, 197, 285}));
    EXPECT_EQ(slot.rankRect, (SlotRect{106, 155, 143, 185}));
    EXPECT_EQ(slot.smallSuitRect, (SlotRect{105, 187, 140, 221}));
    EXPECT_EQ(slot.largeSuitRect, (SlotRect{122, 228, 175, 280}));
    EXPECT_EQ(slot.faceRect, (SlotRect{136, 153, 195, 227}));

    struct Case {
        int hand;
        int slot;
        int left;
        int top;
    };
    // Cards stand 102 apart, so slot 4 starts at 408. Hand 0 is the lowest row and hand 2 the top
    // one.
    for (const Case& c : {Case{0, 0, 0, 320}, Case{0, 4, 408, 320}, Case{2, 3, 306, 0}}) {
        const SlotRect r = standardCardRects(c.hand)[c.slot];
        EXPECT_EQ(r, SlotRect::fromSize(c.left, c.top, 95, 136));
    }
}

} // namespace
} // namespace vexley
