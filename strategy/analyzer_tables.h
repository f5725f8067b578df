#pragma once

// Building blocks of the exact analyzer: binomial coefficients, the pay
// category of five cards computed straight from ranks and suits, and the
// subset tables.
//
// The subset tables hold, for every set of zero to four cards, how many of the
// 2,598,960 five-card hands that contain the set end in each pay category. A
// hold's draw outcomes then follow by inclusion-exclusion over the discarded
// cards: the final hands that contain the held cards and none of the discards
// are the hands containing the held cards, minus those that also contain one
// discard, plus those that contain two, and so on.

#include "engine/card.h"
#include "engine/pay_tables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vexley::analyzer {

inline constexpr int kCategories = kPlayedCategoryCount;

// Final-hand counts per pay category.
using CategoryCounts = std::array<std::int64_t, kCategories>;

// Binomial coefficient C(n, k) for 0 <= n <= 52, 0 <= k <= 5.
std::int64_t binomial(int n, int k);

// C(47, 5) * 5: a common multiple of the number of draws of every hold
// (C(47, 5 - held)), used to weigh draws of different sizes on one scale.
inline constexpr std::int64_t kDrawScale = 7'669'695;

// Pay category of five different cards, from their ranks and suits.
int categoryOfFive(const std::array<Card, kHandSize>& cards);

// Colexicographic index of a set of cards given in ascending order: the
// number of sets of the same size that come before it when sets are ordered
// by their highest card, then their next highest, and so on. This is the
// combinatorial number system: the sum of C(card i, i + 1).
inline std::int32_t colexIndex(const Card* ascending, int count);

// Category counts per hold, one row per subset of a five-card deal; bit i of
// the row index stands for the i-th card. Lanes past the last category are 0.
using SubsetRows = std::array<std::array<std::int32_t, 16>, 32>;

// The 65 rank shapes: how many shapes of four cards there are, as far as the
// categories of the hands completing them go: four different ranks told apart by high cards,
// straight chances and suit (60), and five shapes with paired ranks.
inline constexpr int kFourCardShapes = 65;

// The colex index of every subset of a five-card deal given in ascending
// order, by subset (bit i = card i).
using SubsetIndices = std::array<std::int32_t, 32>;
inline SubsetIndices subsetIndices(const std::array<Card, kHandSize>& ascending);

// Category counts of all five-card hands that contain a given set of 0..4
// cards. About 1 MB; build once and share (read-only afterwards).
class SubsetTables {
  public:
    // Builds the tables with up to `threads` threads.
    static SubsetTables build(int threads);

    // Adds `sign` times the counts of the hands containing the subset `mask`
    // (not the whole deal) to `out`.
    void addCounts(unsigned mask, const SubsetIndices& indices, std::int32_t sign,
                   std::int32_t* out) const;

    // For each proper subset of the deal the counts of the hands that contain
    // it; the row of the whole deal is left alone.
    void countsForSubsets(const SubsetIndices& indices, SubsetRows& rows) const;

    // The same tables with each row reduced to one value: the sum over the
    // categories of credits[category] times the row's count. Lets a deal's
    // holds be ranked without carrying ten counts through the
    // inclusion-exclusion. Refers to the tables it was made from.
    class Values {
      public:
        // One value per proper subset, as countsForSubsets.
        void valuesForSubsets(const SubsetIndices& indices,
                              std::array<std::int64_t, 32>& values) const;

      private:
        friend class SubsetTables;
        const std::vector<std::uint8_t>* fourShapes_ = nullptr;
        std::array<std::int64_t, kFourCardShapes> shapes_{};
        std::vector<std::int64_t> three_;
        std::vector<std::int64_t> two_;
        std::array<std::int64_t, kDeckSize> one_{};
        std::int64_t none_ = 0;
    };
    Values values(const std::array<std::int64_t, kCategories>& credits) const;

  private:
    using ThreeRow = std::array<std::uint16_t, 16>; // at most 1,176
    using TwoRow = std::array<std::uint16_t, 16>;   // at most 19,600
    using SmallRow = std::array<std::uint32_t, 16>;

    // Four cards are stored as their shape (see kFourCardShapes): the counts
    // of a shape are a small constant table.
    std::vector<std::uint8_t> fourShapes_;
    std::vector<ThreeRow> three_;
    std::vector<TwoRow> two_;
    std::array<SmallRow, kDeckSize> one_{};
    SmallRow none_{};
};

// ---- inline

namespace detail {
struct BinomialTable {
    std::array<std::array<std::int32_t, 6>, kDeckSize + 1> c{};
    constexpr BinomialTable() {
        for (int n = 0; n <= kDeckSize; ++n) {
            c[n][0] = 1;
            for (int k = 1; k <= 5; ++k) {
                c[n][k] = n == 0 ? 0 : c[n - 1][k - 1] + c[n - 1][k];
            }
        }
    }
};
inline constexpr BinomialTable kBinomials{};
} // namespace detail

// Number of cards in each subset of a five-card deal (bit i = card i), and the
// highest card of it (-1 for the empty set).
inline constexpr std::array<std::uint8_t, 32> kSubsetSize = [] {
    std::array<std::uint8_t, 32> size{};
    for (unsigned mask = 1; mask < 32; ++mask) {
        size[mask] = static_cast<std::uint8_t>(size[mask >> 1] + (mask & 1u));
    }
    return size;
}();
inline constexpr std::array<std::int8_t, 32> kSubsetTop = [] {
    std::array<std::int8_t, 32> top{};
    top[0] = -1;
    for (unsigned mask = 1; mask < 32; ++mask) {
        top[mask] = static_cast<std::int8_t>(top[mask >> 1] + 1);
    }
    return top;
}();

inline std::int32_t colexIndex(const Card* ascending, int count) {
    std::int32_t index = 0;
    for (int i = 0; i < count; ++i) {
        index += detail::kBinomials.c[ascending[i]][i + 1];
    }
    return index;
}

// The index of a subset is that of the subset without its highest card plus
// C(highest card, size).
inline SubsetIndices subsetIndices(const std::array<Card, kHandSize>& ascending) {
    // binomials[i][k] = C(card i, k).
    std::array<std::array<std::int32_t, 6>, kHandSize> binomials{};
    for (int i = 0; i < kHandSize; ++i) {
        binomials[i] = detail::kBinomials.c[ascending[i]];
    }
    SubsetIndices index{};
    for (unsigned mask = 1; mask < 32; ++mask) {
        const int top = kSubsetTop[mask];
        index[mask] = index[mask ^ (1u << top)] + binomials[top][kSubsetSize[mask]];
    }
    return index;
}

} // namespace vexley::analyzer
