#pragma once

// Every hold of every deal class with its hold class, by number: what a
// derived strategy list is worked out from. The classes of a game do not
// depend on its pays, so the index is built once per game (about half a
// second on two cores) and shared, read-only.

#include "engine/game_rules.h"
#include "strategy/deal_classes.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexley {

class HoldClassIndex {
  public:
    static constexpr std::uint8_t kNoClass = 0xFF;
    using DealHolds = std::array<std::uint8_t, 32>; // class number by hold mask

    // Classifies every hold of every deal of `deals` under `rules`.
    HoldClassIndex(const GameRules& rules, std::vector<analyzer::DealClass> deals, int threads);

    // The index of a game over all deal classes, built on first use; safe
    // from any thread.
    static const HoldClassIndex& of(const GameRules& rules);

    const std::vector<analyzer::DealClass>& deals() const { return deals_; }
    // The class names, sorted; a class's number is its place here.
    const std::vector<std::string>& names() const { return names_; }
    int classCount() const { return static_cast<int>(names_.size()); }
    int redraw() const { return redraw_; }
    // The class of each hold of deal `deal` (kNoClass for holds without one).
    const DealHolds& holdsOf(std::size_t deal) const { return holds_[deal]; }
    // The number of a class, or -1.
    int numberOf(std::string_view name) const;

  private:
    std::vector<analyzer::DealClass> deals_;
    std::vector<std::string> names_;
    std::vector<DealHolds> holds_;
    int redraw_ = 0;
};

} // namespace vexley
