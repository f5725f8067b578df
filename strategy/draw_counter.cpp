#include "strategy/draw_counter.h"

#include <bit>

namespace vexley::analyzer {
namespace {

constexpr unsigned kAllRanks = (1u << kRankCount) - 1;

// The ten runs of five ranks, A-2-3-4-5 first, 10-J-Q-K-A last.
constexpr std::array<unsigned, 10> kStraightRuns = [] {
    std::array<unsigned, 10> runs{};
    for (int low = 0; low < 9; ++low) {
        runs[low] = 0x1Fu << low;
    }
    runs[9] = (1u << rank::Ace) | (0xFu << rank::Ten);
    return runs;
}();
constexpr unsigned kRoyalRun = kStraightRuns[9];

// The rank groups made so far: cards drawn, pairs (and how many of them are
// Jacks or better), three and four of a kind.
struct GroupState {
    static constexpr int kCount = 6 * 3 * 3 * 2 * 2;

    static int index(int drawn, int pairs, int highPairs, int trips, int quads) {
        return (((drawn * 3 + pairs) * 3 + highPairs) * 2 + trips) * 2 + quads;
    }
};

// Ways to draw so many cards of each rank, by the groups they make with the
// held cards. Hands with five different ranks are left in one bucket for the
// caller to split into straights, flushes and the rest.
struct RankGroupCounts {
    std::int64_t fourOfAKind = 0;
    std::int64_t fullHouse = 0;
    std::int64_t threeOfAKind = 0;
    std::int64_t twoPair = 0;
    std::int64_t highPair = 0;
    std::int64_t lowPair = 0;
    std::int64_t allDifferent = 0;
};

RankGroupCounts countRankGroups(const std::array<int, kRankCount>& held,
                                const std::array<int, kRankCount>& available, int toDraw) {
    std::array<std::int64_t, GroupState::kCount> ways{};
    std::array<std::int64_t, GroupState::kCount> next{};
    ways[GroupState::index(0, 0, 0, 0, 0)] = 1;
    for (int r = 0; r < kRankCount; ++r) {
        next.fill(0);
        const bool high = isHighRank(r);
        for (int drawn = 0; drawn <= toDraw; ++drawn) {
            for (int pairs = 0; pairs < 3; ++pairs) {
                for (int highPairs = 0; highPairs <= pairs; ++highPairs) {
                    for (int trips = 0; trips < 2; ++trips) {
                        for (int quads = 0; quads < 2; ++quads) {
                            const std::int64_t w =
                                ways[GroupState::index(drawn, pairs, highPairs, trips, quads)];
                            if (w == 0) {
                                continue;
                            }
                            const int most = std::min(available[r], toDraw - drawn);
                            for (int take = 0; take <= most; ++take) {
                                const int group = held[r] + take;
                                int p = pairs;
                                int hp = highPairs;
                                int t = trips;
                                int q = quads;
                                if (group == 2) {
                                    ++p;
                                    hp += high ? 1 : 0;
                                } else if (group == 3) {
                                    ++t;
                                } else if (group == 4) {
                                    ++q;
                                }
                                next[GroupState::index(drawn + take, p, hp, t, q)] +=
                                    w * binomial(available[r], take);
                            }
                        }
                    }
                }
            }
        }
        ways = next;
    }

    RankGroupCounts groups;
    for (int pairs = 0; pairs < 3; ++pairs) {
        for (int highPairs = 0; highPairs <= pairs; ++highPairs) {
            for (int trips = 0; trips < 2; ++trips) {
                for (int quads = 0; quads < 2; ++quads) {
                    const std::int64_t w =
                        ways[GroupState::index(toDraw, pairs, highPairs, trips, quads)];
                    if (quads == 1) {
                        groups.fourOfAKind += w;
                    } else if (trips == 1) {
                        (pairs == 1 ? groups.fullHouse : groups.threeOfAKind) += w;
                    } else if (pairs == 2) {
                        groups.twoPair += w;
                    } else if (pairs == 1) {
                        (highPairs == 1 ? groups.highPair : groups.lowPair) += w;
                    } else {
                        groups.allDifferent += w;
                    }
                }
            }
        }
    }
    return groups;
}

} // namespace

CategoryCounts countDraws(const std::array<Card, kHandSize>& dealt, unsigned holdMask) {
    std::array<int, kRankCount> held{};
    std::array<int, kRankCount> available{};
    available.fill(kSuitCount);
    std::array<unsigned, kSuitCount> unseenBySuit{kAllRanks, kAllRanks, kAllRanks, kAllRanks};
    unsigned heldRanks = 0;
    int heldCount = 0;
    bool heldDifferentRanks = true;
    int heldSuit = -1;
    bool heldOneSuit = true;
    for (int i = 0; i < kHandSize; ++i) {
        const int r = rankOf(dealt[i]);
        const int s = suitOf(dealt[i]);
        --available[r];
        unseenBySuit[s] &= ~(1u << r);
        if (((holdMask >> i) & 1u) == 0) {
            continue;
        }
        ++held[r];
        heldDifferentRanks = heldDifferentRanks && ((heldRanks >> r) & 1u) == 0;
        heldRanks |= 1u << r;
        ++heldCount;
        heldOneSuit = heldOneSuit && (heldSuit < 0 || heldSuit == s);
        heldSuit = s;
    }
    const int toDraw = kHandSize - heldCount;

    const RankGroupCounts groups = countRankGroups(held, available, toDraw);

    // Five different ranks in a run, any suits: one card of each missing rank.
    std::int64_t straights = 0;
    if (heldDifferentRanks) {
        for (const unsigned run : kStraightRuns) {
            if ((heldRanks & ~run) != 0) {
                continue;
            }
            std::int64_t ways = 1;
            for (int r = 0; r < kRankCount; ++r) {
                if (((run & ~heldRanks) >> r) & 1u) {
                    ways *= available[r];
                }
            }
            straights += ways;
        }
    }

    // Five cards of one suit: the suit of the held cards, or any suit when
    // nothing is held.
    std::int64_t suited = 0;
    std::int64_t suitedRuns = 0;
    std::int64_t royals = 0;
    if (heldOneSuit) {
        for (int s = 0; s < kSuitCount; ++s) {
            if (heldSuit >= 0 && s != heldSuit) {
                continue;
            }
            suited += binomial(std::popcount(unseenBySuit[s]), toDraw);
            for (const unsigned run : kStraightRuns) {
                if ((heldRanks & ~run) == 0 && ((run & ~heldRanks) & ~unseenBySuit[s]) == 0) {
                    ++suitedRuns;
                    royals += run == kRoyalRun ? 1 : 0;
                }
            }
        }
    }

    CategoryCounts counts{};
    counts[category::RoyalFlush] = royals;
    counts[category::StraightFlush] = suitedRuns - royals;
    counts[category::FourOfAKind] = groups.fourOfAKind;
    counts[category::FullHouse] = groups.fullHouse;
    counts[category::Flush] = suited - suitedRuns;
    counts[category::Straight] = straights - suitedRuns;
    counts[category::ThreeOfAKind] = groups.threeOfAKind;
    counts[category::TwoPair] = groups.twoPair;
    counts[category::JacksOrBetter] = groups.highPair;
    counts[category::NoWin] =
        groups.lowPair + groups.allDifferent - straights - counts[category::Flush];
    return counts;
}

} // namespace vexley::analyzer
