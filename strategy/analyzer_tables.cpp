#include "strategy/analyzer_tables.h"

#include <algorithm>
#include <bit>
#include <cassert>
#include <thread>

namespace vexley::analyzer {
namespace {

// Ten, Jack, Queen, King and Ace.
constexpr unsigned kRoyalRanks = (1u << rank::Ace) | (1u << rank::Ten) | (1u << rank::Jack) |
                                 (1u << rank::Queen) | (1u << rank::King);

// Five different ranks in a row; the Ace counts low (A-2-3-4-5) and high
// (10-J-Q-K-A), nothing wraps past it.
constexpr bool isStraight(unsigned rankMask) {
    // Lowest-bit isolation: x & -x keeps only the lowest set bit.
    const unsigned lowest = rankMask & (0u - rankMask);
    return rankMask == lowest * 0x1Fu || rankMask == kRoyalRanks;
}

// Category of five different suited ranks: royal, straight flush or flush.
int flushCategory(unsigned rankMask) {
    if (rankMask == kRoyalRanks) {
        return category::RoyalFlush;
    }
    return isStraight(rankMask) ? category::StraightFlush : category::Flush;
}

int pairCategory(int pairRank) {
    return isHighRank(pairRank) ? category::JacksOrBetter : category::NoWin;
}

// For a set of four different ranks: how many other ranks would complete a
// straight with them, and whether one of those completes 10-J-Q-K-A.
struct StraightCompletions {
    std::uint8_t ranks = 0;
    bool royal = false;
};
constexpr std::array<StraightCompletions, 1u << kRankCount> kStraightCompletions = [] {
    std::array<StraightCompletions, 1u << kRankCount> table{};
    for (unsigned mask = 0; mask < table.size(); ++mask) {
        for (int r = 0; r < kRankCount; ++r) {
            const unsigned five = mask | (1u << r);
            if (five != mask && isStraight(five)) {
                ++table[mask].ranks;
                table[mask].royal = table[mask].royal || five == kRoyalRanks;
            }
        }
    }
    return table;
}();

// The 48 hands that complete four cards fall into categories that depend
// only on the shape of the four: every card of a rank gives the same category,
// except the one card that completes a four-card flush. Four different ranks
// are told apart by how many are Jacks or better (0..4), how many ranks would
// make a straight (0..2), whether one of those makes 10-J-Q-K-A and whether
// the four share a suit; the other shapes are a low pair, a high pair, two
// pair, three of a kind and four of a kind.
constexpr int fourDifferentShape(int high, int straightRanks, bool royal, bool oneSuit) {
    return ((high * 3 + straightRanks) * 2 + (royal ? 1 : 0)) * 2 + (oneSuit ? 1 : 0);
}
constexpr int kLowPairShape = fourDifferentShape(4, 2, true, true) + 1;
constexpr int kHighPairShape = kLowPairShape + 1;
constexpr int kTwoPairShape = kLowPairShape + 2;
constexpr int kThreeOfAKindShape = kLowPairShape + 3;
constexpr int kFourOfAKindShape = kLowPairShape + 4;
static_assert(kFourOfAKindShape + 1 == kFourCardShapes);

// The completions of each shape by category.
constexpr std::array<std::array<std::uint8_t, 16>, kFourCardShapes> kShapeRows = [] {
    std::array<std::array<std::uint8_t, 16>, kFourCardShapes> rows{};
    for (int high = 0; high <= 4; ++high) {
        for (int g = 0; g <= 2; ++g) {
            for (const bool royal : {false, true}) {
                for (const bool oneSuit : {false, true}) {
                    if (royal && g == 0) {
                        continue; // no such four cards
                    }
                    // A pair with any of the 12 other cards of their ranks,
                    // else a straight or nothing; with four cards of one suit,
                    // one card of each of the 9 other ranks makes a flush of
                    // some kind.
                    auto& row = rows[fourDifferentShape(high, g, royal, oneSuit)];
                    int straights = 4 * g;
                    int nothing = 3 * (4 - high) + 4 * (9 - g);
                    if (oneSuit) {
                        straights -= g;
                        nothing -= 9 - g;
                        row[category::RoyalFlush] = royal ? 1 : 0;
                        row[category::StraightFlush] =
                            static_cast<std::uint8_t>(g - (royal ? 1 : 0));
                        row[category::Flush] = static_cast<std::uint8_t>(9 - g);
                    }
                    row[category::JacksOrBetter] = static_cast<std::uint8_t>(3 * high);
                    row[category::Straight] = static_cast<std::uint8_t>(straights);
                    row[category::NoWin] = static_cast<std::uint8_t>(nothing);
                }
            }
        }
    }
    // One pair: trips with its 2 other cards, two pair with the 6 cards of the
    // odd ranks, the pair alone with the 40 others.
    for (const int shape : {kLowPairShape, kHighPairShape}) {
        rows[shape][category::ThreeOfAKind] = 2;
        rows[shape][category::TwoPair] = 6;
        rows[shape][shape == kHighPairShape ? category::JacksOrBetter : category::NoWin] = 40;
    }
    rows[kTwoPairShape][category::FullHouse] = 4;
    rows[kTwoPairShape][category::TwoPair] = 44;
    rows[kThreeOfAKindShape][category::FourOfAKind] = 1;
    rows[kThreeOfAKindShape][category::FullHouse] = 3;
    rows[kThreeOfAKindShape][category::ThreeOfAKind] = 44;
    rows[kFourOfAKindShape][category::FourOfAKind] = 48;
    return rows;
}();

std::uint8_t shapeOf(const Card* four) {
    std::array<int, 4> r{rankOf(four[0]), rankOf(four[1]), rankOf(four[2]), rankOf(four[3])};
    std::sort(r.begin(), r.end());
    const bool same01 = r[0] == r[1];
    const bool same12 = r[1] == r[2];
    const bool same23 = r[2] == r[3];
    int shape = 0;
    switch (int{same01} + int{same12} + int{same23}) {
    case 0: {
        const unsigned mask = (1u << r[0]) | (1u << r[1]) | (1u << r[2]) | (1u << r[3]);
        int high = 0;
        for (const int rank : r) {
            high += isHighRank(rank) ? 1 : 0;
        }
        const bool oneSuit = suitOf(four[0]) == suitOf(four[1]) &&
                             suitOf(four[0]) == suitOf(four[2]) &&
                             suitOf(four[0]) == suitOf(four[3]);
        const StraightCompletions straights = kStraightCompletions[mask];
        shape = fourDifferentShape(high, straights.ranks, straights.royal, oneSuit);
        break;
    }
    case 1:
        shape = isHighRank(same01 ? r[0] : same12 ? r[1] : r[2]) ? kHighPairShape : kLowPairShape;
        break;
    case 2:
        shape = same12 ? kThreeOfAKindShape : kTwoPairShape;
        break;
    default:
        shape = kFourOfAKindShape;
        break;
    }
    return static_cast<std::uint8_t>(shape);
}

// Runs work(fromTop, toTop) on parts of the sets of `size` cards, split by
// highest card into parts of about equal size, on up to `threads` threads.
template <typename Work> void splitByTopCard(int size, int threads, const Work& work) {
    const int parts = std::max(1, std::min(threads, 8));
    const std::int64_t sets = binomial(kDeckSize, size);
    std::vector<int> bounds{size - 1};
    for (int part = 1; part < parts; ++part) {
        int top = bounds.back();
        while (top < kDeckSize && binomial(top, size) < sets * part / parts) {
            ++top;
        }
        bounds.push_back(top);
    }
    bounds.push_back(kDeckSize);
    std::vector<std::jthread> workers;
    for (int part = 1; part < parts; ++part) {
        workers.emplace_back([&work, &bounds, part] { work(bounds[part], bounds[part + 1]); });
    }
    work(bounds[0], bounds[1]);
}

// Fills the shapes of the four-card sets whose highest card lies in
// [fromTop, toTop).
void fillFourShapes(std::vector<std::uint8_t>& shapes, int fromTop, int toTop) {
    std::size_t index = static_cast<std::size_t>(binomial(fromTop, 4));
    std::array<Card, 4> set{};
    for (set[3] = fromTop; set[3] < toTop; ++set[3]) {
        for (set[2] = 2; set[2] < set[3]; ++set[2]) {
            for (set[1] = 1; set[1] < set[2]; ++set[1]) {
                for (set[0] = 0; set[0] < set[1]; ++set[0]) {
                    shapes[index++] = shapeOf(set.data());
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
    if (size > 0) {
        set[size - 1] = fromTop;
    }
    std::size_t index = static_cast<std::size_t>(colexIndex(set.data(), size));
    const std::uint32_t share = static_cast<std::uint32_t>(5 - size);
    while (size == 0 ? index == 0 : set[size - 1] < toTop) {
        // With card x inserted before set[p], the superset's index is
        // before[p] + C(x, p + 1) + after[p].
        std::array<std::int32_t, 5> before{};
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
            assert(sum[lane] % share == 0);
            target[lane] = static_cast<typename Small::value_type>(sum[lane] / share);
        }
        if (size == 0) {
            break;
        }
        // Next set in colexicographic order.
        int i = 0;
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

int categoryOfFive(const std::array<Card, kHandSize>& cards) {
    std::array<std::uint8_t, kRankCount> rankCount{};
    unsigned rankMask = 0;
    int distinct = 0;
    bool oneSuit = true;
    for (const Card card : cards) {
        distinct += rankCount[rankOf(card)]++ == 0 ? 1 : 0;
        rankMask |= 1u << rankOf(card);
        oneSuit = oneSuit && suitOf(card) == suitOf(cards[0]);
    }
    switch (distinct) {
    case 5:
        if (oneSuit) {
            return flushCategory(rankMask);
        }
        return isStraight(rankMask) ? category::Straight : category::NoWin;
    case 4:
        for (int r = 0; r < kRankCount; ++r) {
            if (rankCount[r] == 2) {
                return pairCategory(r);
            }
        }
        return category::NoWin; // not reached
    case 3:
        for (const std::uint8_t count : rankCount) {
            if (count == 3) {
                return category::ThreeOfAKind;
            }
        }
        return category::TwoPair;
    default:
        for (const std::uint8_t count : rankCount) {
            if (count == 4) {
                return category::FourOfAKind;
            }
        }
        return category::FullHouse;
    }
}

SubsetTables SubsetTables::build(int threads) {
    SubsetTables tables;
    tables.fourShapes_.resize(static_cast<std::size_t>(binomial(kDeckSize, 4)));
    tables.three_.resize(static_cast<std::size_t>(binomial(kDeckSize, 3)));
    tables.two_.resize(static_cast<std::size_t>(binomial(kDeckSize, 2)));

    // Every row depends only on the rows of the sets with one card more, so
    // the larger sizes are split by highest card over the threads.
    splitByTopCard(4, threads, [&tables](int fromTop, int toTop) {
        fillFourShapes(tables.fourShapes_, fromTop, toTop);
    });
    const auto fourRow = [&tables](std::size_t i) -> const auto& {
        return kShapeRows[tables.fourShapes_[i]];
    };
    splitByTopCard(3, threads, [&](int fromTop, int toTop) {
        sumFromSupersets(fourRow, 3, tables.three_, fromTop, toTop);
    });
    const auto rowOf = [](const auto& rows) {
        return [&rows](std::size_t i) -> const auto& {
            return rows[i];
        };
    };
    sumFromSupersets(rowOf(tables.three_), 2, tables.two_, 1, kDeckSize);
    std::vector<SmallRow> one(kDeckSize, SmallRow{});
    sumFromSupersets(rowOf(tables.two_), 1, one, 0, kDeckSize);
    std::vector<SmallRow> none(1, SmallRow{});
    sumFromSupersets(rowOf(one), 0, none, 0, kDeckSize);
    std::copy(one.begin(), one.end(), tables.one_.begin());
    tables.none_ = none[0];
    return tables;
}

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
        add(kShapeRows[fourShapes_[i]]);
        break;
    }
}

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
            load(kShapeRows[fourShapes_[i]], rows[mask]);
            break;
        }
    }
}

namespace {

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
    values.fourShapes_ = &fourShapes_;
    for (int shape = 0; shape < kFourCardShapes; ++shape) {
        values.shapes_[shape] = reduceRow(kShapeRows[shape], credits);
    }
    values.three_ = reduceRows(three_, credits);
    values.two_ = reduceRows(two_, credits);
    for (int card = 0; card < kDeckSize; ++card) {
        values.one_[card] = reduceRow(one_[card], credits);
    }
    values.none_ = reduceRow(none_, credits);
    return values;
}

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
            values[mask] = shapes_[(*fourShapes_)[i]];
            break;
        }
    }
}

} // namespace vexley::analyzer
