#include "strategy/draw_counter.h"

#include <algorithm>
#include <bit>

namespace vexley::analyzer {
namespace {

// What n cards of rank r add to the pattern index of a hand whose sorted
// ranks so far fill `placed` places: the sum of C(r + p, p + 1) over the
// places p they take (see rankPatternIndex).
constexpr auto kPatternSteps = [] {
    std::array<std::array<std::array<std::int32_t, kHandSize + 1>, kHandSize + 1>, kRankCount>
        steps{};
    for (int r = 0; r < kRankCount; ++r) {
        for (int placed = 0; placed <= kHandSize; ++placed) {
            for (int n = 1; placed + n <= kHandSize; ++n) {
                const int p = placed + n - 1;
                steps[r][placed][n] = steps[r][placed][n - 1] + detail::kBinomials.c[r + p][p + 1];
            }
        }
    }
    return steps;
}();

// A running count over the thirteen ranks of the ways to draw so many cards
// of each rank; every complete hand adds its ways to the category of its
// ranks, taken as not all of one suit.
class RankWalk {
  public:
    RankWalk(const HandRanking& ranking, const std::array<int, kRankCount>& held,
             const std::array<int, kRankCount>& available, CategoryCounts& counts)
        : ranking_(ranking), held_(held), available_(available), counts_(counts) {}

    void walk(int r, int left, int placed, std::int32_t index, std::int64_t ways) {
        if (r == kRankCount) {
            if (left == 0) {
                counts_[static_cast<std::size_t>(ranking_.categoryOfPattern(index, false))] += ways;
            }
            return;
        }
        const int held = held_[static_cast<std::size_t>(r)];
        const int available = available_[static_cast<std::size_t>(r)];
        const int most = std::min(available, left);
        for (int take = 0; take <= most; ++take) {
            const int n = held + take;
            walk(r + 1, left - take, placed + n, index + kPatternSteps[r][placed][n],
                 ways * detail::kBinomials.c[available][take]);
        }
    }

  private:
    const HandRanking& ranking_;
    const std::array<int, kRankCount>& held_;
    const std::array<int, kRankCount>& available_;
    CategoryCounts& counts_;
};

// Calls visit(mask) for every set of `count` bits of `from`, each added to
// `base`.
template <typename Visit>
void forEachSubset(unsigned from, int count, unsigned base, Visit& visit) {
    if (count == 0) {
        visit(base);
        return;
    }
    while (std::popcount(from) >= count) {
        const unsigned lowest = from & (0u - from);
        from ^= lowest;
        forEachSubset(from, count - 1, base | lowest, visit);
    }
}

} // namespace

namespace {

// The hands that hold the cards of `seen` whose bit is set in `holdMask` and
// draw the rest from the cards not seen.
CategoryCounts countFrom(const HandRanking& ranking, const Card* seen, int seenCount,
                         unsigned holdMask) {
    const bool wildDeuces = ranking.wildDeuces();
    const unsigned wildBit = wildDeuces ? 1u << rank::Two : 0u;
    std::array<int, kRankCount> held{};
    std::array<int, kRankCount> available{};
    available.fill(kSuitCount);
    constexpr unsigned kAllRanks = (1u << kRankCount) - 1;
    std::array<unsigned, kSuitCount> unseenBySuit{kAllRanks, kAllRanks, kAllRanks, kAllRanks};
    int heldCount = 0;
    unsigned heldRanks = 0; // of the held cards other than deuces
    int heldSuit = -1;
    bool heldOneSuit = true;
    for (int i = 0; i < seenCount; ++i) {
        const int r = rankOf(seen[i]);
        const int s = suitOf(seen[i]);
        --available[static_cast<std::size_t>(r)];
        unseenBySuit[static_cast<std::size_t>(s)] &= ~(1u << r);
        if (((holdMask >> i) & 1u) == 0) {
            continue;
        }
        ++held[static_cast<std::size_t>(r)];
        ++heldCount;
        if ((1u << r) & wildBit) {
            continue;
        }
        heldOneSuit =
            heldOneSuit && (heldSuit < 0 || heldSuit == s) && ((heldRanks >> r) & 1u) == 0;
        heldRanks |= 1u << r;
        heldSuit = s;
    }
    const int toDraw = kHandSize - heldCount;
    if (toDraw == 0) {
        CategoryCounts counts{};
        std::array<Card, kHandSize> five{};
        std::copy(seen, seen + kHandSize, five.begin());
        counts[static_cast<std::size_t>(ranking.categoryOf(five))] = 1;
        return counts;
    }

    CategoryCounts counts{};
    RankWalk(ranking, held, available, counts).walk(0, toDraw, 0, 0, 1);

    // Hands whose cards (but the deuces) share a suit: the suit of the held
    // cards, or any suit when none is held. Deuces come from any suit.
    if (!heldOneSuit) {
        return counts;
    }
    const int deuces = wildDeuces ? available[rank::Two] : 0;
    for (int s = 0; s < kSuitCount; ++s) {
        if (heldSuit >= 0 && s != heldSuit) {
            continue;
        }
        const unsigned unseen = unseenBySuit[static_cast<std::size_t>(s)] & ~wildBit;
        for (int d = 0; d <= std::min(deuces, toDraw); ++d) {
            const std::int64_t ways = detail::kBinomials.c[deuces][d];
            auto move = [&](unsigned ranks) {
                const HandRanking::SuitedCategories categories = ranking.suitedByRanks(ranks);
                counts[categories.suited] += ways;
                counts[categories.plain] -= ways;
            };
            forEachSubset(unseen, toDraw - d, heldRanks, move);
        }
    }
    return counts;
}

} // namespace

CategoryCounts countDraws(const HandRanking& ranking, const std::array<Card, kHandSize>& dealt,
                          unsigned holdMask) {
    return countFrom(ranking, dealt.data(), kHandSize, holdMask);
}

CategoryCounts countCompletions(const HandRanking& ranking, const Card* cards, int count) {
    return countFrom(ranking, cards, count, (1u << count) - 1);
}

} // namespace vexley::analyzer
