// The hand analysis against a plain step-by-step one on every five-card hand,
// each in several dealt orders (cards of equal rank keep their dealt order in
// byRank, so the order matters).

#include "engine/hand_analysis.h"
#include "tests/engine/reference_hand_analysis.h"

#include <gtest/gtest.h>

#include <array>
#include <cstdint>
#include <sstream>
#include <string>

namespace vexley {
namespace {

// The name of the first field in which `got` differs from `want`, or nullptr.
// Fields the flags declare invalid are not compared: straightCards without
// fourToStraight, firstGroup without a rank group, secondGroup outside two
// pair and full house.
const char* firstDifference(const HandInfoType& want, const HandInfoType& got) {
    for (int s = 0; s < kSuitCount; ++s) {
        const SuitInfo& w = want.suits[s];
        const SuitInfo& g = got.suits[s];
        if (w.first != g.first) {
            return "suits.first";
        }
        if (w.drawStart != g.drawStart) {
            return "suits.drawStart";
        }
        if (w.count != g.count) {
            return "suits.count";
        }
        if (w.highCount != g.highCount) {
            return "suits.highCount";
        }
        if (w.drawHighCount != g.drawHighCount) {
            return "suits.drawHighCount";
        }
    }
    if (want.fourToStraight && want.straightCards != got.straightCards) {
        return "straightCards";
    }
    if (want.straightHighCount != got.straightHighCount) {
        return "straightHighCount";
    }
    if (want.handType >= HandType::LowPair && want.firstGroup != got.firstGroup) {
        return "firstGroup";
    }
    if ((want.handType == HandType::TwoPair || want.handType == HandType::FullHouse) &&
        want.secondGroup != got.secondGroup) {
        return "secondGroup";
    }
    if (want.totalHighCount != got.totalHighCount) {
        return "totalHighCount";
    }
    if (want.longSuit != got.longSuit) {
        return "longSuit";
    }
    const std::pair<const char*, bool> flags[] = {
        {"royalFlush", want.royalFlush == got.royalFlush},
        {"straightFlush", want.straightFlush == got.straightFlush},
        {"fourToRoyal", want.fourToRoyal == got.fourToRoyal},
        {"threeToRoyal", want.threeToRoyal == got.threeToRoyal},
        {"fourToStraightFlush", want.fourToStraightFlush == got.fourToStraightFlush},
        {"threeToStraightFlush", want.threeToStraightFlush == got.threeToStraightFlush},
        {"drawQuality", want.drawQuality == got.drawQuality},
        {"flush", want.flush == got.flush},
        {"fourFlush", want.fourFlush == got.fourFlush},
        {"straight", want.straight == got.straight},
        {"fourToStraight", want.fourToStraight == got.fourToStraight},
        {"straightQuality", want.straightQuality == got.straightQuality},
        {"hasAce", want.hasAce == got.hasAce},
        {"handType", want.handType == got.handType},
        {"byRank", want.byRank == got.byRank},
        {"bySuit", want.bySuit == got.bySuit},
    };
    for (const auto& [name, same] : flags) {
        if (!same) {
            return name;
        }
    }
    return nullptr;
}

std::string describe(const std::array<Card, kHandSize>& dealt) {
    std::ostringstream text;
    for (const Card c : dealt) {
        text << c << ' ';
    }
    return text.str();
}

TEST(AnalysisReference, EveryHandMatchesThePlainAnalysis) {
    // Dealt orders as positions of the ascending cards: as they come,
    // reversed, rotated, and two shuffles. Hands take them in turn, so every
    // order meets pairs, trips and quads in every arrangement many times.
    constexpr std::array<std::array<int, kHandSize>, 6> orders{{
        {0, 1, 2, 3, 4},
        {4, 3, 2, 1, 0},
        {1, 2, 3, 4, 0},
        {3, 4, 0, 1, 2},
        {1, 0, 3, 2, 4},
        {4, 2, 0, 3, 1},
    }};
    // One record each, kept from hand to hand as the game keeps its one
    // record, so nothing may leak from the previous hand either.
    HandInfoType want;
    HandInfoType got;
    std::int64_t hands = 0;
    std::int64_t mismatches = 0;
    std::array<Card, kHandSize> hand{};
    for (hand[0] = 0; hand[0] < kDeckSize; ++hand[0]) {
        for (hand[1] = hand[0] + 1; hand[1] < kDeckSize; ++hand[1]) {
            for (hand[2] = hand[1] + 1; hand[2] < kDeckSize; ++hand[2]) {
                for (hand[3] = hand[2] + 1; hand[3] < kDeckSize; ++hand[3]) {
                    for (hand[4] = hand[3] + 1; hand[4] < kDeckSize; ++hand[4]) {
                        const auto& order = orders[hands % orders.size()];
                        std::array<Card, kHandSize> dealt{};
                        for (int p = 0; p < kHandSize; ++p) {
                            dealt[p] = hand[order[p]];
                        }
                        test::referenceAnalyseHand(dealt, want);
                        analyseHand(dealt, got);
                        // Both forms: into the kept record and a fresh one.
                        const char* field = firstDifference(want, got);
                        if (field == nullptr) {
                            field = firstDifference(want, analyseHand(dealt));
                        }
                        if (field != nullptr && ++mismatches <= 10) {
                            ADD_FAILURE() << "cards " << describe(dealt) << "differ in " << field;
                        }
                        ++hands;
                    }
                }
            }
        }
    }
    EXPECT_EQ(hands, 2598960);
    EXPECT_EQ(mismatches, 0);
}

} // namespace
} // namespace vexley
