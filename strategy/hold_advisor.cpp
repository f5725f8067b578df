#include "strategy/hold_advisor.h"

#include <algorithm>
#include <cassert>

namespace vexley {
namespace {

// Reads the analysed hand and collects the cards a pattern holds. R and S are
// the hand ordered by rank and by suit; G is the suit info of the longest suit.
class PatternMatcher {
  public:
    explicit PatternMatcher(const HandInfoType& info)
        : info_(info), g_(info.suits[static_cast<std::size_t>(info.longSuit)]) {}

    std::optional<AdvisedHold> match(HoldPattern pattern);

  private:
    const CardRef& r(int i) const { return info_.byRank[static_cast<std::size_t>(i)]; }
    const CardRef& s(int k) const { return info_.bySuit[static_cast<std::size_t>(k)]; }

    void hold(const CardRef& card) {
        assert(card.position >= 0 && card.position < kHandSize);
        held_[static_cast<std::size_t>(card.position)] = true;
    }
    void holdBySuit(int from, int to) {
        assert(from >= 0 && to < kHandSize);
        for (int k = from; k <= to; ++k) {
            hold(s(k));
        }
    }
    void holdByRank(int from, int to) {
        for (int i = from; i <= to; ++i) {
            hold(r(i));
        }
    }
    AdvisedHold all() const { return {true, true, true, true, true}; }

    std::optional<AdvisedHold> holding() const { return held_; }
    std::optional<AdvisedHold> fourRoyal();
    std::optional<AdvisedHold> threeRoyal();
    std::optional<AdvisedHold> straightDraw(bool fits);
    std::optional<AdvisedHold> straightFlushThree(bool fits);
    std::optional<AdvisedHold> rankPair(int low, int high);

    // Suit searches: the first suit, in suit order, whose cards fit.
    // Search A looks at suits with two or more high cards, search B at suits
    // with exactly one high card and at least two cards.
    template <typename Fits> std::optional<AdvisedHold> suitSearch(bool searchA, Fits fits);

    // Highest two of a suit.
    std::optional<AdvisedHold> topTwoOfSuit(bool searchA, int highest, int secondLow, int secondHigh);

    bool straightStartsAt(int rankIndex) const {
        return info_.fourToStraight && info_.straightQuality == 3 &&
               r(info_.straightCards[0]).rank == rankIndex;
    }

