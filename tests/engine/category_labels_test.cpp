/*
 * Checks the texts shown for a winning category: the caption of up to two lines, the announced
 * name and the short name. Each lookup takes a game's rules and a category number that has meaning
 * only within that game. Numbers run from 1 to categoryCount() - 1, while 0 stands for no win. The
 * tests go from fixed texts of two games, through sample hands of several games, to a sweep over
 * the whole catalogue.
 */
#include "engine/category_labels.h"

#include "tests/engine/test_cards.h"

#include <gtest/gtest.h>

namespace vexley {
namespace {

TEST(CategoryLabels, TheTwoNineCategoryGamesKeepTheirCaptionsAndAnnouncements) {
    const GameRules& jacks = gameRules(game::JacksOrBetter);
    const GameRules& deluxe = gameRules(game::BonusDeluxe);
    EXPECT_EQ(winCaption(jacks, 0).lineCount, 0);
    const WinCaption pair = winCaption(jacks, 1);
    EXPECT_EQ(pair.lineCount, 2);
    EXPECT_EQ(pair.lines[0], "Pair of Jacks");
    EXPECT_EQ(pair.lines[1], "or Better");
    EXPECT_EQ(possibleWinName(jacks, 1), "Jacks or Better");
    EXPECT_EQ(possibleWinName(deluxe, 1), "Pair of Jacks or Better");
    // Category 1 is left out because its texts differ: the caption breaks into two lines and the
    // two games announce it differently.
    for (int k = 2; k < jacks.categoryCount(); ++k) {
        SCOPED_TRACE(k);
        // From two pair up the caption, the announcement and the catalogue's
        // name are one and the same.
        EXPECT_EQ(winCaption(jacks, k).lineCount, 1);
        EXPECT_EQ(winCaption(jacks, k).lines[0], jacks.categoryNames()[k]);
        EXPECT_EQ(possibleWinName(jacks, k), jacks.categoryNames()[k]);
        EXPECT_EQ(possibleWinName(deluxe, k), possibleWinName(jacks, k));
    }
}

TEST(CategoryLabels, TheNewCategoriesHaveShortCaptions) {
    const struct {
        int game;
        const char* hand; // a hand of the category
        const char* announced;
        const char* shortName;
    } cases[] = {
        {game::DoubleDoubleBonus, "As Ad Ah Ac 3d", "4 Aces w/2,3,4", "4 Aces w/2-4"},
        {game::DoubleDoubleBonus, "3s 3d 3h 3c Ad", "4 2s,3s,4s w/A,2,3,4", "4 2s-4s w/A-4"},
        {game::TripleDoubleBonus, "As Ad Ah Ac 2d", "4 Aces w/2,3,4", "4 Aces w/2-4"},
        {game::DeucesWild, "2s 2d 2h 2c 9d", "Four Deuces", "Four Deuces"},
        {game::DeucesWild, "2s Kd Qd Jd Td", "Wild Royal", "Wild Royal"},
        {game::DeucesWild, "2s 9d 9h 9c 2d", "5 of a Kind", "5 of a Kind"},
        {game::SuperDoubleBonus, "9s 9d 9h 9c 2d", "4 5s thru 10s", "4 5s-10s"},
        {game::SuperDoubleBonus, "Qs Qd Qh Qc 2d", "4 Js, Qs, Ks", "4 Js-Ks"},
        {game::BonusPoker, "9s 9d 9h 9c 2d", "4 5s thru Ks", "4 5s-Ks"},
        {game::SuperAcesBonus, "As Ad Ah Ac 9d", "4 Aces", "4 Aces"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.hand);
        const GameRules& rules = gameRules(c.game);
        // The number comes from the game's own evaluation of the hand, so the cases stay valid if
        // categories are renumbered. A wrong evaluation fails here too, as a wrong name.
        const std::int32_t category = rules.categoryOf(test::cards(c.hand));
        EXPECT_EQ(possibleWinName(rules, category), c.announced);
        EXPECT_EQ(categoryLabels(rules, category).shortName, c.shortName);
    }
}

TEST(CategoryLabels, EveryCategoryOfEveryGameIsNamedAndNothingElse) {
    for (const GameRules& rules : allGameRules()) {
        SCOPED_TRACE(rules.name());
        for (int k = 1; k < rules.categoryCount(); ++k) {
            SCOPED_TRACE(k);
            const CategoryLabels labels = categoryLabels(rules, k);
            EXPECT_NE(rules.kindOf(k), HandKind::NoWin);
            EXPECT_FALSE(labels.full.empty());
            EXPECT_NE(labels.full.back(), ' ');
            EXPECT_FALSE(labels.shortName.empty());
            EXPECT_GE(labels.caption.lineCount, 1);
        }
        // The numbers just outside the valid range, on both sides, and the table limit. Each
        // lookup has to answer with an empty result, so a caller may pass a category without
        // checking it first.
        for (const int outside : {0, -1, rules.categoryCount(), kMaxCategories}) {
            EXPECT_EQ(rules.kindOf(outside), HandKind::NoWin);
            EXPECT_EQ(winCaption(rules, outside).lineCount, 0);
            EXPECT_EQ(possibleWinName(rules, outside), "");
        }
    }
}

} // namespace
} // namespace vexley
