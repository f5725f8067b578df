/*
 * Sorts five cards by rank and by suit, then reads pairs, straights, flushes and draws off the
 * sorted copies. Control runs one way: clear the record, count suits, sort, find where each suit
 * starts, group equal ranks, then look for flush and straight draws. The helpers share state
 * through HandInfoType alone, so a step may rely on fields that an earlier step filled. The ace
 * sorts lowest, one below the two, which is why it needs its own case wherever it also stands
 * above the king.
 */
#include "tests/engine/reference_hand_analysis.h"

#include <utility>

namespace vexley::test {

namespace {

// How many straights from A-2-3-4-5 up to 9-T-J-Q-K hold a three-card window
// with lowest rank `low` and span `span`; 0 when the span is too wide.
std::uint8_t windowQuality(int low, int span) {
    switch (span) {
    case 2:
        // From three upwards a gapless window fits three straights: 5-6-7 lies in 3 to 7, 4 to 8
        // and 5 to 9. Near the bottom fewer exist: 2-3-4 has two and A-2-3 has one.
        return low >= rank::Three ? 3 : (low == rank::Two ? 2 : 1);
    case 3:
        return low == rank::Ace ? 1 : 2;
    case 4:
        return 1;
    default:
        return 0;
    }
}

int highCountIn(const std::array<CardRef, kHandSize>& cards, int from, int count) {
    int high = 0;
    for (int k = from; k < from + count; ++k) {
        if (isHighRank(cards[k].rank)) {
            ++high;
        }
    }
    return high;
}

// Leaves firstGroup, secondGroup and straightCards as they were, so on a reused record they mean
// something only when handType or fourToStraight says they were set. A suit that holds no card
// keeps first at -1.
void clearRecord(HandInfoType& info) {
    for (SuitInfo& s : info.suits) {
        s.first = -1;
        s.drawStart = -1;
        s.count = 0;
        s.highCount = 0;
        s.drawHighCount = 0;
    }
    info.straightHighCount = 0;
    info.totalHighCount = 0;
    info.longSuit = 0;
    info.royalFlush = false;
    info.straightFlush = false;
    info.fourToRoyal = false;
    info.threeToRoyal = false;
    info.fourToStraightFlush = false;
    info.threeToStraightFlush = false;
    info.drawQuality = 0;
    info.flush = false;
    info.fourFlush = false;
    info.straight = false;
    info.fourToStraight = false;
    info.straightQuality = 0;
    info.hasAce = false;
    info.handType = HandType::NoPair;
}

// Stable exchange sort of both ordered copies: byRank by rank, bySuit by suit
// then rank. Equal keys are never exchanged, so dealt order is kept.
void orderCopies(HandInfoType& info) {
    auto& byRank = info.byRank;
    auto& bySuit = info.bySuit;
    // Each outer pass moves the largest remaining key of both copies to index i, so the next pass
    // can stop one place earlier.
    for (int i = kHandSize - 1; i >= 1; --i) {
        for (int j = 0; j < i; ++j) {
            if (byRank[j].rank > byRank[j + 1].rank) {
                std::swap(byRank[j], byRank[j + 1]);
            }
            if (bySuit[j].suit > bySuit[j + 1].suit ||
                (bySuit[j].suit == bySuit[j + 1].suit && bySuit[j].rank > bySuit[j + 1].rank)) {
                std::swap(bySuit[j], bySuit[j + 1]);
            }
        }
    }
}

void findRankGroups(HandInfoType& info) {
    const auto R = [&info](int i) { return info.byRank[i].rank; };
    int groups = 0;
    int i = 0;
    while (i < kHandSize - 1) {
        // Because the ranks are sorted, equal ends mean that everything between is equal too. The
        // longest group has to be tried first, or four equal cards would be taken for three. The
        // limits on i are tested before R(i + 3) and R(i + 2), which keeps those reads inside the
        // five cards.
        if (i < 2 && R(i) == R(i + 3)) {
            info.handType = HandType::FourOfAKind;
            info.firstGroup = i;
            groups = 1;
            i += 4;
        } else if (i < 3 && R(i) == R(i + 2)) {
            ++groups;
            if (groups == 2) {
                info.handType = HandType::FullHouse;
                info.secondGroup = i;
            } else {
                info.handType = HandType::ThreeOfAKind;
                info.firstGroup = i;
            }
            i += 3;
        } else if (R(i) == R(i + 1)) {
            ++groups;
            if (groups == 2) {
                // Both orders of a full house end up here or in the branch above: 2-2-2-9-9 meets
                // the pair second, while 2-2-9-9-9 meets the three second. In either case
                // secondGroup is the group of higher rank, whatever its size.
                info.handType = info.handType == HandType::ThreeOfAKind ? HandType::FullHouse
                                                                        : HandType::TwoPair;
                info.secondGroup = i;
            } else {
                info.handType = isHighRank(R(i)) ? HandType::HighPair : HandType::LowPair;
                info.firstGroup = i;
            }
            i += 2;
        } else {
            i += 1;
        }
    }
}

// Three suited cards at bySuit[start..start+2] as a straight-flush draw of the
// long suit; the window is taken only when its quality beats the current one.
void tryStraightFlushWindow(HandInfoType& info, SuitInfo& suitInfo, int start) {
    const int low = info.bySuit[start].rank;
    const int span = info.bySuit[start + 2].rank - low;
    if (span > 4) {
        return;
    }
    info.threeToStraightFlush = true;
    const std::uint8_t quality = windowQuality(low, span);
    // A tie keeps the window tried first, which is the lower one. drawQuality was cleared to 0 and
    // an accepted window scores at least 1, so the first accepted window is always recorded.
    if (quality > info.drawQuality) {
        info.drawQuality = quality;
        suitInfo.drawStart = start;
        suitInfo.drawHighCount = highCountIn(info.bySuit, start, 3);
    }
}

void analyseFiveSuited(HandInfoType& info, SuitInfo& suitInfo) {
    const auto S = [&info](int k) { return info.bySuit[k].rank; };
    info.flush = true;
    if (S(0) == rank::Ace) {
        if (S(1) == rank::Ten) {
            info.royalFlush = true;
        } else if (S(4) == rank::Five) {
            info.straightFlush = true;
        } else if (S(2) >= rank::Ten) {
            // Ace, one low card and three from ten to king. The ace stays at index 0, apart from
            // the other three royal cards, so drawStart marks index 2 and not the start of a run
            // of four.
            info.fourToRoyal = true;
            suitInfo.drawStart = 2;
        }
    } else if (S(4) - S(0) == 4) {
        info.straightFlush = true;
    } else if (S(1) == rank::Ten) {
        info.fourToRoyal = true;
        suitInfo.drawStart = 1;
    }
}

void analyseFourSuited(HandInfoType& info, SuitInfo& suitInfo) {
    const auto S = [&info](int k) { return info.bySuit[k].rank; };
    const int f = suitInfo.first;
    info.fourFlush = true;
    // The tests go from the strongest draw to the weakest and the first match wins. For example
    // 9-J-Q-K is taken below as four to a straight flush, although J-Q-K alone would also be three
    // to a royal.
    if ((S(f) == rank::Ace && S(f + 1) >= rank::Ten) || S(f) == rank::Ten) {
        info.fourToRoyal = true;
        suitInfo.drawStart = f;
    } else if (S(f + 3) - S(f) == 3) {
        info.fourToStraightFlush = true;
        suitInfo.drawStart = f;
        info.drawQuality = S(f) == rank::Ace ? 2 : 3;
    } else if (S(f + 3) - S(f) == 4) {
        info.fourToStraightFlush = true;
        suitInfo.drawStart = f;
        info.drawQuality = 2;
    } else if ((S(f) == rank::Ace && S(f + 2) >= rank::Ten) || S(f + 1) >= rank::Ten) {
        info.threeToRoyal = true;
        suitInfo.drawStart = S(f) == rank::Ace ? f : f + 1;
    } else {
        // Four suited cards hold two windows of neighbours. With 2-5-6-7 the first, 2-5-6, spans 4
        // and scores 1; the second, 5-6-7, spans 2, scores 3 and replaces it.
        tryStraightFlushWindow(info, suitInfo, f);
        tryStraightFlushWindow(info, suitInfo, f + 1);
    }
}

void analyseThreeSuited(HandInfoType& info, SuitInfo& suitInfo) {
    const auto S = [&info](int k) { return info.bySuit[k].rank; };
    const int f = suitInfo.first;
    if ((S(f) == rank::Ace && S(f + 1) >= rank::Ten) || S(f) >= rank::Ten) {
        info.threeToRoyal = true;
        suitInfo.drawStart = f;
    } else {
        tryStraightFlushWindow(info, suitInfo, f);
    }
}

void analyseFlush(HandInfoType& info) {
    SuitInfo& suitInfo = info.suits[info.longSuit];
    switch (suitInfo.count) {
    case 5:
        analyseFiveSuited(info, suitInfo);
        break;
    case 4:
        analyseFourSuited(info, suitInfo);
        break;
    case 3:
        analyseThreeSuited(info, suitInfo);
        break;
    default:
        break;
    }
}

void setFourToStraight(HandInfoType& info, std::array<std::int32_t, 4> cards,
                       std::uint8_t quality) {
    info.fourToStraight = true;
    info.straightQuality = quality;
    info.straightCards = cards;
    info.straightHighCount = 0;
    for (const std::int32_t index : cards) {
        if (isHighRank(info.byRank[index].rank)) {
            ++info.straightHighCount;
        }
    }
}

void analyseStraight(HandInfoType& info) {
    const auto R = [&info](int i) { return info.byRank[i].rank; };
    if (info.handType == HandType::NoPair) {
        // With no pair the five ranks differ, so a spread of 4 means five in a row. An ace
        // followed by a ten leaves room for nothing but J-Q-K.
        if ((info.hasAce && R(1) == rank::Ten) || R(4) - R(0) == 4) {
            info.straight = true;
        } else if (R(4) - R(1) == 3) {
            // Open runs are tried before draws with a gap. A-9-T-J-Q therefore gives 9-T-J-Q with
            // quality 3, and not A-T-J-Q, which a later branch would rate 2.
            setFourToStraight(info, {1, 2, 3, 4}, 3);
        } else if (R(3) - R(0) == 3) {
            setFourToStraight(info, {0, 1, 2, 3}, info.hasAce ? 2 : 3);
        } else if (info.hasAce && R(2) >= rank::Ten) {
            setFourToStraight(info, {0, 2, 3, 4}, 2);
        } else if (R(4) - R(1) == 4) {
            setFourToStraight(info, {1, 2, 3, 4}, 2);
        } else if (R(3) - R(0) == 4) {
            setFourToStraight(info, {0, 1, 2, 3}, 2);
        }
        return;
    }
    // One pair is left at this point, so there are four different ranks, and a spread of 3 puts
    // them in a row. The loop drops the first card of the pair, which leaves exactly the four
    // entries the array can hold: 5-5-6-7-8 gives indices 1 to 4. A paired hand with a gap or an
    // ace gets no straight draw.
    if (R(4) - R(0) == 3 && !info.hasAce) {
        std::array<std::int32_t, 4> cards{};
        int n = 0;
        for (int i = 0; i < kHandSize; ++i) {
            if (i != info.firstGroup) {
                cards[n++] = i;
            }
        }
        setFourToStraight(info, cards, 3);
    }
}

} // namespace

void referenceAnalyseHand(const std::array<Card, kHandSize>& cards, HandInfoType& info) {
    clearRecord(info);

    for (int p = 0; p < kHandSize; ++p) {
        const CardRef ref{rankOf(cards[p]), suitOf(cards[p]), p};
        info.byRank[p] = ref;
        info.bySuit[p] = ref;
        SuitInfo& suitInfo = info.suits[ref.suit];
        ++suitInfo.count;
        if (isHighRank(ref.rank)) {
            ++suitInfo.highCount;
            ++info.totalHighCount;
        }
    }

    orderCopies(info);

    // Walks the suits in the same ascending order as bySuit, so the running total is the index of
    // each suit's first card: counts 0, 3, 0, 2 give first = 0 for suit 1 and 3 for suit 3. On a
    // tie the lower suit stays longSuit; five cards can tie at two at most, where analyseFlush
    // does nothing.
    int start = 0;
    int bestCount = 0;
    for (int s = 0; s < kSuitCount; ++s) {
        SuitInfo& suitInfo = info.suits[s];
        if (suitInfo.count > 0) {
            suitInfo.first = start;
            start += suitInfo.count;
            if (suitInfo.count > bestCount) {
                bestCount = suitInfo.count;
                info.longSuit = s;
            }
        }
    }

    info.hasAce = info.byRank[0].rank == rank::Ace;

    findRankGroups(info);
    // Relies on the order of the HandType values. From two pair upwards the draw and flush fields
    // keep their cleared values.
    if (info.handType >= HandType::TwoPair) {
        return;
    }

    analyseFlush(info);
    // A flush ends the analysis, so a straight flush sets straightFlush and flush but leaves
    // straight false.
    if (!info.flush) {
        analyseStraight(info);
    }
}

} // namespace vexley::test