    const HandInfoType& info_;
    const SuitInfo g_;
    AdvisedHold held_{};
};

std::optional<AdvisedHold> PatternMatcher::fourRoyal() {
    if (!info_.fourToRoyal) {
        return std::nullopt;
    }
    const int k = g_.drawStart;
    // A five-card flush with the Ace keeps the Ace apart from the three high
    // cards that start at bySuit index 2.
    holdBySuit(k, std::min(k + 4, kHandSize) - 1);
    if (k == 2) {
        hold(s(0));
    }
    return holding();
}

std::optional<AdvisedHold> PatternMatcher::threeRoyal() {
    if (!info_.threeToRoyal) {
        return std::nullopt;
    }
    const int k = g_.drawStart;
    if (info_.fourFlush && s(k).rank == rank::Ace) {
        // Ace, low card, two high cards: skip the low card.
        hold(s(k));
        holdBySuit(k + 2, k + 3);
    } else {
        holdBySuit(k, k + 2);
    }
    return holding();
}

std::optional<AdvisedHold> PatternMatcher::straightDraw(bool fits) {
    if (!fits) {
        return std::nullopt;
    }
    for (const int i : info_.straightCards) {
        hold(r(i));
    }
    return holding();
}

std::optional<AdvisedHold> PatternMatcher::straightFlushThree(bool fits) {
    if (!fits) {
        return std::nullopt;
    }
    holdBySuit(g_.drawStart, g_.drawStart + 2);
    return holding();
}

std::optional<AdvisedHold> PatternMatcher::rankPair(int low, int high) {
    hold(r(low));
    hold(r(high));
    return holding();
}

template <typename Fits>
std::optional<AdvisedHold> PatternMatcher::suitSearch(bool searchA, Fits fits) {
    for (const SuitInfo& suitInfo : info_.suits) {
        const bool considered =
            searchA ? suitInfo.highCount >= 2 : suitInfo.highCount == 1 && suitInfo.count >= 2;
        if (!considered) {
            continue;
        }
        const int first = suitInfo.first;
        const int last = suitInfo.first + suitInfo.count - 1;
        int low = 0;
        int high = 0;
        if (fits(first, last, low, high)) {
            hold(s(low));
            hold(s(high));
            return holding();
        }
    }
    return std::nullopt;
}

std::optional<AdvisedHold> PatternMatcher::topTwoOfSuit(bool searchA, int highest, int secondLow,
                                                      int secondHigh) {
    return suitSearch(searchA, [&](int first, int last, int& low, int& high) {
        if (last <= first) {
            return false;
        }
        const int second = s(last - 1).rank;
        if (s(last).rank != highest || second < secondLow || second > secondHigh) {
            return false;
        }
        low = last - 1;
        high = last;
        return true;
    });
}

std::optional<AdvisedHold> PatternMatcher::match(HoldPattern pattern) {
    const HandInfoType& h = info_;
    const int q3 = h.drawQuality;
    const int drawHigh = g_.drawHighCount;
    const bool sf3 = h.threeToStraightFlush;
    switch (pattern) {
    case HoldPattern::PatRoyal:
        return h.royalFlush ? std::optional(all()) : std::nullopt;
    case HoldPattern::PatStraightFlush:
        return h.straightFlush ? std::optional(all()) : std::nullopt;
    case HoldPattern::PatFourOfAKind:
        return h.handType == HandType::FourOfAKind ? std::optional(all()) : std::nullopt;
    case HoldPattern::FourRoyal:
        return fourRoyal();
    case HoldPattern::PatFullHouse:
        return h.handType == HandType::FullHouse ? std::optional(all()) : std::nullopt;
    case HoldPattern::PatFlush:
        return h.flush ? std::optional(all()) : std::nullopt;
    case HoldPattern::ThreeOfAKind:
        if (h.handType != HandType::ThreeOfAKind) {
            return std::nullopt;
        }
        holdByRank(h.firstGroup, h.firstGroup + 2);
        return holding();
    case HoldPattern::PatStraight:
        return h.straight ? std::optional(all()) : std::nullopt;
    case HoldPattern::FourStraightFlushOpen:
    case HoldPattern::FourStraightFlushInside:
        if (!h.fourToStraightFlush ||
            q3 != (pattern == HoldPattern::FourStraightFlushOpen ? 3 : 2)) {
            return std::nullopt;
        }
        holdBySuit(g_.drawStart, g_.drawStart + 3);
        return holding();
    case HoldPattern::TwoPair:
        if (h.handType != HandType::TwoPair) {
            return std::nullopt;
        }
        holdByRank(h.firstGroup, h.firstGroup + 1);
        holdByRank(h.secondGroup, h.secondGroup + 1);
        return holding();
    case HoldPattern::HighPair:
    case HoldPattern::LowPair:
        if (h.handType !=
            (pattern == HoldPattern::HighPair ? HandType::HighPair : HandType::LowPair)) {
            return std::nullopt;
        }
        holdByRank(h.firstGroup, h.firstGroup + 1);
        return holding();
    case HoldPattern::ThreeRoyal:
        return threeRoyal();
    case HoldPattern::FourFlush:
        if (!h.fourFlush) {
            return std::nullopt;
        }
        holdBySuit(g_.first, g_.first + 3);
        return holding();
    case HoldPattern::TenToKing:
        return straightDraw(straightStartsAt(rank::Ten));
    case HoldPattern::NineToQueen:
        return straightDraw(straightStartsAt(rank::Nine));
    case HoldPattern::EightToJack:
        return straightDraw(straightStartsAt(rank::Eight));
    case HoldPattern::QueenJackNineSuited:
        return straightFlushThree(sf3 && q3 == 2 && drawHigh == 2);
    case HoldPattern::JackTenNineSuited:
        return straightFlushThree(sf3 && q3 == 3 && drawHigh == 1);
    case HoldPattern::FourStraightOpen:
        return straightDraw(h.fourToStraight && h.straightQuality == 3);
    case HoldPattern::QueenJackEightSuited:
        return straightFlushThree(sf3 && q3 == 1 && drawHigh == 2 &&
                                  s(g_.drawStart + 2).rank == rank::Queen);
    case HoldPattern::ThreeStraightFlushOpen:
        return straightFlushThree(sf3 && q3 == 3);
    case HoldPattern::KingNineSuited:
        return straightFlushThree(sf3 && q3 == 1 && drawHigh == 2);
    case HoldPattern::OneHighOneGapSuited:
        return straightFlushThree(sf3 && q3 == 2 && drawHigh == 1);
    case HoldPattern::QueenJackSuited:
        return suitSearch(true, [&](int first, int last, int& low, int& high) {
            for (int k = first; k < last; ++k) {
                if (s(k).rank == rank::Jack && s(k + 1).rank == rank::Queen) {
                    low = k;
                    high = k + 1;
                    return true;
                }
            }
            return false;
        });
    case HoldPattern::AceToJack:
        return straightDraw(h.fourToStraight && h.straightQuality == 2 && h.straightHighCount == 4);
    case HoldPattern::KingQueenOrJackSuited:
        return topTwoOfSuit(true, rank::King, rank::Jack, rank::Queen);
    case HoldPattern::AceHighSuited:
        return suitSearch(true, [&](int first, int last, int& low, int& high) {
            if (s(first).rank != rank::Ace || s(last).rank < rank::Jack) {
                return false;
            }
            low = first;
            high = last;
            return true;
        });
    case HoldPattern::FourStraightInsideThreeHigh:
        return straightDraw(h.fourToStraight && h.straightQuality == 2 && h.straightHighCount == 3);
    case HoldPattern::ThreeStraightFlushTwoGapsOneHigh:
        return straightFlushThree(sf3 && q3 == 1 && drawHigh == 1);
    case HoldPattern::ThreeStraightFlushOneGap:
        return straightFlushThree(sf3 && q3 == 2);
    case HoldPattern::KingQueenJack:
        if (h.totalHighCount != 3 || h.hasAce) {
            return std::nullopt;
        }
        holdByRank(2, 4);
        return holding();
    case HoldPattern::QueenJack:
        if (r(4).rank != rank::Queen || r(3).rank != rank::Jack) {
            return std::nullopt;
        }
        return rankPair(3, 4);
    case HoldPattern::JackTenSuited:
        return topTwoOfSuit(false, rank::Jack, rank::Ten, rank::Ten);
    case HoldPattern::KingQueenOrJack:
        if (r(4).rank != rank::King || (r(3).rank != rank::Jack && r(3).rank != rank::Queen)) {
            return std::nullopt;
        }
        return rankPair(3, 4);
    case HoldPattern::QueenTenSuited:
        return topTwoOfSuit(false, rank::Queen, rank::Ten, rank::Ten);
    case HoldPattern::AceHigh:
        if (h.totalHighCount != 2 || !h.hasAce) {
            return std::nullopt;
        }
        return rankPair(0, 4);
    case HoldPattern::KingTenSuited:
        return topTwoOfSuit(false, rank::King, rank::Ten, rank::Ten);
    case HoldPattern::Jack:
    case HoldPattern::Queen:
    case HoldPattern::King: {
        const int wanted = pattern == HoldPattern::Jack    ? rank::Jack
                           : pattern == HoldPattern::Queen ? rank::Queen
                                                           : rank::King;
        if (r(4).rank != wanted) {
            return std::nullopt;
        }
        hold(r(4));
        return holding();
    }
    case HoldPattern::Ace:
        if (r(0).rank != rank::Ace) {
            return std::nullopt;
        }
        hold(r(0));
        return holding();
    case HoldPattern::ThreeStraightFlushTwoGapsNoHigh:
        return straightFlushThree(sf3 && q3 == 1);
    case HoldPattern::Redraw:
        return holding();
    case HoldPattern::FourStraightInsideTwoHigh:
        return straightDraw(h.fourToStraight && h.straightQuality == 2 && h.straightHighCount == 2);
    case HoldPattern::FourStraightInside:
        return straightDraw(h.fourToStraight && h.straightQuality == 2);
    }
    return std::nullopt;
}

} // namespace

std::optional<AdvisedHold> matchHoldPattern(HoldPattern pattern, const HandInfoType& info) {
    return PatternMatcher(info).match(pattern);
}

HoldAdvice adviseHold(const HandInfoType& info, const StrategyTable& table) {
    for (int rankIndex = 1; rankIndex <= table.size(); ++rankIndex) {
        const StrategyRow& row = table.row(rankIndex);
        if (const std::optional<AdvisedHold> held = matchHoldPattern(row.pattern, info)) {
            return HoldAdvice{*held, rankIndex, &row};
        }
    }
    // Every table ends with "Redraw", which always fits.
    assert(false && "strategy table without a final Redraw row");
    return HoldAdvice{};
}

} // namespace vexley
