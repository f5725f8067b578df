#pragma once

// The rules of each of the nine games in one place: which pay categories the
// game has and what they are called, how five cards are ranked into them,
// the game's two pay tables and their names, its short key and whether it
// has a game screen. Everything that depends on the game (evaluation, pays,
// statistics, the analyzer, the command line) asks the game's entry here.
//
// Adding a game is one entry in the registry (game_rules.cpp) plus its
// catalogue names (game_catalogue.cpp) and its tests.

#include "engine/card.h"
#include "engine/game_catalogue.h"
#include "engine/pay_tables.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string_view>

namespace vexley {

// The most categories a game has (no win included): the pay-table width.
inline constexpr int kMaxCategories = kPayTableSize;

// How a game ranks five cards. The kinds differ in how fours of a kind are
// paid and in whether the Twos are wild.
enum class HandRules : std::uint8_t {
    JacksOrBetter,     // every four of a kind alike
    BonusFours,        // fours paid by rank group: Aces; 2-4; 5-K
    SuperDoubleFours,  // Aces; J-K; 2-4; 5-10
    DoubleDoubleFours, // as BonusFours, and the fifth card (kicker) counts
                       // for four Aces (a 2-4) and four 2-4s (an A-4)
    DeucesWild,        // the four Twos are wild; no pair pays
};

// Where each kind of hand sits in a game's category list; -1 when the game
// has no such category (a hand of that kind then falls to the next lower
// kind the game pays, in the end to no win, which is always 0).
struct CategoryPlaces {
    std::int8_t highPair = -1; // one pair of Jacks or better
    std::int8_t twoPair = -1;
    std::int8_t threeOfAKind = -1;
    std::int8_t straight = -1;
    std::int8_t flush = -1;
    std::int8_t fullHouse = -1;
    std::int8_t fourOfAKind = -1; // any four (Jacks or Better, Deuces Wild)
    std::int8_t foursHigh = -1;   // 5s thru Kings; Super Double: 5s thru 10s
    std::int8_t foursLow = -1;    // 2s, 3s, 4s
    std::int8_t foursFaces = -1;  // Jacks, Queens, Kings (Super Double)
    std::int8_t foursAces = -1;
    std::int8_t foursLowKicker = -1;  // 2s-4s with an A, 2, 3 or 4
    std::int8_t foursAcesKicker = -1; // Aces with a 2, 3 or 4
    std::int8_t straightFlush = -1;
    std::int8_t fiveOfAKind = -1;
    std::int8_t wildRoyal = -1; // royal flush made with deuces
    std::int8_t fourDeuces = -1;
    std::int8_t royalFlush = -1;

    friend bool operator==(const CategoryPlaces&, const CategoryPlaces&) = default;
};

// One named pay table of a game.
struct NamedPayTable {
    std::string_view name; // full-house pay / flush pay: "9/6"
    PayTable row{};
};

struct GameRules {
    int id = 0;
    std::string_view key; // short key: the command line's --game value, "jacks"
    HandRules hands = HandRules::JacksOrBetter;
    CategoryPlaces places;
    // The regular table (the alternative flag clear) and the alternative one.
    std::array<NamedPayTable, 2> payTables;

    // The catalogue entry: names, statistics captions, playable flag.
    const GameInfo& info() const { return gameInfo(id); }
    std::string_view name() const { return info().catalogueName; }
    // One name per category, "No Winner" first.
    std::span<const std::string_view> categoryNames() const { return info().handNames; }
    int categoryCount() const { return static_cast<int>(info().handNames.size()); }
    bool playable() const { return info().playable; }
    bool wildDeuces() const { return hands == HandRules::DeucesWild; }

    const NamedPayTable& payTable(bool altPayTable) const { return payTables[altPayTable ? 1 : 0]; }

    // The category of five different cards under these rules.
    std::int32_t categoryOf(const std::array<Card, kHandSize>& cards) const;

    // The category of a hand given by how many cards it has of each rank
    // (five in all) and whether its cards share a suit: all five, or with
    // wild deuces all cards other than the deuces. Suited hands have no two
    // cards (other than deuces) of one rank.
    std::int32_t categoryOfRanks(const std::array<std::uint8_t, kRankCount>& rankCounts,
                                 bool suited) const;

    // Whether `other` ranks every hand into the same category as this game.
    bool ranksAlike(const GameRules& other) const {
        return hands == other.hands && places == other.places;
    }

    // The flag of the pay table called `name`, if the game has one.
    std::optional<bool> altPayTableNamed(std::string_view name) const;
};

// The rules of every game, indexed by game id.
std::span<const GameRules, kGameCount> allGameRules();

// The rules of game `id`; id must be valid.
const GameRules& gameRules(int id);

// The rules whose key is `key`, if any.
const GameRules* gameRulesByKey(std::string_view key);

} // namespace vexley
