#include "engine/hand_analysis.h"

#include <bit>

// The analysis runs for every evaluated hand (millions of times in a full
// count), so it avoids data-dependent branches:
// - both ordered copies come from bit sets whose bit order is the copy's
//   order, read back lowest bit first;
// - the rank groups come from which neighbours in byRank share a rank;
// - the draws of the long suit and the straight draws depend only on a 13-bit
//   set of ranks, so they are looked up in tables built at compile time by the
//   draw rules below.

namespace vexley {

namespace {

constexpr int kRankSets = 1 << kRankCount;

// Bit set of the high ranks: Ace, Jack, Queen, King.
constexpr std::uint32_t kHighRanks =
    1u << rank::Ace | 1u << rank::Jack | 1u << rank::Queen | 1u << rank::King;

// The bits one card adds to the analysis' bit sets and counters.
struct CardBits {
    std::uint64_t rankUnit = 0;   // 1 << 4 * rank: the rank's nibble in the byRank order
    std::uint64_t rankNibble = 0; // 15 << 4 * rank
    std::uint64_t suitBit = 0;    // 1 << (16 * suit + rank): the card in the bySuit order
    std::uint32_t suitUnit = 0;   // 1 << 8 * suit: the suit's byte of counts
    std::uint32_t highUnit = 0;   // suitUnit for a high card, else 0
    std::uint32_t rankBit = 0;    // 1 << rank
    std::int32_t rank = 0;
    std::int32_t suit = 0;
    std::uint8_t suitBitIndex = 0; // 16 * suit + rank
};

constexpr std::array<CardBits, kDeckSize> kCardBits = [] {
    std::array<CardBits, kDeckSize> table{};
    for (Card c = 0; c < kDeckSize; ++c) {
        const int r = rankOf(c);
        const int s = suitOf(c);
        CardBits& bits = table[c];
        bits.rankUnit = std::uint64_t{1} << (4 * r);
        bits.rankNibble = std::uint64_t{15} << (4 * r);
        bits.suitBit = std::uint64_t{1} << (16 * s + r);
        bits.suitUnit = 1u << (8 * s);
        bits.highUnit = isHighRank(r) ? bits.suitUnit : 0;
        bits.rankBit = 1u << r;
        bits.rank = r;
        bits.suit = s;
        bits.suitBitIndex = static_cast<std::uint8_t>(16 * s + r);
    }
    return table;
}();

// Index of the lowest set bit of a non-zero set (count trailing zeros). With
// `x &= x - 1`, which clears the lowest set bit, a loop visits the set bits
// lowest first.
inline unsigned lowestBit(std::uint64_t nonZero) {
    return static_cast<unsigned>(__builtin_ctzll(nonZero));
}

// In the byRank bit set, the second bit of each high rank's nibble: set when
// the hand holds two or more of that rank.
constexpr std::uint64_t kHighRankTwice =
    std::uint64_t{2} << (4 * rank::Ace) | std::uint64_t{2} << (4 * rank::Jack) |
    std::uint64_t{2} << (4 * rank::Queen) | std::uint64_t{2} << (4 * rank::King);

// All bits when `set`, else none. Used where both cases are common, so a
// branch would often be mispredicted.
constexpr std::uint32_t everyBitWhen(bool set) {
    return 0u - static_cast<std::uint32_t>(set);
}

// `fresh` when `take`, else `old`, without a branch.
constexpr int choose(bool take, int fresh, int old) {
    return old ^ ((old ^ fresh) & static_cast<int>(everyBitWhen(take)));
}

// How many straights from A-2-3-4-5 up to 9-T-J-Q-K hold a three-card window
// with lowest rank `low` and span `span`; 0 when the span is too wide.
constexpr std::uint8_t windowQuality(int low, int span) {
    switch (span) {
    case 2:
        return low >= rank::Three ? 3 : (low == rank::Two ? 2 : 1);
    case 3:
        return low == rank::Ace ? 1 : 2;
    case 4:
        return 1;
    default:
        return 0;
    }
}

// The ascending ranks of a rank set; returns how many there are.
constexpr int ranksOf(std::uint32_t set, std::array<int, kRankCount>& ranks) {
    int n = 0;
    for (int r = 0; r < kRankCount; ++r) {
        if ((set >> r & 1u) != 0) {
            ranks[n++] = r;
        }
    }
    return n;
}

constexpr int highCountOf(std::uint32_t set) {
    return std::popcount(set & kHighRanks);
}

// What the long suit holds, from its set of ranks.
struct SuitDraws {
    // The record's flags, in its order.
    bool royalFlush = false;
    bool straightFlush = false;
    bool fourToRoyal = false;
    bool threeToRoyal = false;
    bool fourToStraightFlush = false;
    bool threeToStraightFlush = false;
    std::uint8_t quality = 0; // drawQuality
    bool flush = false;
    bool fourFlush = false;
    std::int8_t start = -1;     // drawStart as an offset from the suit's first card; -1: none
    std::uint8_t highCount = 0; // drawHighCount
};

// A three-card straight-flush window S[start..start+2] of the suit's ranks:
// taken only when its quality beats the draw chosen so far.
constexpr void tryWindow(SuitDraws& d, const std::array<int, kRankCount>& S, int start) {
    const int low = S[start];
    const int span = S[start + 2] - low;
    if (span > 4) {
        return;
    }
    d.threeToStraightFlush = true;
    const std::uint8_t quality = windowQuality(low, span);
    if (quality > d.quality) {
        d.quality = quality;
        d.start = static_cast<std::int8_t>(start);
        d.highCount = static_cast<std::uint8_t>(
            highCountOf(1u << S[start] | 1u << S[start + 1] | 1u << S[start + 2]));
    }
}

// The royal, straight-flush and flush draws of a long suit whose ascending
// ranks are S[0..n-1]. Offsets count from the suit's first bySuit entry.
constexpr SuitDraws suitDrawsOf(std::uint32_t set) {
    std::array<int, kRankCount> S{};
    const int n = ranksOf(set, S);
    SuitDraws d;
    if (n == 5) {
        d.flush = true;
        if (S[0] == rank::Ace) {
            if (S[1] == rank::Ten) {
                d.royalFlush = true;
            } else if (S[4] == rank::Five) {
                d.straightFlush = true;
            } else if (S[2] >= rank::Ten) {
                // The Ace with three of Ten to King: entries 0 and 2..4.
                d.fourToRoyal = true;
                d.start = 2;
            }
        } else if (S[4] - S[0] == 4) {
            d.straightFlush = true;
        } else if (S[1] == rank::Ten) {
            d.fourToRoyal = true;
            d.start = 1;
        }
    } else if (n == 4) {
        d.fourFlush = true;
        if ((S[0] == rank::Ace && S[1] >= rank::Ten) || S[0] == rank::Ten) {
            d.fourToRoyal = true;
            d.start = 0;
        } else if (S[3] - S[0] == 3) {
            d.fourToStraightFlush = true;
            d.start = 0;
            d.quality = S[0] == rank::Ace ? 2 : 3;
        } else if (S[3] - S[0] == 4) {
            d.fourToStraightFlush = true;
            d.start = 0;
            d.quality = 2;
        } else if ((S[0] == rank::Ace && S[2] >= rank::Ten) || S[1] >= rank::Ten) {
            // With the Ace the draw is entries 0, 2, 3; otherwise 1..3.
            d.threeToRoyal = true;
            d.start = S[0] == rank::Ace ? 0 : 1;
        } else {
            tryWindow(d, S, 0);
            tryWindow(d, S, 1);
        }
    } else if (n == 3) {
        if ((S[0] == rank::Ace && S[1] >= rank::Ten) || S[0] >= rank::Ten) {
            d.threeToRoyal = true;
            d.start = 0;
        } else {
            tryWindow(d, S, 0);
        }
    }
    return d;
}

// The straight and four-card straight draws of a hand, from its set of ranks:
// five ranks for a hand without a pair, four for a single pair (other hands
// get no straight analysis).
struct StraightDraws {
    bool straight = false;
    bool fourToStraight = false;
    std::uint8_t quality = 0;   // straightQuality
    std::uint8_t highCount = 0; // straightHighCount
    // The byRank index left out of the four-card draw; -1: the first card of
    // the pair.
    std::int8_t leftOut = 0;
};

constexpr StraightDraws straightDrawsOf(std::uint32_t set) {
    std::array<int, kRankCount> R{};
    const int n = ranksOf(set, R);
    const bool hasAce = R[0] == rank::Ace;
    StraightDraws d;
    const auto fourCards = [&d, &R](int leftOut, std::uint8_t quality) {
        d.fourToStraight = true;
        d.quality = quality;
        d.leftOut = static_cast<std::int8_t>(leftOut);
        int high = 0;
        for (int i = 0; i < kHandSize; ++i) {
            if (i != leftOut && (kHighRanks >> R[i] & 1u) != 0) {
                ++high;
            }
        }
        d.highCount = static_cast<std::uint8_t>(high);
    };
    if (n == 5) {
        if ((hasAce && R[1] == rank::Ten) || R[4] - R[0] == 4) {
            d.straight = true;
        } else if (R[4] - R[1] == 3) {
            fourCards(0, 3);
        } else if (R[3] - R[0] == 3) {
            fourCards(4, hasAce ? 2 : 3);
        } else if (hasAce && R[2] >= rank::Ten) {
            fourCards(1, 2);
        } else if (R[4] - R[1] == 4) {
            fourCards(0, 2);
        } else if (R[3] - R[0] == 4) {
            fourCards(4, 2);
        }
    } else if (n == 4 && R[3] - R[0] == 3 && !hasAce) {
        // A single pair: only an open draw without an Ace. The four cards
        // other than the pair's first hold the four ranks.
        d.fourToStraight = true;
        d.quality = 3;
        d.leftOut = -1;
        d.highCount = static_cast<std::uint8_t>(highCountOf(set));
    }
    return d;
}

template <typename Entry, typename Make> constexpr std::array<Entry, kRankSets> tableOf(Make make) {
    std::array<Entry, kRankSets> table{};
    for (std::uint32_t set = 0; set < kRankSets; ++set) {
        table[set] = make(set);
    }
    return table;
}

constexpr std::array<SuitDraws, kRankSets> kSuitDraws = tableOf<SuitDraws>(suitDrawsOf);
constexpr std::array<StraightDraws, kRankSets> kStraightDraws =
    tableOf<StraightDraws>(straightDrawsOf);

// The rank groups by which neighbours in byRank share a rank: bit i set when
// entries i and i+1 do.
struct RankGroups {
    HandType type = HandType::NoPair; // LowPair stands for either single pair
    bool singlePair = false;
    bool hasFirst = false;  // firstGroup is defined
    bool hasSecond = false; // secondGroup is defined
    std::int8_t first = 0;
    std::int8_t second = 0;
};

constexpr std::array<RankGroups, 16> kRankGroups = [] {
    std::array<RankGroups, 16> table{};
    for (int equal = 0; equal < 16; ++equal) {
        // Walk the groups: a run of k set bits from bit i is a group of k+1
        // cards starting at byRank index i.
        int groups = 0;
        int pairs = 0;
        int largest = 1;
        RankGroups& g = table[equal];
        int i = 0;
        while (i < kHandSize - 1) {
            int size = 1;
            while (i + size - 1 < kHandSize - 1 && (equal >> (i + size - 1) & 1) != 0) {
                ++size;
            }
            if (size > 1) {
                (groups == 0 ? g.first : g.second) = static_cast<std::int8_t>(i);
                ++groups;
                pairs += size == 2;
                largest = size > largest ? size : largest;
            }
            i += size;
        }
        g.type = largest == 4                ? HandType::FourOfAKind
                 : largest == 3 && pairs > 0 ? HandType::FullHouse
                 : largest == 3              ? HandType::ThreeOfAKind
                 : pairs == 2                ? HandType::TwoPair
                 : pairs == 1                ? HandType::LowPair
                                             : HandType::NoPair;
        g.singlePair = g.type == HandType::LowPair;
        g.hasFirst = groups >= 1;
        g.hasSecond = groups == 2;
    }
    return table;
}();

// The analysis itself, once for a kept record and once for a fresh one
// (each form is its only caller, so it is inlined). For a fresh record the
// compiler sees which of its default values are overwritten anyway.
template <bool Fresh>
void analyseInto(const std::array<Card, kHandSize>& cards, HandInfoType& info) {
    // Two bit sets order the copies. byRank: bit 4 * rank + k for the k-th
    // card of that rank in dealt order, so equal ranks keep dealt order.
    // bySuit: bit 16 * suit + rank. Beside them, the dealt place of the card
    // behind each bit, the cards' entries, a byte per suit of counts and high
    // counts, and the set of ranks.
    std::uint64_t rankOrder = 0;
    std::uint64_t suitOrder = 0;
    std::array<std::uint8_t, 4 * kRankCount> rankOrderPosition{};
    std::array<std::uint8_t, 16 * kSuitCount> suitOrderPosition{};
    std::array<CardRef, kHandSize> dealt;
    std::uint32_t suitCounts = 0;
    std::uint32_t suitHighCounts = 0;
    std::uint32_t rankSet = 0;
    for (int p = 0; p < kHandSize; ++p) {
        const CardBits& card = kCardBits[cards[p]];
        dealt[p] = CardRef{card.rank, card.suit, p};
        // The cards of a rank so far fill the low bits of its nibble, so
        // adding one bit of the nibble gives the next free bit.
        const std::uint64_t rankBit = (rankOrder & card.rankNibble) + card.rankUnit;
        rankOrder |= rankBit;
        rankOrderPosition[lowestBit(rankBit)] = static_cast<std::uint8_t>(p);
        suitOrder |= card.suitBit;
        suitOrderPosition[card.suitBitIndex] = static_cast<std::uint8_t>(p);
        suitCounts += card.suitUnit;
        suitHighCounts += card.highUnit;
        rankSet |= card.rankBit;
    }

    // Reading the bits lowest first gives the copies in order. A byRank bit
    // past the first of its nibble is a card of the same rank as the one
    // before it: bit i of `sameAsPrevious` says whether entry i shares the
    // rank of entry i - 1.
    const std::uint64_t rankCounts = rankOrder;
    unsigned sameAsPrevious = 0;
    for (unsigned i = 0; i < kHandSize; ++i) {
        const unsigned bit = lowestBit(rankOrder);
        rankOrder &= rankOrder - 1;
        info.byRank[i] = dealt[rankOrderPosition[bit]];
        sameAsPrevious |= ((bit & 3u) != 0 ? 1u : 0u) << i;
    }
    const std::uint64_t suitSets = suitOrder; // a 16-bit rank set per suit
    for (int k = 0; k < kHandSize; ++k) {
        const unsigned bit = lowestBit(suitOrder);
        suitOrder &= suitOrder - 1;
        info.bySuit[k] = dealt[suitOrderPosition[bit]];
    }

    // Suit starts and the long suit: the first suit with the most cards.
    // A byte per suit: the bytes below the suit's summed for its start, and
    // 0xFF (read back as -1) for an empty suit. A count below 0x80 plus 0x7F
    // sets the byte's top bit exactly when the count is not zero.
    const std::uint32_t nonEmpty = (suitCounts + 0x7F7F7F7Fu) & 0x80808080u;
    const std::uint32_t emptyBytes = ((nonEmpty ^ 0x80808080u) >> 7) * 0xFFu;
    // Byte-wise prefix sum by multiplication: times 0x01010100 adds every
    // byte into each byte above it (no byte overflows: at most 5 cards).
    const std::uint32_t suitFirsts = (suitCounts * 0x01010100u) | emptyBytes;
    int longSuit = 0;
    int longCount = 0;
    for (int s = 0; s < kSuitCount; ++s) {
        const int count = static_cast<int>(suitCounts >> (8 * s) & 0xFFu);
        SuitInfo& suitInfo = info.suits[s];
        suitInfo.first = static_cast<std::int8_t>(suitFirsts >> (8 * s) & 0xFFu);
        suitInfo.drawStart = -1;
        suitInfo.count = count;
        suitInfo.highCount = static_cast<int>(suitHighCounts >> (8 * s) & 0xFFu);
        suitInfo.drawHighCount = 0;
        longSuit = count > longCount ? s : longSuit;
        longCount = count > longCount ? count : longCount;
    }
    info.longSuit = longSuit;
    // The same multiplication by 0x01010101 sums all four bytes into the top one.
    info.totalHighCount = static_cast<int>((suitHighCounts * 0x01010101u) >> 24);
    info.hasAce = (rankSet & 1u) != 0;

    // Rank groups.
    const RankGroups& groups = kRankGroups[sameAsPrevious >> 1];
    // The group indices and straight cards the flags leave undefined keep
    // their old contents; a fresh record's are 0.
    const auto keep = [](bool take, int value, int old) {
        return choose(take, value, Fresh ? 0 : old);
    };
    info.firstGroup = keep(groups.hasFirst, groups.first, info.firstGroup);
    info.secondGroup = keep(groups.hasSecond, groups.second, info.secondGroup);
    // A single pair of high cards is a HighPair, one above LowPair.
    const auto type = static_cast<HandType>(
        static_cast<int>(groups.type) +
        static_cast<int>(groups.singlePair & ((rankCounts & kHighRankTwice) != 0)));
    info.handType = type;

    // Two pair and better get no draw analysis: the empty rank set, which
    // holds no draw, stands in for theirs.
    const std::uint32_t drawsWanted = everyBitWhen(type < HandType::TwoPair) & 0x1FFFu;
    const auto longSet = static_cast<std::uint32_t>(suitSets >> (16 * longSuit)) & drawsWanted;
    const SuitDraws suitDraws = kSuitDraws[longSet];
    info.royalFlush = suitDraws.royalFlush;
    info.straightFlush = suitDraws.straightFlush;
    info.fourToRoyal = suitDraws.fourToRoyal;
    info.threeToRoyal = suitDraws.threeToRoyal;
    info.fourToStraightFlush = suitDraws.fourToStraightFlush;
    info.threeToStraightFlush = suitDraws.threeToStraightFlush;
    info.drawQuality = suitDraws.quality;
    info.flush = suitDraws.flush;
    info.fourFlush = suitDraws.fourFlush;
    SuitInfo& longInfo = info.suits[longSuit];
    // No draw (-1) leaves -1: all bits set whatever the first index.
    const int offset = suitDraws.start;
    longInfo.drawStart = (longInfo.first + offset) | (offset >> 31);
    longInfo.drawHighCount = suitDraws.highCount;

    // A flush gets no straight analysis; nor do two pair and better, whose
    // rank sets of three ranks or fewer hold no straight draw.
    const StraightDraws straightDraws = kStraightDraws[info.flush ? 0u : rankSet];
    info.straight = straightDraws.straight;
    info.fourToStraight = straightDraws.fourToStraight;
    info.straightQuality = straightDraws.quality;
    info.straightHighCount = straightDraws.highCount;
    // Without a draw straightCards keeps its old contents.
    const int leftOut = straightDraws.leftOut < 0 ? groups.first : straightDraws.leftOut;
    for (int j = 0; j < 4; ++j) {
        info.straightCards[j] =
            keep(straightDraws.fourToStraight, j + (j >= leftOut ? 1 : 0), info.straightCards[j]);
    }
}

} // namespace

void analyseHand(const std::array<Card, kHandSize>& cards, HandInfoType& info) {
    analyseInto<false>(cards, info);
}

HandInfoType analyseHand(const std::array<Card, kHandSize>& cards) {
    HandInfoType info;
    analyseInto<true>(cards, info);
    return info;
}

} // namespace vexley
