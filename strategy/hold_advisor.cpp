#include "strategy/hold_advisor.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <cstdint>

namespace vexley {
namespace {

// A set of hold patterns, one bit per pattern.
using PatternSet = std::uint64_t;
static_assert(kHoldPatternCount <= 64);

constexpr PatternSet bit(HoldPattern pattern) {
    return PatternSet{1} << static_cast<unsigned>(pattern);
}

// Two cards of one suit found by a suit search, as bySuit indices.
struct SuitPair {
    int low;
    int high;
};

// Reads the analysed hand: which patterns it contains, and the cards a
// pattern holds. R and S are the hand ordered by rank and by suit; G is the
// suit info of the longest suit, where every royal and straight-flush draw
// lies.
class HandReader {
  public:
    explicit HandReader(const HandInfoType& info)
        : info_(info), g_(info.suits[static_cast<std::size_t>(info.longSuit)]) {}

    // Every pattern whose test the hand passes. Tests are evaluated all at
    // once so that walking a table costs one bit test per row.
    PatternSet fittingPatterns() const;

    // The cards held by a pattern the hand contains.
    AdvisedHold holdsFor(HoldPattern pattern) const;

  private:
    const CardRef& r(int i) const { return info_.byRank[static_cast<std::size_t>(i)]; }
    const CardRef& s(int k) const { return info_.bySuit[static_cast<std::size_t>(k)]; }

    bool fourToStraightOf(int quality) const {
        return info_.fourToStraight && info_.straightQuality == quality;
    }
    bool openStraightFrom(int lowestRank) const {
        return fourToStraightOf(3) && r(info_.straightCards[0]).rank == lowestRank;
    }
    bool threeToStraightFlushOf(int quality, int highCards) const {
        return info_.threeToStraightFlush && info_.drawQuality == quality &&
               g_.drawHighCount == highCards;
    }

    // Suit searches look at the suits in suit order and stop at the first
    // that fits. Search A considers suits with two or more high cards, search
    // B suits with exactly one high card and at least two cards.
    template <typename Fits> std::optional<SuitPair> suitSearch(bool searchA, Fits fits) const;
    std::optional<SuitPair> queenJackSuited() const;
    std::optional<SuitPair> aceHighSuited() const;
    std::optional<SuitPair> topTwoOfSuit(bool searchA, int highest, int secondLow,
                                         int secondHigh) const;
    std::optional<SuitPair> kingQueenOrJackSuited() const {
        return topTwoOfSuit(true, rank::King, rank::Jack, rank::Queen);
    }
    std::optional<SuitPair> tenWith(int highest) const {
        return topTwoOfSuit(false, highest, rank::Ten, rank::Ten);
    }

