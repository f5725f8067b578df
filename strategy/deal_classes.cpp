#include "strategy/deal_classes.h"

#include <algorithm>
#include <bit>

namespace vexley::analyzer {
namespace {

// Rank masks (13 bits) with a given number of ranks, ascending.
std::vector<unsigned> masksWithCount(int count) {
    std::vector<unsigned> masks;
    for (unsigned mask = 0; mask < (1u << kRankCount); ++mask) {
        if (std::popcount(mask) == count) {
            masks.push_back(mask);
        }
    }
    return masks;
}

// A deal is a set of ranks per suit. Renaming the suits permutes these four
// sets, so a class is a multiset of four rank sets with 5 ranks in all. The
// enumeration lists the sizes in falling order and, among suits of equal
// size, the sets in falling order, so that each multiset comes once.
class ClassLister {
  public:
    std::vector<DealClass> list() {
        classes_.reserve(134'459);
        const std::array<std::array<int, 4>, 6> shapes{{
            {5, 0, 0, 0},
            {4, 1, 0, 0},
            {3, 2, 0, 0},
            {3, 1, 1, 0},
            {2, 2, 1, 0},
            {2, 1, 1, 1},
        }};
        for (const auto& shape : shapes) {
            shape_ = shape;
            place(0);
        }
        return std::move(classes_);
    }

  private:
    void place(int suitIndex) {
        if (suitIndex == kSuitCount) {
            emit();
            return;
        }
        const int size = shape_[suitIndex];
        const auto& candidates = masks_[size];
        const bool boundByPrevious = suitIndex > 0 && shape_[suitIndex - 1] == size;
        for (const unsigned mask : candidates) {
            if (boundByPrevious && mask > chosen_[suitIndex - 1]) {
                break;
            }
            chosen_[suitIndex] = mask;
            place(suitIndex + 1);
        }
    }

    void emit() {
        DealClass deal;
        int n = 0;
        for (int s = 0; s < kSuitCount; ++s) {
            // x &= x - 1 clears the lowest set bit: the ranks lowest first.
            for (unsigned ranks = chosen_[s]; ranks != 0; ranks &= ranks - 1) {
                deal.codes[n++] = static_cast<std::uint8_t>(makeCard(std::countr_zero(ranks), s));
            }
        }
        std::sort(deal.codes.begin(), deal.codes.end());
        // 4! renamings, divided by the renamings that swap equal rank sets.
        int weight = 24;
        for (int s = 0; s < kSuitCount;) {
            int same = 1;
            while (s + same < kSuitCount && chosen_[s + same] == chosen_[s]) {
                ++same;
            }
            for (int k = 2; k <= same; ++k) {
                weight /= k;
            }
            s += same;
        }
        deal.weight = static_cast<std::uint8_t>(weight);
        classes_.push_back(deal);
    }

    std::array<std::vector<unsigned>, 6> masks_{masksWithCount(0), masksWithCount(1),
                                                masksWithCount(2), masksWithCount(3),
                                                masksWithCount(4), masksWithCount(5)};
    std::array<int, 4> shape_{};
    std::array<unsigned, 4> chosen_{};
    std::vector<DealClass> classes_;
};

} // namespace

std::vector<DealClass> dealClasses() {
    return ClassLister{}.list();
}

} // namespace vexley::analyzer
