#include "strategy/derived_advisor.h"

#include "strategy/exact_analyzer.h"
#include "strategy/hold_classes.h"

#include <algorithm>

namespace vexley {

DerivedAdvice adviseByList(const GameRules& rules, const DerivedStrategy& strategy,
                           const std::array<Card, kHandSize>& dealt) {
    const std::vector<PresentHoldClass> present = holdClassesOf(rules, dealt);
    for (std::size_t r = 0; r < strategy.rows.size(); ++r) {
        const DerivedRow& row = strategy.rows[r];
        for (const std::string& name : row.classes) {
            const auto found =
                std::find_if(present.begin(), present.end(),
                             [&name](const PresentHoldClass& c) { return c.name == name; });
            if (found == present.end()) {
                continue;
            }
            DerivedAdvice advice{found->holds.front(), static_cast<int>(r) + 1, name, row.value};
            if (found->holds.size() > 1) {
                const HandValues values =
                    analyzeHandDirect(dealt, handPays(rules, strategy.pays, kDerivationCoins));
                // The holds come best first; the first of the class's holds
                // among them is the one to play.
                for (const HoldValue& hold : values.holds) {
                    if (std::find(found->holds.begin(), found->holds.end(), hold.mask) !=
                        found->holds.end()) {
                        advice.mask = hold.mask;
                        break;
                    }
                }
            }
            return advice;
        }
    }
    // A list without "Redraw" at its end (not one deriveStrategy makes):
    // hold nothing.
    return DerivedAdvice{0, static_cast<int>(strategy.rows.size()), "Redraw", 0.0};
}

} // namespace vexley
