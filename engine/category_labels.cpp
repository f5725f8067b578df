#include "engine/category_labels.h"

#include <string>
#include <utility>

namespace vexley {

namespace {

struct KindNames {
    std::string_view shortName;
    WinCaption caption;
};

constexpr WinCaption oneLine(std::string_view line) {
    return WinCaption{1, {line, {}}};
}

constexpr WinCaption twoLines(std::string_view top, std::string_view bottom) {
    return WinCaption{2, {top, bottom}};
}

// The names of a kind of hand; the fours of 5s and up depend on whether the
// game pays Jacks to Kings apart (Super Double Bonus).
KindNames kindNames(CategoryKind kind, bool facesApart) {
    switch (kind) {
    case CategoryKind::None:
        return {};
    case CategoryKind::HighPair:
        return {"Jacks or Better", twoLines("Pair of Jacks", "or Better")};
    case CategoryKind::TwoPair:
        return {"Two Pair", oneLine("Two Pair")};
    case CategoryKind::ThreeOfAKind:
        return {"3 of a Kind", oneLine("3 of a Kind")};
    case CategoryKind::Straight:
        return {"Straight", oneLine("Straight")};
    case CategoryKind::Flush:
        return {"Flush", oneLine("Flush")};
    case CategoryKind::FullHouse:
        return {"Full House", oneLine("Full House")};
    case CategoryKind::FourOfAKind:
        return {"4 of a Kind", oneLine("4 of a Kind")};
    case CategoryKind::FoursHigh:
        return facesApart ? KindNames{"4 5s-10s", oneLine("4 5s thru 10s")}
                          : KindNames{"4 5s-Ks", oneLine("4 5s thru Ks")};
    case CategoryKind::FoursLow:
        return {"4 2s-4s", oneLine("4 2s, 3s, 4s")};
    case CategoryKind::FoursFaces:
        return {"4 Js-Ks", oneLine("4 Js, Qs, Ks")};
    case CategoryKind::FoursAces:
        return {"4 Aces", oneLine("4 Aces")};
    case CategoryKind::FoursLowKicker:
        return {"4 2s-4s w/A-4", twoLines("4 2s,3s,4s", "w/A,2,3,4")};
    case CategoryKind::FoursAcesKicker:
        return {"4 Aces w/2-4", oneLine("4 Aces w/2,3,4")};
    case CategoryKind::StraightFlush:
        return {"Straight Flush", oneLine("Straight Flush")};
    case CategoryKind::FiveOfAKind:
        return {"5 of a Kind", oneLine("5 of a Kind")};
    case CategoryKind::WildRoyal:
        return {"Wild Royal", oneLine("Wild Royal")};
    case CategoryKind::FourDeuces:
        return {"Four Deuces", oneLine("Four Deuces")};
    case CategoryKind::RoyalFlush:
        return {"Royal Flush", oneLine("Royal Flush")};
    }
    return {};
}

std::string_view trimmedRight(std::string_view text) {
    while (!text.empty() && text.back() == ' ') {
        text.remove_suffix(1);
    }
    return text;
}

} // namespace

CategoryKind categoryKind(const GameRules& rules, std::int32_t category) {
    if (category <= 0 || category >= rules.categoryCount()) {
        return CategoryKind::None;
    }
    const CategoryPlaces& p = rules.places;
    const std::pair<std::int8_t, CategoryKind> places[] = {
        {p.highPair, CategoryKind::HighPair},
        {p.twoPair, CategoryKind::TwoPair},
        {p.threeOfAKind, CategoryKind::ThreeOfAKind},
        {p.straight, CategoryKind::Straight},
        {p.flush, CategoryKind::Flush},
        {p.fullHouse, CategoryKind::FullHouse},
        {p.fourOfAKind, CategoryKind::FourOfAKind},
        {p.foursHigh, CategoryKind::FoursHigh},
        {p.foursLow, CategoryKind::FoursLow},
        {p.foursFaces, CategoryKind::FoursFaces},
        {p.foursAces, CategoryKind::FoursAces},
        {p.foursLowKicker, CategoryKind::FoursLowKicker},
        {p.foursAcesKicker, CategoryKind::FoursAcesKicker},
        {p.straightFlush, CategoryKind::StraightFlush},
        {p.fiveOfAKind, CategoryKind::FiveOfAKind},
        {p.wildRoyal, CategoryKind::WildRoyal},
        {p.fourDeuces, CategoryKind::FourDeuces},
        {p.royalFlush, CategoryKind::RoyalFlush},
    };
    for (const auto& [place, kind] : places) {
        if (place == category) {
            return kind;
        }
    }
    return CategoryKind::None;
}

CategoryLabels categoryLabels(const GameRules& rules, std::int32_t category) {
    const CategoryKind kind = categoryKind(rules, category);
    if (kind == CategoryKind::None) {
        return {};
    }
    const KindNames names = kindNames(kind, rules.places.foursFaces >= 0);
    return {trimmedRight(rules.categoryNames()[static_cast<std::size_t>(category)]),
            names.shortName, names.caption};
}

WinCaption winCaption(const GameRules& rules, std::int32_t category) {
    return categoryLabels(rules, category).caption;
}

std::string possibleWinName(const GameRules& rules, std::int32_t category) {
    const CategoryLabels labels = categoryLabels(rules, category);
    if (labels.caption.lineCount == 0) {
        return {};
    }
    if (categoryKind(rules, category) == CategoryKind::HighPair) {
        return rules.id == game::BonusDeluxe ? "Pair of Jacks or Better" : "Jacks or Better";
    }
    std::string name(labels.caption.lines[0]);
    if (labels.caption.lineCount > 1) {
        name += ' ';
        name += labels.caption.lines[1];
    }
    return name;
}

} // namespace vexley
