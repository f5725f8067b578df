// The hold classes: known deals of every family with the class of one hold,
// the shape of every deal's classes over a sample, and how much a player who
// holds the best class present gives up against the best hold.

#include "engine/card_text.h"
#include "engine/game_rules.h"
#include "strategy/deal_classes.h"
#include "strategy/exact_analyzer.h"
#include "strategy/hold_class_vocabulary.h"
#include "strategy/hold_classes.h"

#include "tests/engine/test_cards.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <set>
#include <sstream>

namespace vexley {
namespace {

// The mask that holds the named cards of `dealt`.
unsigned maskOf(const std::array<Card, kHandSize>& dealt, std::string_view heldText) {
    // Bit i stands for dealt[i], so the order of the names in heldText does not matter. Holding
    // "5h 8h Jh 2h" from "5h 5c 8h Jh 2h" sets bits 0, 2, 3 and 4, which is 1 + 4 + 8 + 16 = 29.
    unsigned mask = 0;
    // The braces matter: with round brackets the line would be read as the declaration of a
    // function named words.
    std::istringstream words{std::string(heldText)};
    std::string word;
    // Reading by words skips any run of spaces. An empty heldText yields no word at all, so the
    // mask stays 0, which is the hold of nothing.
    while (words >> word) {
        const auto card = parseCard(word);
        EXPECT_TRUE(card) << word;
        // An unreadable name becomes -1, which matches no dealt card, so it also fails the check
        // on the next line.
        const auto at = std::find(dealt.begin(), dealt.end(), card.value.value_or(-1));
        EXPECT_NE(at, dealt.end()) << word << " is not dealt";
        // The distance from the start of the deal is the bit number. Since the bit is set with an
        // OR, naming a card twice would change nothing.
        mask |= 1u << (at - dealt.begin());
    }
    return mask;
}

// One hold of one deal under one game's rules. The cards in held must all be among those in dealt,
// since maskOf looks them up there, and expected must match the class name to the letter.
struct ClassCase {
    int game;
    const char* dealt;
    const char* held;     // "" holds nothing
    const char* expected; // "" when the hold has no class
};

// Open and inside can be traced by counting the five-card runs that contain the cards. In Jacks or
// Better 8-9-T lies in three (6 to T, 7 to J, 8 to Q) and is Open, 9-J-Q in two and Inside, 8-J-Q
// in one and Double Inside. The same cards can change class with the game: three Aces and a Three
// are "Three Aces with 2-4" in Triple Double Bonus and no class in Bonus Poker. A kicker counts
// only when it is held, as the Four Aces cases show.
constexpr ClassCase kCases[] = {
    // Made hands and pairs.
    {game::JacksOrBetter, "Ah Kh Qh Jh Th", "Ah Kh Qh Jh Th", "Pat Royal"},
    {game::JacksOrBetter, "7c 7d 7h 7s Kd", "7c 7d 7h 7s Kd", "Pat Four of a Kind"},
    {game::JacksOrBetter, "7c 7d 7h 7s Kd", "7c 7d 7h 7s", "Four of a Kind"},
    {game::JacksOrBetter, "Jh Jd 3c 3s 9d", "Jh Jd 3c 3s", "Two Pair"},
    {game::JacksOrBetter, "Jh Jd 3c 3s 9d", "Jh Jd", "High Pair JJ-AA"},
    {game::JacksOrBetter, "Jh Jd 3c 3s 9d", "Jh Jd 9d", ""}, // a pair with a kicker
    {game::JacksOrBetter, "Jh Jd 3c 3s 9d", "3c 3s", "Low Pair 22-TT"},
    {game::JacksOrBetter, "Jh Jd Jc 3s 3d", "Jh Jd Jc 3s 3d", "Pat Full House"},
    {game::JacksOrBetter, "Jh Jd Jc 3s 3d", "Jh Jd Jc", "Three of a Kind"},
    {game::JacksOrBetter, "Ac 2d 3h 4s 5d", "Ac 2d 3h 4s 5d", "Pat Straight"},
    {game::BonusPoker, "7c 7d 7h 7s Kd", "7c 7d 7h 7s", "Four 5-K"},
    {game::BonusPoker, "Ac Ad Ah 3s 9d", "Ac Ad Ah", "Three Aces"},
    {game::BonusPoker, "Ac Ad 3h 4s 9d", "Ac Ad", "Pair of Aces"},
    {game::BonusPoker, "Kc Kd 3h 4s 9d", "Kc Kd", "High Pair JJ-KK"},
    {game::BonusPoker, "Ac Ad 3h 3s 9d", "3h 3s", "Low Pair 22-44"},
    {game::DoubleDoubleBonus, "Ac Ad Ah As 3d", "Ac Ad Ah As 3d", "Pat Four Aces with 2-4"},
    {game::DoubleDoubleBonus, "Ac Ad Ah As 9d", "Ac Ad Ah As 9d", "Pat Four Aces"},
    {game::DoubleDoubleBonus, "Ac Ad Ah As 3d", "Ac Ad Ah As", "Four Aces"},
    {game::TripleDoubleBonus, "Ac Ad Ah 3s 9d", "Ac Ad Ah 3s", "Three Aces with 2-4"},
    {game::TripleDoubleBonus, "3c 3d 3h As 9d", "3c 3d 3h As", "Three 2-4 with A-4"},
    {game::TripleDoubleBonus, "3c 3d 3h 5s 9d", "3c 3d 3h 5s", ""},
    {game::BonusPoker, "Ac Ad Ah 3s 9d", "Ac Ad Ah 3s", ""},
    {game::SuperDoubleBonus, "Kc Kd Kh 4s 9d", "Kc Kd Kh", "Three J-K"},
    {game::SuperDoubleBonus, "Tc Td 3h 5s 8d", "Tc Td", "Low Pair 55-TT"},
    // Royal and straight-flush draws: the ends of the ranks decide open or inside.
    {game::JacksOrBetter, "As Ad Ks Qs Js", "As Ks Qs Js", "4 Royal"},
    {game::JacksOrBetter, "Ah Kh Qh 7c 7d", "Ah Kh Qh", "3 Royal"},
    {game::JacksOrBetter, "9s Ts Js Qs 3d", "9s Ts Js Qs", "4 STFL, Open"},
    {game::JacksOrBetter, "2s 3s 4s 5s 9d", "2s 3s 4s 5s", "4 STFL, Open"},
    {game::JacksOrBetter, "As 2s 3s 4s 9d", "As 2s 3s 4s", "4 STFL, Inside"},
    {game::JacksOrBetter, "5s 6s 8s 9s Kd", "5s 6s 8s 9s", "4 STFL, Inside"},
    {game::JacksOrBetter, "8h 9h Th 4c Kd", "8h 9h Th", "3 STFL, Open, 0 Hi"},
    {game::JacksOrBetter, "9h Jh Qh 4c 5d", "9h Jh Qh", "3 STFL, Inside, 2 Hi"},
    {game::JacksOrBetter, "2h 3h 4h 9c Kd", "2h 3h 4h", "3 STFL, Inside, 0 Hi"},
    {game::JacksOrBetter, "Ah 2h 3h 9c Kd", "Ah 2h 3h", "3 STFL, Double Inside, 1 Hi"},
    {game::JacksOrBetter, "8h Jh Qh 4c 5d", "8h Jh Qh", "3 STFL, Double Inside, 2 Hi"},
    {game::JacksOrBetter, "5h 5c 8h Jh 2h", "5h 8h Jh 2h", "4 Flush"},
    {game::JacksOrBetter, "5h 5c 8h Jh 2d", "5h 8h Jh", "3 Flush, 1 Hi"},
    // Straight draws: A-2-3-4 and J-Q-K-A complete one way only.
    {game::JacksOrBetter, "2c 3d 4h 5s 9d", "2c 3d 4h 5s", "4 ST, Open, 0 Hi Cards"},
    {game::JacksOrBetter, "Tc Jd Qh Ks 5d", "Tc Jd Qh Ks", "4 ST, Open, 3 Hi Cards"},
    {game::JacksOrBetter, "Ac 2d 3h 4s 9d", "Ac 2d 3h 4s", "4 ST, Inside, 1 Hi Card"},
    {game::JacksOrBetter, "Jc Qd Kh As 5d", "Jc Qd Kh As", "4 ST, Inside, 4 Hi Cards"},
    {game::JacksOrBetter, "8c 9d Js Qh 3c", "8c 9d Js Qh", "4 ST, Inside, 2 Hi Cards"},
    {game::DoubleBonus, "Td Jc Qh 4d 7h", "Td Jc Qh", "3 ST, Open, 2 Hi"},
    {game::DoubleBonus, "Ad 2c 4h 9d 7h", "Ad 2c 4h", "3 ST, Double Inside, 1 Hi"},
    // High cards.
    {game::JacksOrBetter, "Jc Qd Kh As 5d", "Kh As", "AK, AQ, AJ"},
    {game::JacksOrBetter, "Jc Qd Kh 7s 5d", "Jc Qd Kh", "KQJ"},
    {game::JacksOrBetter, "Jc Qd Kh 7s 5d", "Jc Qd", "QJ"},
    {game::JacksOrBetter, "Qs Js 4c 7d 9h", "Qs Js", "QJs"},
    {game::JacksOrBetter, "Ks Ts 4c 7d 9h", "Ks Ts", "KTs"},
    {game::JacksOrBetter, "Ks Qs 4c 7d 9h", "Ks Qs", "KQs, KJs"},
    {game::JacksOrBetter, "Ks Qs 4c 7d 9h", "Ks", "King"},
    {game::JacksOrBetter, "Ks 9s 4c 7d 3h", "Ks 9s", "2 STFL, 1 Hi"},
    {game::JacksOrBetter, "Ks 9s 4c 7d 3h", "Ks 7d", ""},
    {game::JacksOrBetter, "2c 5d 7h 9s Tc", "", "Redraw"},
    {game::JacksOrBetter, "2c 5d 7h 9s Tc", "9s Tc", ""},
    // Deuces Wild: the deuces held come first, and a deuce stands in for any card.
    {game::DeucesWild, "2c 2d 2h 2s 9d", "2c 2d 2h 2s", "4 Deuces"},
    {game::DeucesWild, "2c 2d 2h 2s 9d", "2c 2d 2h 2s 9d", ""},
    {game::DeucesWild, "2c 2d 2h Ts 4d", "2c 2d 2h Ts", "3 Deuces: 4 Royal"},
    {game::DeucesWild, "2c 2d 2h Ts 4d", "2c 2d 2h 4d", "3 Deuces: Four of a Kind"},
    {game::DeucesWild, "2c 2d 2h Ts 4d", "2c 2d 2h", "3 Deuces"},
    {game::DeucesWild, "2c 2d Ah Kh 9d", "2c 2d Ah Kh", "2 Deuces: 4 Royal"},
    {game::DeucesWild, "2c 2d Ah Kh 9d", "2c 2d", "2 Deuces"},
    {game::DeucesWild, "2c 2d 6h 7h 9d", "2c 2d 6h 7h", "2 Deuces: 4 STFL, Open"},
    {game::DeucesWild, "2c 5h 6h 7h Kd", "2c 5h 6h 7h", "1 Deuce: 4 STFL, Open"},
    {game::DeucesWild, "2c 5h 6h 8h Kd", "2c 5h 6h 8h", "1 Deuce: 4 STFL, Inside"},
    // A straight through the Two counts only where nothing else fits: its
    // Two can only be a deuce.
    {game::DeucesWild, "2c Ah 3h 4h Kd", "2c Ah 3h 4h", "1 Deuce: 4 STFL, Double Inside"},
    {game::DeucesWild, "2c 2d 4h 5h 9d", "2c 2d 4h 5h", "2 Deuces: 4 STFL, Double Inside"},
    {game::DeucesWild, "2c 2d 5h 7h Kd", "2c 2d 5h 7h", "2 Deuces: 4 STFL, Inside"},
    {game::DeucesWild, "2c 3h 4h Qd Kd", "2c 3h 4h", "1 Deuce: 3 STFL, Double Inside"},
    {game::DeucesWild, "2c 5h 6h Qd Kd", "2c 5h 6h", "1 Deuce: 3 STFL, Inside"},
    {game::DeucesWild, "2c 6h 7h Qd Kd", "2c 6h 7h", "1 Deuce: 3 STFL, Open"},
    {game::DeucesWild, "2c 7h 7d 9s Kd", "2c 7h 7d", "1 Deuce: Three of a Kind"},
    {game::DeucesWild, "2c 3h 4h 5h 9h", "2c 3h 4h 5h 9h", "1 Deuce: Pat Flush"},
    {game::DeucesWild, "2c 3h 4h 5h 6h", "2c 3h 4h 5h 6h", "1 Deuce: Pat Straight Flush"},
    {game::DeucesWild, "2c 2h Th Jh Qh", "2c 2h Th Jh Qh", "2 Deuces: Pat Wild Royal"},
    {game::DeucesWild, "7h 7d 9s Kd 4c", "7h 7d", "No Deuce: Pair"},
    {game::DeucesWild, "Jh Th 5c 6d 4s", "Jh Th", "No Deuce: 2 Royal, no Ace"},
    {game::DeucesWild, "Ah Th 5c 6d 4s", "Ah Th", "No Deuce: 2 Royal, with Ace"},
    {game::DeucesWild, "Jh Th 5c 6d 4s", "4s 5c 6d", "No Deuce: 3 ST, Inside"},
    {game::DeucesWild, "Jh Th 5c 6d 7s", "5c 6d 7s", "No Deuce: 3 ST, Open"},
    {game::DeucesWild, "3h 4h 5h 9h Kd", "3h 4h 5h 9h", "No Deuce: 4 Flush"},
    {game::DeucesWild, "4c 5h 6h 7h Kd", "4c 5h 6h 7h", "No Deuce: 4 ST, Open"},
    {game::DeucesWild, "3c 4h 5h 6h Kd", "3c 4h 5h 6h", "No Deuce: 4 ST, Inside"},
    {game::DeucesWild, "Ac 3h 4h 5h Kd", "Ac 3h 4h 5h", ""}, // only four deuces fill it
    {game::DeucesWild, "Ah Kh Qh Jh Th", "Ah Kh Qh Jh Th", "No Deuce: Pat Royal"},
    {game::DeucesWild, "Ah Kd 5h 8c 9d", "Ah", ""}, // no high card pays
};

// Checks one chosen hold at a time, including holds that must have no class, such as a pair with a
// kicker.
TEST(HoldClasses, KnownDealsHaveTheirClass) {
    for (const auto& c : kCases) {
        const auto dealt = test::cards(c.dealt);
        // The mask is only meaningful for the card order it was built from, so the same dealt
        // array goes to both maskOf and holdClassName.
        const unsigned mask = maskOf(dealt, c.held);
        const auto name = holdClassName(gameRules(c.game), dealt, mask);
        // A hold without a class comes back as an empty optional. Turning that into "" lets one
        // comparison serve both kinds of case, as the list writes "" for no class.
        EXPECT_EQ(name.value_or(""), c.expected)
            << gameRules(c.game).key << ": " << c.dealt << " holding '" << c.held << "'";
    }
}

// Works the other way round from the test above: it asks for all classes of a deal and looks at
// the masks gathered under each.
TEST(HoldClasses, ClassWithSeveralHoldsReportsAllOfThem) {
    // Two different three-card royals and two Jacks.
    const auto dealt = test::cards("Ah Kh Qh Jh Jd");
    const auto present = holdClassesOf(gameRules(game::JacksOrBetter), dealt);
    // Returns the end iterator when the deal has no such class, so presence is checked before the
    // result is dereferenced.
    const auto find = [&](std::string_view name) {
        return std::find_if(present.begin(), present.end(),
                            [&](const PresentHoldClass& c) { return c.name == name; });
    };
    ASSERT_NE(find("3 Royal"), present.end());
    // The four hearts are dealt first, at bits 0 to 3, so the holds are the masks 7, 11, 13 and
    // 14. The Jack of diamonds belongs to none of them.
    EXPECT_EQ(find("3 Royal")->holds.size(), 4u); // any three of A K Q J of hearts
    ASSERT_NE(find("Jack"), present.end());
    // The vectors are compared in order, so the smaller mask has to come first: 8 for the Jack of
    // hearts at bit 3, then 16 for the Jack of diamonds at bit 4.
    EXPECT_EQ(find("Jack")->holds,
              (std::vector<unsigned>{maskOf(dealt, "Jh"), maskOf(dealt, "Jd")}));
    EXPECT_EQ(find("4 Royal")->holds, std::vector<unsigned>{maskOf(dealt, "Ah Kh Qh Jh")});
}

// These rules must hold for any deal under any game, so no expected names are listed apart from
// "Redraw". A hold may be missing from all classes; what it may not do is appear twice.
TEST(HoldClasses, EveryDealHasRedrawFirstAndEachHoldInOneClass) {
    const auto deals = analyzer::dealClasses();
    for (const auto& rules : allGameRules()) {
        // Takes every 211th entry starting with the first, and the same deals for each game.
        for (std::size_t i = 0; i < deals.size(); i += 211) {
            const auto present = holdClassesOf(rules, deals[i].cards());
            // Fatal, because front() on an empty vector is undefined behaviour.
            ASSERT_FALSE(present.empty());
            EXPECT_EQ(present.front().name, "Redraw");
            // Mask 0 holds no card, and it must be the only hold in its class.
            EXPECT_EQ(present.front().holds, std::vector<unsigned>{0});
            // Made anew for each deal but shared by all its classes, so it catches a mask listed
            // in two classes as well as one repeated within a class.
            std::set<unsigned> seen;
            for (const auto& c : present) {
                EXPECT_FALSE(c.holds.empty()) << c.name;
                // is_sorted accepts equal neighbours; a repeated mask is caught by the set below
                // instead.
                EXPECT_TRUE(std::is_sorted(c.holds.begin(), c.holds.end())) << c.name;
                for (const unsigned mask : c.holds) {
                    // Five cards give 2 to the power 5 = 32 holds, so the valid masks are 0 to 31.
                    EXPECT_LT(mask, 32u) << c.name;
                    // insert reports false in second when the mask was already there.
                    EXPECT_TRUE(seen.insert(mask).second) << c.name << " repeats hold " << mask;
                }
            }
        }
    }
}

// The vocabulary is a game's list of class names, asked for without any deal. Names that split a
// class more finely, such as "Pair of Aces", must appear only where the game makes that split:
// Jacks or Better keeps all its high pairs in one class.
TEST(HoldClasses, VocabularyFollowsTheGame) {
    const auto has = [](const std::vector<std::string>& names, std::string_view name) {
        return std::find(names.begin(), names.end(), name) != names.end();
    };
    const auto jacks = holdClassVocabulary(gameRules(game::JacksOrBetter));
    EXPECT_TRUE(has(jacks, "High Pair JJ-AA"));
    EXPECT_FALSE(has(jacks, "Pair of Aces"));
    EXPECT_FALSE(has(jacks, "1 Deuce"));
    const auto deuces = holdClassVocabulary(gameRules(game::DeucesWild));
    EXPECT_TRUE(has(deuces, "4 Deuces"));
    EXPECT_TRUE(has(deuces, "1 Deuce: 4 Royal"));
    EXPECT_FALSE(has(deuces, "Jack"));
    // Searching for "Deuce" covers all the forms at once: "No Deuce: Pair", "1 Deuce" and "4
    // Deuces" all contain it. "Redraw" is the one name allowed without a count of deuces.
    EXPECT_TRUE(std::all_of(deuces.begin(), deuces.end(), [](const std::string& name) {
        return name == "Redraw" || name.find("Deuce") != std::string::npos;
    }));
}

// Holding the best class present in each deal (each class at its best hold)
// gives up less than 0.01 percentage points of return against the best hold
// (Jacks or Better over every deal, the other games over every fifth):
// the classes cover the holds that matter, so an ordered list of them can
// come close to perfect play.
TEST(HoldClasses, BestClassPerDealIsCloseToPerfectPlay) {
    const auto deals = analyzer::dealClasses();
    for (const auto& rules : allGameRules()) {
        // Built once per game, outside the loop over the deals, and used for every deal of that
        // game.
        const ExactAnalyzer analyzer(rules);
        const RoundPays pays = handPays(rules, rules.payTable(false).row, 5);
        long double perfect = 0;
        long double byClass = 0;
        std::int64_t weight = 0;
        // Skipping deals does not skew the average, because weight adds up only the deals visited
        // and is what the sums are divided by.
        for (std::size_t i = 0; i < deals.size(); i += (rules.id == game::JacksOrBetter ? 1 : 5)) {
            const auto dealt = deals[i].cards();
            const HandValues values = analyzer.analyzeHand(dealt, pays);
            // Starts below any expected value, since a win is never negative. "Redraw" is present
            // in every deal, so a real value replaces it.
            double bestClass = -1;
            for (const auto& c : holdClassesOf(rules, dealt)) {
                for (const unsigned mask : c.holds) {
                    // Every hold of every class is tried, so a class with several holds counts at
                    // its best one. This measures the classes themselves and not any order among
                    // them.
                    bestClass = std::max(bestClass, values.forMask(mask).expectedValue);
                }
            }
            // The weight makes a deal class count in proportion to its share, and the same weight
            // is applied to both sums, so they differ only in the hold chosen.
            perfect += static_cast<long double>(deals[i].weight) * values.best().expectedValue;
            byClass += static_cast<long double>(deals[i].weight) * bestClass;
            weight += deals[i].weight;
        }
        // The weighted average given up per deal, times 100. The subtraction is done in long
        // double before narrowing, as the two sums are large and nearly equal.
        const double loss = static_cast<double>((perfect - byClass) / weight) * 100.0;
        EXPECT_LT(loss, 0.01) << rules.key;
        // The holds of the classes are among those best() chooses from, so the loss cannot fall
        // below zero. A negative figure would mean that a class hold was valued above the best
        // hold.
        EXPECT_GE(loss, 0.0) << rules.key;
    }
}

} // namespace
} // namespace vexley