    const HandInfoType& info_;
    const SuitInfo g_;
};

template <typename Fits>
std::optional<SuitPair> HandReader::suitSearch(bool searchA, Fits fits) const {
    for (const SuitInfo& suitInfo : info_.suits) {
        const bool considered =
            searchA ? suitInfo.highCount >= 2 : suitInfo.highCount == 1 && suitInfo.count >= 2;
        if (considered) {
            if (const std::optional<SuitPair> pair =
                    fits(suitInfo.first, suitInfo.first + suitInfo.count - 1)) {
                return pair;
            }
        }
    }
    return std::nullopt;
}

std::optional<SuitPair> HandReader::queenJackSuited() const {
    return suitSearch(true, [this](int first, int last) -> std::optional<SuitPair> {
        for (int k = first; k < last; ++k) {
            if (s(k).rank == rank::Jack && s(k + 1).rank == rank::Queen) {
                return SuitPair{k, k + 1};
            }
        }
        return std::nullopt;
    });
}

std::optional<SuitPair> HandReader::aceHighSuited() const {
    return suitSearch(true, [this](int first, int last) -> std::optional<SuitPair> {
        if (s(first).rank == rank::Ace && s(last).rank >= rank::Jack) {
            return SuitPair{first, last};
        }
        return std::nullopt;
    });
}

std::optional<SuitPair> HandReader::topTwoOfSuit(bool searchA, int highest, int secondLow,
                                                 int secondHigh) const {
    return suitSearch(searchA, [=, this](int first, int last) -> std::optional<SuitPair> {
        if (last > first && s(last).rank == highest && s(last - 1).rank >= secondLow &&
            s(last - 1).rank <= secondHigh) {
            return SuitPair{last - 1, last};
        }
        return std::nullopt;
    });
}

PatternSet HandReader::fittingPatterns() const {
    using P = HoldPattern;
    const HandInfoType& h = info_;
    PatternSet set = bit(P::Redraw);
    const auto add = [&set](P pattern, bool fits) {
        set |= static_cast<PatternSet>(fits) << static_cast<unsigned>(pattern);
    };
    add(P::PatRoyal, h.royalFlush);
    add(P::PatStraightFlush, h.straightFlush);
    add(P::PatFourOfAKind, h.handType == HandType::FourOfAKind);
    add(P::FourRoyal, h.fourToRoyal);
    add(P::PatFullHouse, h.handType == HandType::FullHouse);
    add(P::PatFlush, h.flush);
    add(P::ThreeOfAKind, h.handType == HandType::ThreeOfAKind);
    add(P::PatStraight, h.straight);
    add(P::FourStraightFlushOpen, h.fourToStraightFlush && h.drawQuality == 3);
    add(P::TwoPair, h.handType == HandType::TwoPair);
    add(P::FourStraightFlushInside, h.fourToStraightFlush && h.drawQuality == 2);
    add(P::HighPair, h.handType == HandType::HighPair);
    add(P::ThreeRoyal, h.threeToRoyal);
    add(P::FourFlush, h.fourFlush);
    add(P::TenToKing, openStraightFrom(rank::Ten));
    add(P::LowPair, h.handType == HandType::LowPair);
    add(P::NineToQueen, openStraightFrom(rank::Nine));
    add(P::EightToJack, openStraightFrom(rank::Eight));
    add(P::QueenJackNineSuited, threeToStraightFlushOf(2, 2));
    add(P::JackTenNineSuited, threeToStraightFlushOf(3, 1));
    add(P::FourStraightOpen, fourToStraightOf(3));
    add(P::QueenJackEightSuited,
        threeToStraightFlushOf(1, 2) && s(g_.drawStart + 2).rank == rank::Queen);
    add(P::ThreeStraightFlushOpen, h.threeToStraightFlush && h.drawQuality == 3);
    add(P::KingNineSuited, threeToStraightFlushOf(1, 2));
    add(P::OneHighOneGapSuited, threeToStraightFlushOf(2, 1));
    add(P::AceToJack, fourToStraightOf(2) && h.straightHighCount == 4);
    add(P::FourStraightInsideThreeHigh, fourToStraightOf(2) && h.straightHighCount == 3);
    add(P::ThreeStraightFlushTwoGapsOneHigh, threeToStraightFlushOf(1, 1));
    add(P::ThreeStraightFlushOneGap, h.threeToStraightFlush && h.drawQuality == 2);
    add(P::KingQueenJack, h.totalHighCount == 3 && !h.hasAce);
    add(P::QueenJack, r(4).rank == rank::Queen && r(3).rank == rank::Jack);
    add(P::KingQueenOrJack,
        r(4).rank == rank::King && (r(3).rank == rank::Jack || r(3).rank == rank::Queen));
    add(P::AceHigh, h.totalHighCount == 2 && h.hasAce);
    add(P::Jack, r(4).rank == rank::Jack);
    add(P::Queen, r(4).rank == rank::Queen);
    add(P::King, r(4).rank == rank::King);
    add(P::Ace, r(0).rank == rank::Ace);
    add(P::ThreeStraightFlushTwoGapsNoHigh, h.threeToStraightFlush && h.drawQuality == 1);
    add(P::FourStraightInsideTwoHigh, fourToStraightOf(2) && h.straightHighCount == 2);
    add(P::FourStraightInside, fourToStraightOf(2));
    // The suit searches need two high cards of one suit (A) or a suited high
    // card with a lower card (B); both need a high card.
    if (h.totalHighCount > 0) {
        add(P::QueenJackSuited, queenJackSuited().has_value());
        add(P::KingQueenOrJackSuited, kingQueenOrJackSuited().has_value());
        add(P::AceHighSuited, aceHighSuited().has_value());
        add(P::JackTenSuited, tenWith(rank::Jack).has_value());
        add(P::QueenTenSuited, tenWith(rank::Queen).has_value());
        add(P::KingTenSuited, tenWith(rank::King).has_value());
    }
    return set;
}

AdvisedHold HandReader::holdsFor(HoldPattern pattern) const {
    AdvisedHold held{};
    const auto hold = [&held](const CardRef& card) {
        assert(card.position >= 0 && card.position < kHandSize);
        held[static_cast<std::size_t>(card.position)] = true;
    };
    const auto holdBySuit = [&](int from, int to) {
        assert(from >= 0 && to < kHandSize);
        for (int k = from; k <= to; ++k) {
            hold(s(k));
        }
    };
    const auto holdByRank = [&](int from, int to) {
        for (int i = from; i <= to; ++i) {
            hold(r(i));
        }
    };
    const auto holdPair = [&](std::optional<SuitPair> pair) {
        assert(pair.has_value());
        hold(s(pair->low));
        hold(s(pair->high));
    };
    const HandInfoType& h = info_;
    const int k = g_.drawStart;

    switch (pattern) {
    case HoldPattern::PatRoyal:
    case HoldPattern::PatStraightFlush:
    case HoldPattern::PatFourOfAKind:
    case HoldPattern::PatFullHouse:
    case HoldPattern::PatFlush:
    case HoldPattern::PatStraight:
        held.fill(true); // the four of a kind keeps its fifth card too
        break;
    case HoldPattern::FourRoyal:
        holdBySuit(k, std::min(k + 4, kHandSize) - 1);
        // A five-card flush with the Ace: the draw is the Ace and bySuit 2..4.
        if (k == 2) {
            hold(s(0));
        }
        break;
    case HoldPattern::ThreeOfAKind:
        holdByRank(h.firstGroup, h.firstGroup + 2);
        break;
    case HoldPattern::FourStraightFlushOpen:
    case HoldPattern::FourStraightFlushInside:
        holdBySuit(k, k + 3);
        break;
    case HoldPattern::TwoPair:
        holdByRank(h.firstGroup, h.firstGroup + 1);
        holdByRank(h.secondGroup, h.secondGroup + 1);
        break;
    case HoldPattern::HighPair:
    case HoldPattern::LowPair:
        holdByRank(h.firstGroup, h.firstGroup + 1);
        break;
    case HoldPattern::ThreeRoyal:
        if (h.fourFlush && s(k).rank == rank::Ace) {
            // Ace, a low card, two high cards: the low card goes.
            hold(s(k));
            holdBySuit(k + 2, k + 3);
        } else {
            holdBySuit(k, k + 2);
        }
        break;
    case HoldPattern::FourFlush:
        holdBySuit(g_.first, g_.first + 3);
        break;
    case HoldPattern::TenToKing:
    case HoldPattern::NineToQueen:
    case HoldPattern::EightToJack:
    case HoldPattern::FourStraightOpen:
    case HoldPattern::AceToJack:
    case HoldPattern::FourStraightInsideThreeHigh:
    case HoldPattern::FourStraightInsideTwoHigh:
    case HoldPattern::FourStraightInside:
        for (const std::int32_t i : h.straightCards) {
            hold(r(i));
        }
        break;
    case HoldPattern::QueenJackNineSuited:
    case HoldPattern::JackTenNineSuited:
    case HoldPattern::QueenJackEightSuited:
    case HoldPattern::ThreeStraightFlushOpen:
    case HoldPattern::KingNineSuited:
    case HoldPattern::OneHighOneGapSuited:
    case HoldPattern::ThreeStraightFlushTwoGapsOneHigh:
    case HoldPattern::ThreeStraightFlushOneGap:
    case HoldPattern::ThreeStraightFlushTwoGapsNoHigh:
        holdBySuit(k, k + 2);
        break;
    case HoldPattern::QueenJackSuited:
        holdPair(queenJackSuited());
        break;
    case HoldPattern::KingQueenOrJackSuited:
        holdPair(kingQueenOrJackSuited());
        break;
    case HoldPattern::AceHighSuited:
        holdPair(aceHighSuited());
        break;
    case HoldPattern::JackTenSuited:
        holdPair(tenWith(rank::Jack));
        break;
    case HoldPattern::QueenTenSuited:
        holdPair(tenWith(rank::Queen));
        break;
    case HoldPattern::KingTenSuited:
        holdPair(tenWith(rank::King));
        break;
    case HoldPattern::KingQueenJack:
        holdByRank(2, 4);
        break;
    case HoldPattern::QueenJack:
    case HoldPattern::KingQueenOrJack:
        holdByRank(3, 4);
        break;
    case HoldPattern::AceHigh:
        hold(r(0));
        hold(r(4));
        break;
    case HoldPattern::Jack:
    case HoldPattern::Queen:
    case HoldPattern::King:
        hold(r(4));
        break;
    case HoldPattern::Ace:
        hold(r(0));
        break;
    case HoldPattern::Redraw:
        break;
    }
    return held;
}

} // namespace

std::optional<AdvisedHold> matchHoldPattern(HoldPattern pattern, const HandInfoType& info) {
    const HandReader reader(info);
    if ((reader.fittingPatterns() & bit(pattern)) == 0) {
        return std::nullopt;
    }
    return reader.holdsFor(pattern);
}

HoldAdvice adviseHold(const HandInfoType& info, const StrategyTable& table) {
    const HandReader reader(info);
    // The best row is the lowest rank among the patterns the hand contains.
    std::uint64_t ranks = 0;
    // x &= x - 1 clears the lowest set bit: each pattern once.
    for (PatternSet rest = reader.fittingPatterns(); rest != 0; rest &= rest - 1) {
        const auto pattern = static_cast<HoldPattern>(std::countr_zero(rest));
        ranks |= std::uint64_t{1} << table.rankOf(pattern);
    }
    ranks &= ~std::uint64_t{1}; // patterns the table lacks have rank 0
    // Every table ends with "Redraw", which always fits.
    assert(ranks != 0 && "strategy table without a Redraw row");
    const int best = std::countr_zero(ranks);
    const StrategyRow& row = table.row(best);
    return HoldAdvice{reader.holdsFor(row.pattern), best, &row};
}

} // namespace vexley
