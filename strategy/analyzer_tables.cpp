/*
 * Works bottom-up from the rules to ready lookup rows. HandRanking asks the rules for the category
 * of each possible rank pattern once, then uses those answers to count the 48 completions of each
 * four-card shape. SubsetTables::build starts from these rows and goes down from four cards to
 * none, summing each size from the finished next larger one. Tables are addressed by colex
 * position, so the order in which loops fill them must match colexIndex and rankPatternIndex. The
 * results keep pointers to the rules, the ranking and the shape list, which must therefore outlive
 * them.
 */
#include "strategy/analyzer_tables.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <memory>
#include <mutex>
#include <thread>

namespace vexley::analyzer {
namespace {

// Sorts a few ranks in place (insertion sort: at most five).
template <std::size_t N> void sortRanks(std::array<int, N>& r) {
    for (std::size_t i = 1; i < N; ++i) {
        for (std::size_t j = i; j > 0 && r[j - 1] > r[j]; --j) {
            std::swap(r[j - 1], r[j]);
        }
    }
}

// Every multiset of `count` ranks in ascending order, by index.
template <std::size_t N> std::vector<std::array<int, N>> rankPatterns() {
    // A pattern's place in this list equals its rankPatternIndex, which lets the constructor use
    // the loop counter as the pattern number. With four ranks the list starts 0000, 0001, 0011,
    // 0111, 1111, 0002.
    std::vector<std::array<int, N>> patterns;
    std::array<int, N> r{};
    // Ascending multisets in colex order: raise the lowest place that can
    // grow, reset the places below it.
    for (;;) {
        patterns.push_back(r);
        std::size_t i = 0;
        while (i + 1 < N && r[i] == r[i + 1]) {
            r[i] = 0;
            ++i;
        }
        // All places are equal here, and the last has reached the top rank: that pattern is
        // already stored and nothing follows it.
        if (i + 1 == N && r[i] == kRankCount - 1) {
            break;
        }
        ++r[i];
    }
    return patterns;
}

std::array<std::uint8_t, kRankCount> rankCounts(const int* ranks, int count) {
    std::array<std::uint8_t, kRankCount> counts{};
    for (int i = 0; i < count; ++i) {
        ++counts[static_cast<std::size_t>(ranks[i])];
    }
    return counts;
}

// Spreads the counts out into ascending ranks, as rankPatternIndex requires: two of rank 0 and
// three of rank 4 become 0, 0, 4, 4, 4. The counts must add up to five; more would write past the
// array.
int fivePatternOf(const std::array<std::uint8_t, kRankCount>& counts) {
    std::array<int, kHandSize> r{};
    int n = 0;
    for (int rank = 0; rank < kRankCount; ++rank) {
        for (int k = 0; k < counts[static_cast<std::size_t>(rank)]; ++k) {
            r[static_cast<std::size_t>(n++)] = rank;
        }
    }
    return rankPatternIndex(r.data(), kHandSize);
}

// Runs work(fromTop, toTop) on parts of the sets of `size` cards, split by
// highest card into parts of about equal size, on up to `threads` threads.
template <typename Work> void splitByTopCard(int size, int threads, const Work& work) {
    const int parts = std::max(1, std::min(threads, 8));
    const std::int64_t sets = binomial(kDeckSize, size);
    std::vector<int> bounds{size - 1};
    for (int part = 1; part < parts; ++part) {
        int top = bounds.back();
        // binomial(top, size) is the number of sets whose highest card is below top. For four
        // cards and four parts the bounds become 3, 38, 44, 49 and 52: C(38, 4) = 73,815 is the
        // first count to reach a quarter of 270,725.
        while (top < kDeckSize && binomial(top, size) < sets * part / parts) {
            ++top;
        }
        bounds.push_back(top);
    }
    bounds.push_back(kDeckSize);
    // The bounds are complete before a worker starts, since a later push_back could move them
    // while they are read. The workers are declared last, so their destructors join before the
    // bounds go away, and the caller finds all parts finished on return.
    std::vector<std::jthread> workers;
    for (int part = 1; part < parts; ++part) {
        workers.emplace_back([&work, &bounds, part] { work(bounds[part], bounds[part + 1]); });
    }
    work(bounds[0], bounds[1]);
}

// Fills the shapes of the four-card sets whose highest card lies in
// [fromTop, toTop).
void fillFourShapes(std::vector<std::uint16_t>& shapes, int fromTop, int toTop) {
    // C(fromTop, 4) sets have a lower highest card, so this part starts right after them. The
    // loops below run in colex order, with the lowest card fastest, so counting up is enough, and
    // parts write to separate ranges without a lock.
    std::size_t index = static_cast<std::size_t>(binomial(fromTop, 4));
    std::array<Card, 4> set{};
    for (set[3] = fromTop; set[3] < toTop; ++set[3]) {
        for (set[2] = 2; set[2] < set[3]; ++set[2]) {
            for (set[1] = 1; set[1] < set[2]; ++set[1]) {
                for (set[0] = 0; set[0] < set[1]; ++set[0]) {
                    shapes[index++] = fourCardShape(set.data());
                }
            }
        }
    }
}

// Fills the rows of the sets of `size` cards (0..3) whose highest card lies
// in [fromTop, toTop) from the rows of the sets with one card more: a
// five-card hand that contains a set of k cards contains 5 - k of those, so
// the sum over the 52 - k added cards counts it 5 - k times.
template <typename RowOf, typename Small>
void sumFromSupersets(const RowOf& big, int size, std::vector<Small>& small, int fromTop,
                      int toTop) {
    const auto& c = detail::kBinomials.c;
    std::array<Card, 4> set{};
    for (int i = 0; i + 1 < size; ++i) {
        set[i] = i;
    }
    // The first set of the part is the lowest cards 0, 1, ... under the top card fromTop, which
    // must be at least size - 1 to keep the set ascending.
    if (size > 0) {
        set[size - 1] = fromTop;
    }
    std::size_t index = static_cast<std::size_t>(colexIndex(set.data(), size));
    const std::uint32_t share = static_cast<std::uint32_t>(5 - size);
    while (size == 0 ? index == 0 : set[size - 1] < toTop) {
        // With card x inserted before set[p], the superset's index is
        // before[p] + C(x, p + 1) + after[p].
        std::array<std::int32_t, 5> before{};
        // Cards from the insertion point on move up one place, hence p + 2 here against p + 1
        // above. Adding 5 to {3, 7, 10} gives before[1] = 3, C(5, 2) = 10 and after[1] = 35 + 210,
        // together 258, the index of {3, 5, 7, 10}.
        std::array<std::int32_t, 5> after{};
        for (int p = 0; p < size; ++p) {
            before[p + 1] = before[p] + c[set[p]][p + 1];
        }
        for (int p = size - 1; p >= 0; --p) {
            after[p] = after[p + 1] + c[set[p]][p + 2];
        }
        std::array<std::uint32_t, 16> sum{};
        int p = 0;
        for (Card x = 0; x < kDeckSize; ++x) {
            // p is the number of set cards below x, and so the place where x is inserted. A card
            // already in the set is stepped over, because it cannot be added twice.
            if (p < size && x == set[p]) {
                ++p;
                continue;
            }
            const auto& row = big(static_cast<std::size_t>(before[p] + c[x][p + 1] + after[p]));
            for (int lane = 0; lane < 16; ++lane) {
                sum[lane] += row[lane];
            }
        }
        Small& target = small[index++];
        for (int lane = 0; lane < 16; ++lane) {
            // The division is exact because each hand was met once for each of its cards outside
            // the set. For three cards, 49 added cards with 48 hands each make 2,352, and half of
            // that is the 1,176 hands that contain the set.
            assert(sum[lane] % share == 0);
            target[lane] = static_cast<typename Small::value_type>(sum[lane] / share);
        }
        if (size == 0) {
            break;
        }
        // Next set in colexicographic order.
        int i = 0;
        // The lowest card that can rise without meeting the next one does so, and those below it
        // start over: {0, 1, 5} becomes {0, 2, 5}, and {3, 4, 5} becomes {0, 1, 6}.
        while (i + 1 < size && set[i] + 1 == set[i + 1]) {
            set[i] = i;
            ++i;
        }
        ++set[i];
    }
}

} // namespace

std::int64_t binomial(int n, int k) {
    assert(n >= 0 && n <= kDeckSize && k >= 0 && k <= 5);
    return detail::kBinomials.c[n][k];
}

std::uint16_t fourCardShape(const Card* four) {
    std::array<int, 4> r{rankOf(four[0]), rankOf(four[1]), rankOf(four[2]), rankOf(four[3])};
    // The rank index needs ascending ranks, whatever order the cards put them in.
    sortRanks(r);
    bool allSuited = true;
    bool othersSuited = true; // the cards other than deuces
    int otherSuit = -1;
    for (int i = 0; i < 4; ++i) {
        const int s = suitOf(four[i]);
        allSuited = allSuited && s == suitOf(four[0]);
        if (rankOf(four[i]) != rank::Two) {
            othersSuited = othersSuited && (otherSuit < 0 || s == otherSuit);
            otherSuit = s;
        }
    }
    const int pattern = rankPatternIndex(r.data(), 4);
    // Four deuces leave othersSuited true, as no other card contradicts it. Four cards of one suit
    // set both bits, so the value 1 alone does not occur. The largest shape is 1819 * 4 + 3 =
    // 7,279.
    return static_cast<std::uint16_t>(pattern * 4 + (allSuited ? 1 : 0) + (othersSuited ? 2 : 0));
}

// The steps build on each other: the suited masks and the shape rows both read fivePatterns_,
// which must be filled first. Only the address of the rules is kept, so they must outlive the
// ranking.
HandRanking::HandRanking(const GameRules& rules)
    : rules_(&rules), fivePatterns_(kFiveRankPatterns), suitedMasks_(1u << kRankCount),
      shapeRows_(kFourCardShapes) {
    const std::vector<std::array<int, 5>> fives = rankPatterns<5>();
    assert(fives.size() == kFiveRankPatterns);
    for (std::size_t i = 0; i < fives.size(); ++i) {
        const auto counts = rankCounts(fives[i].data(), kHandSize);
        const bool five = std::find(counts.begin(), counts.end(), 5) != counts.end();
        if (five) {
            continue; // five cards of one rank do not exist
        }
        fivePatterns_[i][0] = static_cast<std::uint8_t>(rules.categoryOfRanks(counts, false));
        // A suit holds one card of each rank; deuces may be of any suit.
        bool canShareSuit = true;
        for (int r = 0; r < kRankCount; ++r) {
            const bool wild = rules.wildDeuces() && r == rank::Two;
            canShareSuit = canShareSuit && (wild || counts[static_cast<std::size_t>(r)] <= 1);
        }
        // Patterns that cannot be suited keep 0 in their suited entry, which is therefore
        // meaningful only for ranks that can share a suit.
        if (canShareSuit) {
            fivePatterns_[i][1] = static_cast<std::uint8_t>(rules.categoryOfRanks(counts, true));
        }
    }

    // Suited hands by the ranks of their cards other than deuces.
    const unsigned wildBit = rules.wildDeuces() ? 1u << rank::Two : 0u;
    for (unsigned mask = 1; mask < suitedMasks_.size(); ++mask) {
        const int cards = std::popcount(mask);
        const int wild = kHandSize - cards;
        // Without wild deuces exactly five ranks are needed and the deuce is an ordinary one. With
        // them, one to five other ranks are allowed and deuces fill the gap, so a mask with the
        // deuce bit is skipped. Skipped masks keep 0 in both categories.
        if ((mask & wildBit) != 0 || cards > kHandSize || (wildBit == 0 && wild != 0) ||
            wild > kSuitCount) {
            continue;
        }
        std::array<std::uint8_t, kRankCount> counts{};
        for (int r = 0; r < kRankCount; ++r) {
            counts[static_cast<std::size_t>(r)] = (mask >> r) & 1u;
        }
        counts[rank::Two] = static_cast<std::uint8_t>(counts[rank::Two] + wild);
        const int pattern = fivePatternOf(counts);
        suitedMasks_[mask] = {fivePatterns_[static_cast<std::size_t>(pattern)][1],
                              fivePatterns_[static_cast<std::size_t>(pattern)][0]};
    }

    // The completions of four cards: one card of each rank not used up; of
    // those, the ones that keep the four's suit make a suited hand.
    const std::vector<std::array<int, 4>> fours = rankPatterns<4>();
    assert(fours.size() == kFourRankPatterns);
    for (std::size_t i = 0; i < fours.size(); ++i) {
        const auto counts = rankCounts(fours[i].data(), 4);
        const int wildCount = rules.wildDeuces() ? counts[rank::Two] : 0;
        for (const bool fourSuited : {false, true}) {
            std::array<std::uint8_t, 16> row{};
            for (int r = 0; r < kRankCount; ++r) {
                const int available = kSuitCount - counts[static_cast<std::size_t>(r)];
                // With all four cards of the rank in use there is no fifth to draw, and the
                // pattern would be five of a kind, which has no category.
                if (available <= 0) {
                    continue;
                }
                auto five = counts;
                ++five[static_cast<std::size_t>(r)];
                const int pattern = fivePatternOf(five);
                int keep = 0;
                if (fourSuited) {
                    const bool wild = rules.wildDeuces() && r == rank::Two;
                    // A wild deuce fits any suit, and four deuces let any fifth card count as
                    // suited. Otherwise one card per rank has the right suit, unless the four
                    // already hold it. Four suited cards without a deuce thus have 9 suited
                    // completions in a game without wild cards, and 4 + 8 = 12 with wild deuces.
                    keep = wild || wildCount == 4
                               ? available
                               : (counts[static_cast<std::size_t>(r)] == 0 ? 1 : 0);
                }
                const auto& categories = fivePatterns_[static_cast<std::size_t>(pattern)];
                row[categories[1]] = static_cast<std::uint8_t>(row[categories[1]] + keep);
                row[categories[0]] =
                    static_cast<std::uint8_t>(row[categories[0]] + available - keep);
            }
            // The shape bit that counts: all four suited, or with wild deuces
            // all but the deuces.
            const unsigned bit = rules.wildDeuces() ? 2u : 1u;
            // The row is stored under both values of the bit this game ignores, so a lookup by
            // shape need not know whether deuces are wild.
            for (unsigned bits = 0; bits < 4; ++bits) {
                if (((bits & bit) != 0) == fourSuited) {
                    shapeRows_[i * 4 + bits] = row;
                }
            }
        }
    }
}

// Each game has its own flag, so building one does not hold up callers of another. The ranking
// keeps the rules passed by the call that built it; these must stay alive as long as it is used.
// The id must be below kMaxGames.
const HandRanking& HandRanking::of(const GameRules& rules) {
    static std::array<std::once_flag, kMaxGames> built;
    static std::array<std::unique_ptr<const HandRanking>, kMaxGames> rankings;
    const auto id = static_cast<std::size_t>(rules.id);
    std::call_once(built[id],
                   [&rules, id] { rankings[id] = std::make_unique<HandRanking>(rules); });
    return *rankings[id];
}

// Takes the cards in any order. Wild deuces are left out of the suit check but stay in the rank
// pattern, so two deuces and three spades count as suited.
int HandRanking::categoryOf(const std::array<Card, kHandSize>& cards) const {
    std::array<int, kHandSize> r{};
    bool suited = true;
    int suit = -1;
    for (int i = 0; i < kHandSize; ++i) {
        r[static_cast<std::size_t>(i)] = rankOf(cards[static_cast<std::size_t>(i)]);
        if (wildDeuces() && r[static_cast<std::size_t>(i)] == rank::Two) {
            continue;
        }
        const int s = suitOf(cards[static_cast<std::size_t>(i)]);
        suited = suited && (suit < 0 || s == suit);
        suit = s;
    }
    sortRanks(r);
    return categoryOfPattern(rankPatternIndex(r.data(), kHandSize), suited);
}

// The sizes must be built in falling order. Each split returns only when its threads are done, so
// the next size reads finished rows. The ranking is kept by address and must outlive the tables.
SubsetTables SubsetTables::build(const HandRanking& ranking, int threads) {
    SubsetTables tables;
    tables.ranking_ = &ranking;
    tables.fourShapes_.resize(static_cast<std::size_t>(binomial(kDeckSize, 4)));
    tables.three_.resize(static_cast<std::size_t>(binomial(kDeckSize, 3)));
    tables.two_.resize(static_cast<std::size_t>(binomial(kDeckSize, 2)));

    // Every row depends only on the rows of the sets with one card more, so
    // the larger sizes are split by highest card over the threads.
    splitByTopCard(4, threads, [&tables](int fromTop, int toTop) {
        fillFourShapes(tables.fourShapes_, fromTop, toTop);
    });
    const auto fourRow = [&tables, &ranking ](std::size_t i) -> const auto& {
        return ranking.shapeRow(tables.fourShapes_[i]);
    };
    splitByTopCard(3, threads, [&](int fromTop, int toTop) {
        sumFromSupersets(fourRow, 3, tables.three_, fromTop, toTop);
    });
    const auto rowOf = [](const auto& rows) {
        return [&rows](std::size_t i) -> const auto& {
            return rows[i];
        };
    };
    // The start card is the lowest possible highest card, 1 for pairs and 0 for single cards. With
    // only 1,326 pairs these steps run on the calling thread.
    sumFromSupersets(rowOf(tables.three_), 2, tables.two_, 1, kDeckSize);
    std::vector<SmallRow> one(kDeckSize, SmallRow{});
    sumFromSupersets(rowOf(tables.two_), 1, one, 0, kDeckSize);
    std::vector<SmallRow> none(1, SmallRow{});
    sumFromSupersets(rowOf(one), 0, none, 0, kDeckSize);
    std::copy(one.begin(), one.end(), tables.one_.begin());
    tables.none_ = none[0];
    return tables;
}

// Adds to what out already holds, so the caller clears it first. For a hold, the union with each
// set of discards goes in with sign 1 for an even number of discards and -1 for an odd one. The
// last union is the whole deal, which has no row here: the caller must account for that single
// hand itself.
void SubsetTables::addCounts(unsigned mask, const SubsetIndices& indices, std::int32_t sign,
                             std::int32_t* out) const {
    const auto add = [out, sign](const auto& row) {
        for (int c = 0; c < kCategories; ++c) {
            out[c] += sign * static_cast<std::int32_t>(row[c]);
        }
    };
    const auto i = static_cast<std::size_t>(indices[mask]);
    switch (kSubsetSize[mask]) {
    case 0:
        add(none_);
        break;
    case 1:
        add(one_[i]);
        break;
    case 2:
        add(two_[i]);
        break;
    case 3:
        add(three_[i]);
        break;
    default:
        assert(kSubsetSize[mask] == 4);
        add(ranking_->shapeRow(fourShapes_[i]));
        break;
    }
}

// Overwrites the rows instead of adding to them, and copies all 16 lanes, so unused lanes come out
// as 0.
void SubsetTables::countsForSubsets(const SubsetIndices& indices, SubsetRows& rows) const {
    const auto load = [](const auto& from, std::array<std::int32_t, 16>& to) {
        for (int c = 0; c < 16; ++c) {
            to[c] = static_cast<std::int32_t>(from[c]);
        }
    };
    load(none_, rows[0]);
    for (unsigned mask = 1; mask + 1 < 32; ++mask) {
        const auto i = static_cast<std::size_t>(indices[mask]);
        switch (kSubsetSize[mask]) {
        case 1:
            load(one_[i], rows[mask]);
            break;
        case 2:
            load(two_[i], rows[mask]);
            break;
        case 3:
            load(three_[i], rows[mask]);
            break;
        default:
            load(ranking_->shapeRow(fourShapes_[i]), rows[mask]);
            break;
        }
    }
}

namespace {

// Credits of 0, 1 and 2 with counts of 30, 12 and 6 give 24. Because this is a plain weighted sum,
// adding and subtracting reduced values gives the same result as reducing the combined counts.
template <typename Row>
std::int64_t reduceRow(const Row& row, const std::array<std::int64_t, kCategories>& credits) {
    std::int64_t value = 0;
    for (int c = 0; c < kCategories; ++c) {
        value += credits[c] * row[c];
    }
    return value;
}

template <typename Row>
std::vector<std::int64_t> reduceRows(const std::vector<Row>& rows,
                                     const std::array<std::int64_t, kCategories>& credits) {
    std::vector<std::int64_t> values(rows.size());
    for (std::size_t i = 0; i < rows.size(); ++i) {
        values[i] = reduceRow(rows[i], credits);
    }
    return values;
}

} // namespace

SubsetTables::Values
SubsetTables::values(const std::array<std::int64_t, kCategories>& credits) const {
    Values values;
    // Values points into this object, so the tables must neither be destroyed nor moved while it
    // is in use. Only the 7,280 shapes are reduced, not the 270,725 sets of four cards.
    values.fourShapes_ = &fourShapes_;
    values.shapes_.resize(kFourCardShapes);
    for (int shape = 0; shape < kFourCardShapes; ++shape) {
        values.shapes_[static_cast<std::size_t>(shape)] =
            reduceRow(ranking_->shapeRow(shape), credits);
    }
    values.three_ = reduceRows(three_, credits);
    values.two_ = reduceRows(two_, credits);
    for (int card = 0; card < kDeckSize; ++card) {
        values.one_[card] = reduceRow(one_[card], credits);
    }
    values.none_ = reduceRow(none_, credits);
    return values;
}

// Entry 31, the whole deal, is left as the caller set it.
void SubsetTables::Values::valuesForSubsets(const SubsetIndices& indices,
                                            std::array<std::int64_t, 32>& values) const {
    values[0] = none_;
    for (unsigned mask = 1; mask + 1 < 32; ++mask) {
        const auto i = static_cast<std::size_t>(indices[mask]);
        switch (kSubsetSize[mask]) {
        case 1:
            values[mask] = one_[i];
            break;
        case 2:
            values[mask] = two_[i];
            break;
        case 3:
            values[mask] = three_[i];
            break;
        default:
            // Two steps: the set's index gives its shape, and the shape gives the value.
            values[mask] = shapes_[(*fourShapes_)[i]];
            break;
        }
    }
}

} // namespace vexley::analyzer
