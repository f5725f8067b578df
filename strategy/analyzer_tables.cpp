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

// Counts, for four cards, the category of each of the 48 hands that complete
// them, from the shape of their ranks: every card of a rank gives the same
// category, except the one card that completes a four-card flush.
void countCompletions(const Card* four, std::array<std::uint8_t, 16>& row) {
    std::array<int, 4> r{rankOf(four[0]), rankOf(four[1]), rankOf(four[2]), rankOf(four[3])};
    std::sort(r.begin(), r.end());
    const bool same01 = r[0] == r[1];
    const bool same12 = r[1] == r[2];
    const bool same23 = r[2] == r[3];
    const int matches = int{same01} + int{same12} + int{same23};

    std::array<int, kCategories> counts{};
    if (matches == 0) {
        // Four different ranks: a pair with any of their 12 other cards, else
        // a straight or nothing; with four cards of one suit, one card of each
        // of the 9 other ranks makes it a flush of some kind.
        const unsigned mask = (1u << r[0]) | (1u << r[1]) | (1u << r[2]) | (1u << r[3]);
        int high = 0;
        for (const int rank : r) {
            high += isHighRank(rank) ? 1 : 0;
        }
        const StraightCompletions straights = kStraightCompletions[mask];
        const int g = straights.ranks;
        counts[category::JacksOrBetter] = 3 * high;
        counts[category::NoWin] = 3 * (4 - high) + 4 * (9 - g);
        counts[category::Straight] = 4 * g;
        const bool oneSuit = suitOf(four[0]) == suitOf(four[1]) &&
                             suitOf(four[0]) == suitOf(four[2]) &&
                             suitOf(four[0]) == suitOf(four[3]);
        if (oneSuit) {
            counts[category::Straight] -= g;
            counts[category::RoyalFlush] = straights.royal ? 1 : 0;
            counts[category::StraightFlush] = g - counts[category::RoyalFlush];
            counts[category::Flush] = 9 - g;
            counts[category::NoWin] -= 9 - g;
        }
    } else if (matches == 1) {
        // One pair: trips with its 2 other cards, two pair with the 6 cards of
        // the odd ranks, the pair alone with the 40 others.
        const int pairRank = same01 ? r[0] : same12 ? r[1] : r[2];
        counts[category::ThreeOfAKind] = 2;
        counts[category::TwoPair] = 6;
        counts[pairCategory(pairRank)] += 40;
    } else if (matches == 2 && !same12) {
        // Two pair: a full house with the 4 cards of their ranks.
        counts[category::FullHouse] = 4;
        counts[category::TwoPair] = 44;
    } else if (matches == 2) {
        // Three of a kind and an odd card.
        counts[category::FourOfAKind] = 1;
        counts[category::FullHouse] = 3;
        counts[category::ThreeOfAKind] = 44;
    } else {
        counts[category::FourOfAKind] = 48;
    }
    for (int c = 0; c < kCategories; ++c) {
        row[c] = static_cast<std::uint8_t>(counts[c]);
    }
}

// Fills the four-card rows whose highest card lies in [fromTop, toTop).
template <typename Row> void fillFourRows(std::vector<Row>& rows, int fromTop, int toTop) {
    std::size_t index = static_cast<std::size_t>(binomial(fromTop, 4));
    std::array<Card, 4> set{};
    for (set[3] = fromTop; set[3] < toTop; ++set[3]) {
        for (set[2] = 2; set[2] < set[3]; ++set[2]) {
            for (set[1] = 1; set[1] < set[2]; ++set[1]) {
                for (set[0] = 0; set[0] < set[1]; ++set[0]) {
                    countCompletions(set.data(), rows[index++]);
                }
            }
        }
    }
}

