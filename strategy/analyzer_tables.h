#pragma once

// Building blocks of the exact analyzer: binomial coefficients, a game's
// hand ranking as lookup tables over rank patterns, and the subset tables.
//
// The subset tables hold, for every set of zero to four cards, how many of the
// 2,598,960 five-card hands that contain the set end in each pay category of
// the game. A hold's draw outcomes then follow by inclusion-exclusion over the
// discarded cards: the final hands that contain the held cards and none of the
// discards are the hands containing the held cards, minus those that also
// contain one discard, plus those that contain two, and so on.

#include "engine/card.h"
#include "engine/game_rules.h"
#include "engine/pay_tables.h"

#include <array>
#include <cstdint>
#include <vector>

namespace vexley::analyzer {

inline constexpr int kCategories = kMaxCategories;

// Final-hand counts per pay category.
using CategoryCounts = std::array<std::int64_t, kCategories>;

// Binomial coefficient C(n, k) for 0 <= n <= 52, 0 <= k <= 5.
std::int64_t binomial(int n, int k);

// C(47, 5) * 5: a common multiple of the number of draws of every hold
// (C(47, 5 - held)), used to weigh draws of different sizes on one scale.
inline constexpr std::int64_t kDrawScale = 7'669'695;

// Colexicographic index of a set of cards given in ascending order: the
// number of sets of the same size that come before it when sets are ordered
// by their highest card, then their next highest, and so on. This is the
// combinatorial number system: the sum of C(card i, i + 1).
inline std::int32_t colexIndex(const Card* ascending, int count);

// The index of a multiset of ranks given in ascending order (equal ranks
// allowed): the colex index of the set {rank i + i}. Five ranks give 0..6187,
// four 0..1819.
inline std::int32_t rankPatternIndex(const int* ascending, int count);
inline constexpr int kFiveRankPatterns = 6188;
inline constexpr int kFourRankPatterns = 1820;

// Category counts per hold, one row per subset of a five-card deal; bit i of
// the row index stands for the i-th card. Lanes past the last category are 0.
using SubsetRows = std::array<std::array<std::int32_t, 16>, 32>;

// Four cards are told apart, as far as the categories of the hands that
// complete them go, by their ranks and by whether they share a suit (all
// four, and all but the deuces): four shape bits per rank pattern.
inline constexpr int kFourCardShapes = kFourRankPatterns * 4;

// A game's ranking of five cards as tables over rank patterns: built once per
// game (a few hundred microseconds) and shared, read-only.
class HandRanking {
  public:
    explicit HandRanking(const GameRules& rules);

    // The ranking of game `rules`, built on first use; safe from any thread.
    static const HandRanking& of(const GameRules& rules);

    const GameRules& rules() const { return *rules_; }
    bool wildDeuces() const { return rules_->wildDeuces(); }

    // The category of five different cards.
    int categoryOf(const std::array<Card, kHandSize>& cards) const;

    // The category of the five ranks of pattern `pattern`, suited or not.
    int categoryOfPattern(int pattern, bool suited) const {
        return fivePatterns_[static_cast<std::size_t>(pattern)][suited ? 1 : 0];
    }

    // A hand whose cards other than deuces share a suit, given by those
    // cards' ranks (deuces make up the rest of the five): its category, and
    // the category it would have if its cards did not share a suit.
    struct SuitedCategories {
        std::uint8_t suited = 0;
        std::uint8_t plain = 0;
    };
    SuitedCategories suitedByRanks(unsigned rankMask) const { return suitedMasks_[rankMask]; }

    // How many of the 48 cards that complete four cards of `shape` make each
    // category.
    const std::array<std::uint8_t, 16>& shapeRow(int shape) const {
        return shapeRows_[static_cast<std::size_t>(shape)];
    }

  private:
    const GameRules* rules_;
    std::vector<std::array<std::uint8_t, 2>> fivePatterns_;
    std::vector<SuitedCategories> suitedMasks_;
    std::vector<std::array<std::uint8_t, 16>> shapeRows_;
};

// The shape of four cards given in ascending order (see kFourCardShapes).
std::uint16_t fourCardShape(const Card* four);

// The colex index of every subset of a five-card deal given in ascending
// order, by subset (bit i = card i).
using SubsetIndices = std::array<std::int32_t, 32>;
inline SubsetIndices subsetIndices(const std::array<Card, kHandSize>& ascending);

// Category counts of all five-card hands that contain a given set of 0..4
// cards, for one game. About 1.5 MB; build once and share (read-only
// afterwards).
class SubsetTables {
  public:
    // Builds the tables of the game ranked by `ranking` with up to `threads`
    // threads.
    static SubsetTables build(const HandRanking& ranking, int threads);

    const HandRanking& ranking() const { return *ranking_; }

    // Adds `sign` times the counts of the hands containing the subset `mask`
    // (not the whole deal) to `out`.
    void addCounts(unsigned mask, const SubsetIndices& indices, std::int32_t sign,
                   std::int32_t* out) const;

    // For each proper subset of the deal the counts of the hands that contain
    // it; the row of the whole deal is left alone.
    void countsForSubsets(const SubsetIndices& indices, SubsetRows& rows) const;

    // The same tables with each row reduced to one value: the sum over the
    // categories of credits[category] times the row's count. Lets a deal's
    // holds be ranked without carrying the counts through the
    // inclusion-exclusion. Refers to the tables it was made from.
    class Values {
      public:
        // One value per proper subset, as countsForSubsets.
        void valuesForSubsets(const SubsetIndices& indices,
                              std::array<std::int64_t, 32>& values) const;

      private:
        friend class SubsetTables;
        const std::vector<std::uint16_t>* fourShapes_ = nullptr;
        std::vector<std::int64_t> shapes_;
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

    const HandRanking* ranking_ = nullptr;
    // Four cards are stored as their shape: the counts of a shape are a
    // small table of the ranking.
    std::vector<std::uint16_t> fourShapes_;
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

inline std::int32_t rankPatternIndex(const int* ascending, int count) {
    std::int32_t index = 0;
    for (int i = 0; i < count; ++i) {
        index += detail::kBinomials.c[ascending[i] + i][i + 1];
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
