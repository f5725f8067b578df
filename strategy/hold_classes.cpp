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

// The ranks that count as high cards: those whose pair pays, or Jacks to
// Aces in a game where no pair pays.
unsigned highRanks(const GameRules& rules) {
    const RankSet paying = rules.payingPairs();
    return paying != 0
               ? paying
               : (1u << rank::Ace) | (1u << rank::Jack) | (1u << rank::Queen) | (1u << rank::King);
}

int highCount(const GameRules& rules, unsigned ranks) {
    return std::popcount(ranks & highRanks(rules));
}

// A rank in the plural: "Aces", "7s", "Ks".
std::string rankPlural(int rankIndex) {
    return rankIndex == rank::Ace
               ? std::string("Aces")
               : std::string(1, kRankLetters[static_cast<std::size_t>(rankIndex)]) + 's';
}

// A set of ranks as its runs: "2-4", "5-K", "A-4", "Aces", "A/8". The Ace
// is the lowest rank, or with `aceHigh` the highest; `doubled` names each
// rank twice, as pairs are ("JJ-AA").
std::string rankSetName(RankSet set, bool aceHigh = false, bool doubled = false) {
    if (!doubled && std::popcount(static_cast<unsigned>(set)) == 1) {
        return rankPlural(std::countr_zero(static_cast<unsigned>(set)));
    }
    // Walk the ranks in order, the Ace first or last.
    const auto at = [aceHigh](int order) { return aceHigh ? (order + 1) % kRankCount : order; };
    const auto letter = [doubled](int r) {
        const std::string one(1, kRankLetters[static_cast<std::size_t>(r)]);
        return doubled ? one + one : one;
    };
    std::string name;
    for (int order = 0; order < kRankCount;) {
        if (!hasRank(set, at(order))) {
            ++order;
            continue;
        }
        int last = order;
        while (last + 1 < kRankCount && hasRank(set, at(last + 1))) {
            ++last;
        }
        name += name.empty() ? "" : "/";
        name += letter(at(order));
        if (last > order) {
            name += '-' + letter(at(last));
        }
        order = last + 1;
    }
    return name;
}

// The rank group whose fours the game pays apart ("Aces", "2-4", "5-K");
// empty when all fours pay alike.
std::string rankGroup(const GameRules& rules, int rankIndex) {
    if (!rules.foursByRank()) {
        return {};
    }
    const std::int8_t category = rules.fourCategory(rankIndex, -1);
    return category > 0 ? rankSetName(rules.category(category).fourRanks) : std::string();
}

std::string fourName(const GameRules& rules, int rankIndex) {
    const std::string group = rankGroup(rules, rankIndex);
    return group.empty() ? std::string("Four of a Kind") : "Four " + group;
}

std::string threeName(const GameRules& rules, int rankIndex) {
    const std::string group = rankGroup(rules, rankIndex);
    return group.empty() ? std::string("Three of a Kind") : "Three " + group;
}

// A pair: high (it pays) or low, and where fours pay by rank, split by the
// four's rank group: "High Pair JJ-AA", "Pair of Aces", "Low Pair 55-TT".
std::string pairName(const GameRules& rules, int rankIndex) {
    if (rules.place(HandKind::HighPair) < 0) {
        return "Pair";
    }
    const RankSet paying = rules.payingPairs();
    const bool high = hasRank(paying, rankIndex);
    RankSet range = high ? paying : static_cast<RankSet>(kAllRanks & ~paying);
    if (rules.foursByRank()) {
        const std::int8_t category = rules.fourCategory(rankIndex, -1);
        range &= category > 0 ? rules.category(category).fourRanks : kAllRanks;
    }
    if (std::popcount(static_cast<unsigned>(range)) == 1) {
        return "Pair of " + rankPlural(rankIndex);
    }
    return (high ? "High Pair " : "Low Pair ") + rankSetName(range, true, true);
}

// A made hand held whole, by its category; none for the categories below a
// straight (their classes hold only the cards that make them). Four deuces
// never get here: they are one class whatever the fifth card.
std::optional<std::string> patName(const GameRules& rules, int category) {
    switch (rules.kindOf(category)) {
    case HandKind::RoyalFlush:
        return "Pat Royal";
    case HandKind::WildRoyal:
        return "Pat Wild Royal";
    case HandKind::FiveOfAKind:
        return "Pat Five of a Kind";
    case HandKind::StraightFlush:
        return "Pat Straight Flush";
    case HandKind::FourOfAKind: {
        if (!rules.foursByRank() && !rules.foursByKicker()) {
            return "Pat Four of a Kind";
        }
        const CategoryDef& four = rules.category(category);
        std::string name = "Pat Four " + rankSetName(four.fourRanks);
        if (four.kickers != 0) {
            name += " with " + rankSetName(four.kickers);
        }
        return name;
    }
    case HandKind::FullHouse:
        return "Pat Full House";
    case HandKind::Flush:
        return "Pat Flush";
    case HandKind::Straight:
        return "Pat Straight";
    case HandKind::NoWin:
    case HandKind::HighPair:
    case HandKind::TwoPair:
    case HandKind::ThreeOfAKind:
    case HandKind::FourDeuces:
        return std::nullopt;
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
    case rank::Jack:
        return "Jack";
    default:
        return std::string(1, kRankLetters[static_cast<std::size_t>(rankIndex)]);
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
            return wild ? std::string("Three of a Kind") : threeName(rules, firstRank);
        case 4:
            return wild ? std::string("Four of a Kind") : fourName(rules, firstRank);
        default:
            return std::nullopt;
        }
    }
    if (distinct == 2 && rest.size() == 4 && deuces == 0 &&
        counts[static_cast<std::size_t>(firstRank)] == 2) {
        return "Two Pair";
    }
    if (distinct == 2 && rest.size() == 4 && !wild && rules.foursByKicker()) {
        // Three of a kind with the fifth card its four would pay more with.
        const int tripRank = counts[static_cast<std::size_t>(firstRank)] == 3
                                 ? firstRank
                                 : 31 - std::countl_zero(ranks);
        const int kicker = std::countr_zero(ranks & ~(1u << tripRank));
        const std::int8_t withKicker = rules.fourCategory(tripRank, kicker);
        if (counts[static_cast<std::size_t>(tripRank)] == 3 &&
            withKicker != rules.fourCategory(tripRank, -1)) {
            return threeName(rules, tripRank) + " with " +
                   rankSetName(rules.category(withKicker).kickers);
        }
    }
    if (distinct != static_cast<int>(rest.size())) {
        return std::nullopt; // a pair or more with other cards
    }

    const int windows = windowsContaining(ranks, wild, deuces);
    const int highs = highCount(rules, ranks);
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
    if (held == 2 && suited && !wild && windows > 0 && rest.size() == 2) {
        // Two suited cards of a straight flush but not of a royal: worth
        // keeping where the straight flush pays well (All American's 200).
        return "2 STFL" + (highs > 0 ? hiSuffix(highs, false) : std::string());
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
