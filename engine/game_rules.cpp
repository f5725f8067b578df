#include "engine/game_rules.h"

#include <algorithm>
#include <cassert>

namespace vexley {

namespace {

// Ten, Jack, Queen, King and Ace.
constexpr unsigned kRoyalRanks = (1u << rank::Ace) | (1u << rank::Ten) | (1u << rank::Jack) |
                                 (1u << rank::Queen) | (1u << rank::King);

// The ten runs of five ranks: A-2-3-4-5 up to 9-10-J-Q-K, and 10-J-Q-K-A.
constexpr std::array<unsigned, 10> kRuns = [] {
    std::array<unsigned, 10> runs{};
    for (int low = 0; low < 9; ++low) {
        runs[low] = 0x1Fu << low;
    }
    runs[9] = kRoyalRanks;
    return runs;
}();

// Whether the ranks in `mask` fit in one run of five, so that the missing
// ranks (wild cards, or none) complete a straight.
constexpr bool fitsRun(unsigned mask) {
    return std::any_of(kRuns.begin(), kRuns.end(),
                       [mask](unsigned run) { return (mask & ~run) == 0; });
}

constexpr bool isLowFour(int r) {
    return r == rank::Two || r == rank::Three || r == rank::Four;
}

// The place of four cards of rank `quad` with `kicker` as the fifth card.
std::int8_t fourPlace(const GameRules& rules, int quad, int kicker) {
    const CategoryPlaces& p = rules.places;
    switch (rules.hands) {
    case HandRules::JacksOrBetter:
    case HandRules::DeucesWild:
        return p.fourOfAKind;
    case HandRules::BonusFours:
        return quad == rank::Ace ? p.foursAces : isLowFour(quad) ? p.foursLow : p.foursHigh;
    case HandRules::SuperDoubleFours:
        if (quad == rank::Ace) {
            return p.foursAces;
        }
        if (isLowFour(quad)) {
            return p.foursLow;
        }
        return quad >= rank::Jack ? p.foursFaces : p.foursHigh;
    case HandRules::DoubleDoubleFours:
        if (quad == rank::Ace) {
            return isLowFour(kicker) ? p.foursAcesKicker : p.foursAces;
        }
        if (isLowFour(quad)) {
            return kicker == rank::Ace || isLowFour(kicker) ? p.foursLowKicker : p.foursLow;
        }
        return p.foursHigh;
    }
    return p.fourOfAKind;
}

// Natural hands: no card is wild.
std::int32_t naturalCategory(const GameRules& rules,
                             const std::array<std::uint8_t, kRankCount>& counts, bool suited) {
    const CategoryPlaces& p = rules.places;
    unsigned mask = 0;
    int pairs = 0;
    int pairRank = -1;
    int trips = 0;
    int quad = -1;
    int single = -1;
    for (int r = 0; r < kRankCount; ++r) {
        mask |= counts[r] != 0 ? 1u << r : 0u;
        switch (counts[r]) {
        case 1:
            single = r;
            break;
        case 2:
            ++pairs;
            pairRank = r;
            break;
        case 3:
            ++trips;
            break;
        case 4:
            quad = r;
            break;
        default:
            break;
        }
    }
    if (quad >= 0) {
        return fourPlace(rules, quad, single);
    }
    if (trips > 0) {
        return pairs > 0 ? p.fullHouse : p.threeOfAKind;
    }
    if (pairs == 2) {
        return p.twoPair;
    }
    if (pairs == 1) {
        return isHighRank(pairRank) ? std::max<std::int32_t>(p.highPair, 0) : 0;
    }
    const bool straight = fitsRun(mask);
    if (suited) {
        if (mask == kRoyalRanks) {
            return p.royalFlush;
        }
        return straight ? p.straightFlush : p.flush;
    }
    return straight ? p.straight : 0;
}

// Deuces Wild: each deuce stands for whatever card makes the best hand, so
// the hand is the best of the categories its other cards can reach.
std::int32_t deucesCategory(const GameRules& rules,
                            const std::array<std::uint8_t, kRankCount>& counts, bool suited) {
    const CategoryPlaces& p = rules.places;
    const int wild = counts[rank::Two];
    if (wild == 4) {
        return p.fourDeuces;
    }
    unsigned mask = 0;
    int most = 0;
    int pairs = 0;
    for (int r = 0; r < kRankCount; ++r) {
        if (r == rank::Two || counts[r] == 0) {
            continue;
        }
        mask |= 1u << r;
        most = std::max<int>(most, counts[r]);
        pairs += counts[r] == 2 ? 1 : 0;
    }
    const bool allDifferent = most == 1;
    // The categories are listed from the lowest up, so the best is the
    // highest place that the hand reaches.
    std::int32_t best = 0;
    const auto reach = [&best](bool reached, std::int8_t place) {
        if (reached && place > best) {
            best = place;
        }
    };
    reach(most + wild >= 3, p.threeOfAKind);
    reach(allDifferent && fitsRun(mask), p.straight);
    reach(suited, p.flush);
    // Three and two, or two pairs and a deuce; anything more is four.
    reach((most == 3 && pairs == 1) || (pairs == 2 && wild == 1), p.fullHouse);
    reach(most + wild >= 4, p.fourOfAKind);
    reach(suited && fitsRun(mask), p.straightFlush);
    reach(most + wild == 5, p.fiveOfAKind);
    reach(suited && wild > 0 && (mask & ~kRoyalRanks) == 0, p.wildRoyal);
    reach(suited && wild == 0 && mask == kRoyalRanks, p.royalFlush);
    return best;
}

// The places of the categories of the catalogue's hand lists.
constexpr CategoryPlaces kJacksPlaces = [] {
    CategoryPlaces p;
    p.highPair = 1;
    p.twoPair = 2;
    p.threeOfAKind = 3;
    p.straight = 4;
    p.flush = 5;
    p.fullHouse = 6;
    p.fourOfAKind = 7;
    p.straightFlush = 8;
    p.royalFlush = 9;
    return p;
}();

// Jacks or Better's first seven, then fours by rank group.
constexpr CategoryPlaces withFours(std::int8_t high, std::int8_t low, std::int8_t aces,
                                   std::int8_t straightFlush, std::int8_t royal) {
    CategoryPlaces p = kJacksPlaces;
    p.fourOfAKind = -1;
    p.foursHigh = high;
    p.foursLow = low;
    p.foursAces = aces;
    p.straightFlush = straightFlush;
    p.royalFlush = royal;
    return p;
}

constexpr CategoryPlaces kBonusPlaces = withFours(7, 8, 9, 10, 11);

constexpr CategoryPlaces kDoubleDoublePlaces = [] {
    CategoryPlaces p = withFours(7, 8, 9, 12, 13);
    p.foursLowKicker = 10;
    p.foursAcesKicker = 11;
    return p;
}();

constexpr CategoryPlaces kSuperDoublePlaces = [] {
    CategoryPlaces p = withFours(7, 8, 10, 11, 12);
    p.foursFaces = 9;
    return p;
}();

// Triple Double Bonus lists the straight flush below the fours.
constexpr CategoryPlaces kTripleDoublePlaces = [] {
    CategoryPlaces p = withFours(8, 9, 10, 7, 13);
    p.foursLowKicker = 11;
    p.foursAcesKicker = 12;
    return p;
}();

constexpr CategoryPlaces kDeucesPlaces = [] {
    CategoryPlaces p;
    p.threeOfAKind = 1;
    p.straight = 2;
    p.flush = 3;
    p.fullHouse = 4;
    p.fourOfAKind = 5;
    p.straightFlush = 6;
    p.fiveOfAKind = 7;
    p.wildRoyal = 8;
    p.fourDeuces = 9;
    p.royalFlush = 10;
    return p;
}();

// The full-house and flush pays a table's name gives: "10/7" is 10 and 7.
struct NamedPays {
    std::int32_t fullHouse = 0;
    std::int32_t flush = 0;
};
NamedPays paysNamed(std::string_view name) {
    NamedPays pays;
    std::int32_t* target = &pays.fullHouse;
    for (const char c : name) {
        if (c == '/') {
            target = &pays.flush;
        } else {
            *target = *target * 10 + (c - '0');
        }
    }
    return pays;
}

GameRules makeRules(int id, std::string_view key, HandRules hands, const CategoryPlaces& places) {
    GameRules rules;
    rules.id = id;
    rules.key = key;
    rules.hands = hands;
    rules.places = places;
    for (const bool alt : {false, true}) {
        NamedPayTable& table = rules.payTables[alt ? 1 : 0];
        table.name = payTableNames[static_cast<std::size_t>(id * 2 + (alt ? 1 : 0))];
        table.row = basePayTables[static_cast<std::size_t>(id)];
        const NamedPays pays = paysNamed(table.name);
        table.row[static_cast<std::size_t>(places.fullHouse)] = pays.fullHouse;
        table.row[static_cast<std::size_t>(places.flush)] = pays.flush;
    }
    return rules;
}

const std::array<GameRules, kGameCount>& registry() {
    static const std::array<GameRules, kGameCount> rules{{
        makeRules(game::JacksOrBetter, "jacks", HandRules::JacksOrBetter, kJacksPlaces),
        makeRules(game::BonusPoker, "bonus", HandRules::BonusFours, kBonusPlaces),
        makeRules(game::BonusDeluxe, "deluxe", HandRules::JacksOrBetter, kJacksPlaces),
        makeRules(game::DeucesWild, "deuces", HandRules::DeucesWild, kDeucesPlaces),
        makeRules(game::DoubleBonus, "double-bonus", HandRules::BonusFours, kBonusPlaces),
        makeRules(game::DoubleDoubleBonus, "double-double", HandRules::DoubleDoubleFours,
                  kDoubleDoublePlaces),
        makeRules(game::SuperDoubleBonus, "super-double", HandRules::SuperDoubleFours,
                  kSuperDoublePlaces),
        makeRules(game::TripleDoubleBonus, "triple-double", HandRules::DoubleDoubleFours,
                  kTripleDoublePlaces),
        makeRules(game::SuperAcesBonus, "super-aces", HandRules::BonusFours, kBonusPlaces),
    }};
    return rules;
}

} // namespace

std::int32_t GameRules::categoryOfRanks(const std::array<std::uint8_t, kRankCount>& rankCounts,
                                        bool suited) const {
    return wildDeuces() ? deucesCategory(*this, rankCounts, suited)
                        : naturalCategory(*this, rankCounts, suited);
}

std::int32_t GameRules::categoryOf(const std::array<Card, kHandSize>& cards) const {
    std::array<std::uint8_t, kRankCount> counts{};
    int suit = -1;
    bool suited = true;
    for (const Card card : cards) {
        assert(isValidCard(card));
        ++counts[rankOf(card)];
        if (wildDeuces() && rankOf(card) == rank::Two) {
            continue;
        }
        suited = suited && (suit < 0 || suit == suitOf(card));
        suit = suitOf(card);
    }
    return categoryOfRanks(counts, suited);
}

std::optional<bool> GameRules::altPayTableNamed(std::string_view name) const {
    for (const bool alt : {false, true}) {
        if (payTable(alt).name == name) {
            return alt;
        }
    }
    return std::nullopt;
}

std::span<const GameRules, kGameCount> allGameRules() {
    return registry();
}

const GameRules& gameRules(int id) {
    assert(isValidGameId(id));
    return registry()[static_cast<std::size_t>(id)];
}

const GameRules* gameRulesByKey(std::string_view key) {
    for (const GameRules& rules : registry()) {
        if (rules.key == key) {
            return &rules;
        }
    }
    return nullptr;
}

} // namespace vexley
