#include "strategy/hold_classes.h"

#include <algorithm>
#include <bit>
#include <span>
#include <string_view>

namespace vexley {
namespace {

constexpr std::string_view kRankLetters = "A23456789TJQK";

// The ten straights as rank masks (bit = rank index, Ace 0): A-5 up to 9-K,
// then T-A with the Ace on top.
constexpr std::array<unsigned, 10> kStraightWindows = [] {
    std::array<unsigned, 10> windows{};
    for (int low = 0; low < 9; ++low) {
        windows[low] = 0x1Fu << low;
    }
    windows[9] = (0xFu << rank::Ten) | 1u;
    return windows;
}();
constexpr unsigned kRoyalRanks = kStraightWindows[9];

// How many straights contain every rank of `ranks`: 2 or more leaves the
// draw open at both ends, 1 inside. Under wild deuces a straight through the
// Two is left out: its Two can only be a deuce, which fills any place, so it
// adds next to nothing to the draw; only when no other straight fits and a
// deuce is held (to stand for the Two) does it count.
int windowsContaining(unsigned ranks, bool wild, int deuces) {
    const auto count = [ranks](bool withTwo) {
        return static_cast<int>(
            std::count_if(kStraightWindows.begin(), kStraightWindows.end(), [&](unsigned w) {
                return (w & ranks) == ranks && (withTwo || (w & (1u << rank::Two)) == 0);
            }));
    };
    if (!wild) {
        return count(true);
    }
    const int withoutTwo = count(false);
    return withoutTwo > 0 || deuces == 0 ? withoutTwo : count(true);
}

int highCount(unsigned ranks) {
    return std::popcount(ranks & ((1u << rank::Ace) | (1u << rank::Jack) | (1u << rank::Queen) |
                                  (1u << rank::King)));
}

// The rank group whose fours the game pays apart; empty when all fours pay
// alike.
std::string_view rankGroup(HandRules hands, int rankIndex) {
    switch (hands) {
    case HandRules::BonusFours:
    case HandRules::DoubleDoubleFours:
        return rankIndex == rank::Ace ? "Aces" : rankIndex <= rank::Four ? "2-4" : "5-K";
    case HandRules::SuperDoubleFours:
        return rankIndex == rank::Ace    ? "Aces"
               : rankIndex <= rank::Four ? "2-4"
               : rankIndex <= rank::Ten  ? "5-T"
                                         : "J-K";
    case HandRules::JacksOrBetter:
    case HandRules::DeucesWild:
        break;
    }
    return {};
}

std::string fourName(HandRules hands, int rankIndex) {
    const auto group = rankGroup(hands, rankIndex);
    return group.empty() ? std::string("Four of a Kind") : "Four " + std::string(group);
}

std::string threeName(HandRules hands, int rankIndex) {
    const auto group = rankGroup(hands, rankIndex);
    return group.empty() ? std::string("Three of a Kind") : "Three " + std::string(group);
}

std::string pairName(const GameRules& rules, int rankIndex) {
    if (rules.places.highPair < 0) {
        return "Pair";
    }
    const bool grouped = !rankGroup(rules.hands, rankIndex).empty();
    if (isHighRank(rankIndex)) {
        if (!grouped) {
            return "High Pair JJ-AA";
        }
        return rankIndex == rank::Ace ? "Pair of Aces" : "High Pair JJ-KK";
    }
    if (!grouped) {
        return "Low Pair 22-TT";
    }
    return rankIndex <= rank::Four ? "Low Pair 22-44" : "Low Pair 55-TT";
}

// A made hand held whole, by its category; none for the categories below a
// straight (their classes hold only the cards that make them). Four deuces
// never get here: they are one class whatever the fifth card.
std::optional<std::string> patName(const GameRules& rules, int category) {
    const CategoryPlaces& p = rules.places;
    const bool superDouble = rules.hands == HandRules::SuperDoubleFours;
    const std::array<std::pair<std::int8_t, std::string_view>, 14> names{{
        {p.royalFlush, "Pat Royal"},
        {p.wildRoyal, "Pat Wild Royal"},
        {p.fiveOfAKind, "Pat Five of a Kind"},
        {p.straightFlush, "Pat Straight Flush"},
        {p.fourOfAKind, "Pat Four of a Kind"},
        {p.foursAcesKicker, "Pat Four Aces with 2-4"},
        {p.foursLowKicker, "Pat Four 2-4 with A-4"},
        {p.foursAces, "Pat Four Aces"},
        {p.foursFaces, "Pat Four J-K"},
        {p.foursLow, "Pat Four 2-4"},
        {p.foursHigh, superDouble ? "Pat Four 5-T" : "Pat Four 5-K"},
        {p.fullHouse, "Pat Full House"},
        {p.flush, "Pat Flush"},
        {p.straight, "Pat Straight"},
    }};
    for (const auto& [place, name] : names) {
        if (place >= 0 && place == category) {
            return std::string(name);
        }
    }
    return std::nullopt;
}

// Ranks named high to low with the Ace on top: "AKQ", "QJ".
std::string rankLetters(unsigned ranks) {
    std::string letters;
    if (ranks & 1u) {
        letters += 'A';
    }
    for (int r = rank::King; r > rank::Ace; --r) {
        if (ranks & (1u << r)) {
            letters += kRankLetters[static_cast<std::size_t>(r)];
        }
    }
    return letters;
}

// Two suited cards of a royal: the groups read as one row.
std::string twoRoyalName(unsigned ranks) {
    const std::string letters = rankLetters(ranks);
    if (letters == "KQ" || letters == "KJ") {
        return "KQs, KJs";
    }
    if (letters == "AK" || letters == "AQ" || letters == "AJ") {
        return "AKs, AQs, AJs";
    }
    return letters + "s";
}

// Two unsuited high cards.
std::string twoHighName(unsigned ranks) {
    const std::string letters = rankLetters(ranks);
    if (letters == "KQ" || letters == "KJ") {
        return "KQ, KJ";
    }
    if (letters == "AK" || letters == "AQ" || letters == "AJ") {
        return "AK, AQ, AJ";
    }
    return letters;
}

std::string singleName(int rankIndex) {
    switch (rankIndex) {
    case rank::Ace:
        return "Ace";
    case rank::King:
        return "King";
    case rank::Queen:
        return "Queen";
    default:
        return "Jack";
    }
}

std::string hiSuffix(int highs, bool cards) {
    return ", " + std::to_string(highs) + (cards ? (highs == 1 ? " Hi Card" : " Hi Cards") : " Hi");
}

std::string deucePrefix(int deuces) {
    switch (deuces) {
    case 0:
        return "No Deuce: ";
    case 1:
        return "1 Deuce: ";
    default:
        return std::to_string(deuces) + " Deuces: ";
    }
}

// The class of the held cards, without the deuce prefix. `deuces` wild
// deuces are held besides `rest`.
std::optional<std::string> restClass(const GameRules& rules, std::span<const Card> rest,
                                     int deuces) {
    const bool wild = rules.wildDeuces();
    const int held = deuces + static_cast<int>(rest.size());

    std::array<int, kRankCount> counts{};
    unsigned ranks = 0;
    bool suited = true;
    for (const Card card : rest) {
        ++counts[static_cast<std::size_t>(rankOf(card))];
        ranks |= 1u << rankOf(card);
        suited = suited && suitOf(card) == suitOf(rest.front());
    }
    const int distinct = std::popcount(ranks);
    const int firstRank = std::countr_zero(ranks);

    // Cards of one rank, deuces making up more of them.
    if (distinct == 1 && (rest.size() >= 2 || (deuces >= 2 && (ranks & kRoyalRanks) == 0))) {
        switch (held) {
        case 2:
            return pairName(rules, firstRank);
        case 3:
            return wild ? std::string("Three of a Kind") : threeName(rules.hands, firstRank);
        case 4:
            return wild ? std::string("Four of a Kind") : fourName(rules.hands, firstRank);
        default:
            return std::nullopt;
        }
    }
    if (distinct == 2 && rest.size() == 4 && deuces == 0 &&
        counts[static_cast<std::size_t>(firstRank)] == 2) {
        return "Two Pair";
    }
    if (distinct == 2 && rest.size() == 4 && rules.hands == HandRules::DoubleDoubleFours) {
        // Three of a kind with the fifth card its four would pay more with.
        const int tripRank = counts[static_cast<std::size_t>(firstRank)] == 3
                                 ? firstRank
                                 : 31 - std::countl_zero(ranks);
        const int kicker = std::countr_zero(ranks & ~(1u << tripRank));
        if (counts[static_cast<std::size_t>(tripRank)] == 3) {
            if (tripRank == rank::Ace && kicker >= rank::Two && kicker <= rank::Four) {
                return "Three Aces with 2-4";
            }
            if (tripRank >= rank::Two && tripRank <= rank::Four && kicker <= rank::Four) {
                return "Three 2-4 with A-4";
            }
        }
    }
    if (distinct != static_cast<int>(rest.size())) {
        return std::nullopt; // a pair or more with other cards
    }

    const int windows = windowsContaining(ranks, wild, deuces);
    const int highs = highCount(ranks);
    // Under wild deuces a draw is named by how its natural cards fit: open
    // when they fit as many straights as cards that many can (connected,
    // away from the ends), inside with one fewer, double inside below.
    const int mostWindows = 6 - static_cast<int>(rest.size());
    const auto wildDraw = [&] {
        return std::string(windows >= mostWindows       ? "Open"
                           : windows == mostWindows - 1 ? "Inside"
                                                        : "Double Inside");
    };
    if (suited && held >= 3) {
        if ((ranks & kRoyalRanks) == ranks) {
            return std::to_string(held) + " Royal";
        }
        if (windows > 0) {
            std::string name = std::to_string(held) + " STFL, ";
            if (wild) {
                return name + wildDraw();
            }
            if (held == 4) {
                return name + (windows >= 2 ? "Open" : "Inside");
            }
            name += windows >= 3 ? "Open" : windows == 2 ? "Inside" : "Double Inside";
            return name + hiSuffix(highs, false);
        }
        if (held == 4) {
            return "4 Flush";
        }
        return wild ? std::nullopt : std::optional<std::string>("3 Flush" + hiSuffix(highs, false));
    }
    if (held == 4 && windows > 0) {
        if (wild) {
            return "4 ST, " + wildDraw();
        }
        return std::string("4 ST, ") + (windows >= 2 ? "Open" : "Inside") + hiSuffix(highs, true);
    }
    const bool royalFit = (ranks & kRoyalRanks) == ranks;
    if (held == 2 && suited && royalFit && rest.size() == 2) {
        // "JTs", "QJs", "AKs, AQs, AJs"; under wild deuces "2 Royal" with
        // or without the Ace, which keeps the draw from most straights.
        if (wild) {
            return (ranks & 1u) != 0 ? "2 Royal, with Ace" : "2 Royal, no Ace";
        }
        return twoRoyalName(ranks);
    }
    if (!wild && highs == distinct) {
        switch (held) { // high cards only
        case 1:
            return singleName(firstRank);
        case 2:
            return twoHighName(ranks);
        case 3:
            return rankLetters(ranks); // "KQJ", "AKQ"
        default:
            return std::nullopt;
        }
    }
    if (held == 3 && windows > 0) {
        if (wild) {
            return "3 ST, " + wildDraw();
        }
        std::string name = "3 ST, ";
        name += windows >= 3 ? "Open" : windows == 2 ? "Inside" : "Double Inside";
        return name + hiSuffix(highs, false);
    }
    return std::nullopt;
}

} // namespace

std::optional<std::string> holdClassName(const GameRules& rules,
                                         const std::array<Card, kHandSize>& dealt, unsigned mask) {
    const bool wild = rules.wildDeuces();
    std::array<Card, kHandSize> restCards{};
    std::size_t restCount = 0;
    int deuces = 0;
    for (int i = 0; i < kHandSize; ++i) {
        if ((mask >> i) & 1u) {
            if (wild && rankOf(dealt[static_cast<std::size_t>(i)]) == rank::Two) {
                ++deuces;
            } else {
                restCards[restCount++] = dealt[static_cast<std::size_t>(i)];
            }
        }
    }
    const std::span<const Card> rest(restCards.data(), restCount);
    const int held = std::popcount(mask & 0x1Fu);
    if (held == 0) {
        return "Redraw";
    }
    if (wild && deuces == 4) {
        // Four deuces pay the same whatever the fifth card.
        return held == 4 ? std::optional<std::string>("4 Deuces") : std::nullopt;
    }
    const std::string prefix = wild ? deucePrefix(deuces) : std::string();
    if (held == kHandSize) {
        const auto pat = patName(rules, rules.categoryOf(dealt));
        return pat ? std::optional<std::string>(prefix + *pat) : std::nullopt;
    }
    if (rest.empty()) {
        return deuces == 1 ? "1 Deuce" : std::to_string(deuces) + " Deuces";
    }
    const auto name = restClass(rules, rest, deuces);
    return name ? std::optional<std::string>(prefix + *name) : std::nullopt;
}

std::vector<PresentHoldClass> holdClassesOf(const GameRules& rules,
                                            const std::array<Card, kHandSize>& dealt) {
    std::vector<PresentHoldClass> present;
    for (unsigned mask = 0; mask < 32; ++mask) {
        auto name = holdClassName(rules, dealt, mask);
        if (!name) {
            continue;
        }
        const auto same = std::find_if(present.begin(), present.end(),
                                       [&](const PresentHoldClass& c) { return c.name == *name; });
        if (same != present.end()) {
            same->holds.push_back(mask);
        } else {
            present.push_back({std::move(*name), {mask}});
        }
    }
    return present;
}

} // namespace vexley
