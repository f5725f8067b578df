/*
 * Classifies the holds of every deal class and gathers their names in a set, which drops repeats
 * across deals and yields them already sorted.
 */
#include "strategy/hold_class_vocabulary.h"

#include "strategy/deal_classes.h"
#include "strategy/hold_classes.h"

#include <set>

namespace vexley {

std::vector<std::string> holdClassVocabulary(const GameRules& rules) {
    std::set<std::string> names;
    for (const auto& deal : analyzer::dealClasses()) {
        for (auto& present : holdClassesOf(rules, deal.cards())) {
            names.insert(std::move(present.name));
        }
    }
    return {names.begin(), names.end()};
}

} // namespace vexley
