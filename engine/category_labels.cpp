/*
 * Works out the texts for a pay category by starting from defaults for its kind of hand and
 * replacing them with what the game's definition gives. The caption and the announcement are both
 * derived from that one result, so they agree on which categories have no text.
 */
#include "engine/category_labels.h"

#include <string>

namespace vexley {

namespace {

// The short name and caption of a kind of hand, for a category that gives
// none of its own.
CategoryLabels kindLabels(HandKind kind) {
    switch (kind) {
    case HandKind::NoWin:
        return {};
    case HandKind::HighPair:
        return {{}, "High Pair", oneLine("High Pair")};
    case HandKind::TwoPair:
        return {{}, "Two Pair", oneLine("Two Pair")};
    case HandKind::ThreeOfAKind:
        return {{}, "3 of a Kind", oneLine("3 of a Kind")};
    case HandKind::Straight:
        return {{}, "Straight", oneLine("Straight")};
    case HandKind::Flush:
        return {{}, "Flush", oneLine("Flush")};
    case HandKind::FullHouse:
        return {{}, "Full House", oneLine("Full House")};
    case HandKind::FourOfAKind:
        return {{}, "4 of a Kind", oneLine("4 of a Kind")};
    case HandKind::StraightFlush:
        return {{}, "Straight Flush", oneLine("Straight Flush")};
    case HandKind::FiveOfAKind:
        return {{}, "5 of a Kind", oneLine("5 of a Kind")};
    case HandKind::WildRoyal:
        return {{}, "Wild Royal", oneLine("Wild Royal")};
    case HandKind::FourDeuces:
        return {{}, "Four Deuces", oneLine("Four Deuces")};
    case HandKind::RoyalFlush:
        return {{}, "Royal Flush", oneLine("Royal Flush")};
    }
    return {};
}

// Removes blanks only. The empty test comes first because back() needs a character, and a text of
// nothing but blanks ends up empty.
std::string_view trimmedRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

CategoryLabels categoryLabels(const GameRules& rules, std::int32_t category) {
    const HandKind kind = rules.kindOf(category);
    // Returns before the definition is read, so the empty result for a category out of range
    // depends on kindOf answering NoWin for it.
    if (kind == HandKind::NoWin) {
        return {};
    }
    const CategoryDef& def = rules.category(category);
    CategoryLabels labels = kindLabels(kind);
    // A view into the definition's name, not a copy, so those characters must outlive the labels.
    labels.full = trimmedRight(def.name);
    if (!def.shortName.empty()) {
        labels.shortName = def.shortName;
    }
    if (def.caption.lineCount > 0) {
        labels.caption = def.caption;
    }
    return labels;
}

WinCaption winCaption(const GameRules& rules, std::int32_t category) {
    return categoryLabels(rules, category).caption;
}

std::string possibleWinName(const GameRules& rules, std::int32_t category) {
    const CategoryLabels labels = categoryLabels(rules, category);
    if (labels.caption.lineCount == 0) {
        return {};
    }
    // The definition's own announcement wins. Otherwise the caption's lines are joined by a blank:
    // "4 2s,3s,4s" and "w/A,2,3,4" become "4 2s,3s,4s w/A,2,3,4".
    const std::string_view announced = rules.category(category).possibleWin;
    if (!announced.empty()) {
        return std::string(announced);
    }
    std::string name(labels.caption.lines[0]);
    if (labels.caption.lineCount > 1) {
        name += ' ';
        name += labels.caption.lines[1];
    }
    return name;
}

} // namespace vexley