// Adds every row of the larger sets into the rows of its subsets with one
// card fewer, then divides: a five-card hand that contains a set of k cards
// contains 5 - k of its supersets with one card more.
template <typename Big, typename Small>
void sumIntoSubsets(const std::vector<Big>& big, int bigSize, std::vector<Small>& small) {
    std::array<Card, 4> set{};
    for (int i = 0; i < bigSize; ++i) {
        set[i] = i;
    }
    for (const Big& row : big) {
        for (int drop = 0; drop < bigSize; ++drop) {
            std::array<Card, 4> subset{};
            int n = 0;
            for (int i = 0; i < bigSize; ++i) {
                if (i != drop) {
                    subset[n++] = set[i];
                }
            }
            auto& target = small[static_cast<std::size_t>(colexIndex(subset.data(), n))];
            for (int c = 0; c < kCategories; ++c) {
                target[c] = static_cast<typename Small::value_type>(target[c] + row[c]);
            }
        }
        // Next set in colexicographic order.
        int i = 0;
        while (i + 1 < bigSize && set[i] + 1 == set[i + 1]) {
            set[i] = i;
            ++i;
        }
        ++set[i];
    }
    const int share = 5 - (bigSize - 1);
    for (Small& row : small) {
        for (int c = 0; c < kCategories; ++c) {
            assert(row[c] % share == 0);
            row[c] = static_cast<typename Small::value_type>(row[c] / share);
        }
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
    tables.four_.resize(static_cast<std::size_t>(binomial(kDeckSize, 4)));
    tables.three_.assign(static_cast<std::size_t>(binomial(kDeckSize, 3)), ThreeRow{});
    tables.two_.assign(static_cast<std::size_t>(binomial(kDeckSize, 2)), TwoRow{});

    // The four-card rows are independent: split them by highest card into
    // parts of about equal size.
    const int parts = std::max(1, std::min(threads, 8));
    std::vector<int> bounds{3};
    for (int part = 1; part < parts; ++part) {
        const std::int64_t target = binomial(kDeckSize, 4) * part / parts;
        int top = bounds.back();
        while (top < kDeckSize && binomial(top, 4) < target) {
            ++top;
        }
        bounds.push_back(top);
    }
    bounds.push_back(kDeckSize);
    {
        std::vector<std::jthread> workers;
        for (int part = 1; part < parts; ++part) {
            workers.emplace_back([&tables, &bounds, part] {
                fillFourRows(tables.four_, bounds[part], bounds[part + 1]);
            });
        }
        fillFourRows(tables.four_, bounds[0], bounds[1]);
    }

    sumIntoSubsets(tables.four_, 4, tables.three_);
    sumIntoSubsets(tables.three_, 3, tables.two_);
    std::vector<SmallRow> one(kDeckSize, SmallRow{});
    sumIntoSubsets(tables.two_, 2, one);
    std::vector<SmallRow> none(1, SmallRow{});
    sumIntoSubsets(one, 1, none);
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
        add(four_[i]);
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
            load(four_[i], rows[mask]);
            break;
        }
    }
}

namespace {

template <typename Row>
void reduceRows(const std::vector<Row>& rows, const std::array<std::int64_t, kCategories>& credits,
                std::vector<std::int64_t>& values, std::size_t from, std::size_t to) {
    for (std::size_t i = from; i < to; ++i) {
        std::int64_t value = 0;
        for (int c = 0; c < kCategories; ++c) {
            value += credits[c] * rows[i][c];
        }
        values[i] = value;
    }
}

template <typename Row>
std::int64_t reduceRow(const Row& row, const std::array<std::int64_t, kCategories>& credits) {
    std::int64_t value = 0;
    for (int c = 0; c < kCategories; ++c) {
        value += credits[c] * row[c];
    }
    return value;
}

} // namespace

SubsetTables::Values SubsetTables::values(const std::array<std::int64_t, kCategories>& credits,
                                          int threads) const {
    Values values;
    values.four_.resize(four_.size());
    values.three_.resize(three_.size());
    values.two_.resize(two_.size());
    {
        const int parts = std::max(1, std::min(threads, 8));
        std::vector<std::jthread> workers;
        for (int part = 1; part < parts; ++part) {
            workers.emplace_back([&, part] {
                reduceRows(four_, credits, values.four_, four_.size() * part / parts,
                           four_.size() * (part + 1) / parts);
            });
        }
        reduceRows(four_, credits, values.four_, 0, four_.size() / parts);
    }
    reduceRows(three_, credits, values.three_, 0, three_.size());
    reduceRows(two_, credits, values.two_, 0, two_.size());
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
            values[mask] = four_[i];
            break;
        }
    }
}

} // namespace vexley::analyzer
