#pragma once

// The rules of every game in one registry: each game's definition (game
// definition.h) with what the engine derives from it once: where each kind
// of hand sits, which category a four of a kind of each rank and kicker
// takes, which pairs pay. Everything that depends on the game (evaluation,
// pays, statistics, the analyzer, the screens, the command line) asks the
// game's entry here, and everything sized per game is sized from the
// registry's length.

#include "engine/card.h"
#include "engine/game_catalogue.h"
#include "engine/game_definition.h"

#include <array>
#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

namespace vexley {

// The most categories a game has ("No Winner" included): the pay-table width.
inline constexpr int kMaxCategories = kPayTableSize;

class GameRules {
  public:
    // The rules of `definition` as game `id`; the definition must be valid
    // (validGameDefinition).
    GameRules(int id, GameDefinition definition);

    int id = 0;
    std::string_view key; // short key: the command line's --game value, "jacks"
    // The regular table (the alternative flag clear) and the alternative one.
    std::array<NamedPayTable, 2> payTables;

    const GameDefinition& definition() const { return definition_; }

    // The catalogue entry: names, statistics captions, playable flag. Its
    // name list lives as long as these rules.
    GameInfo info() const;
    std::string_view name() const { return definition_.catalogueName; }
    // One name per category, "No Winner" first.
    std::span<const std::string_view> categoryNames() const { return names_; }
    int categoryCount() const { return static_cast<int>(names_.size()); }
    bool playable() const { return definition_.playable; }
    const WildCards& wild() const { return definition_.wild; }
    bool wildDeuces() const { return definition_.wild.deuces; }

    // Category `category` (0 .. categoryCount() - 1).
    const CategoryDef& category(int category) const;
    // The kind of hand category `category` holds; NoWin out of range.
    HandKind kindOf(std::int32_t category) const;
    // The first category holding `kind`; -1 when the game has none.
    std::int8_t place(HandKind kind) const { return places_[static_cast<std::size_t>(kind)]; }

    // The ranks whose pair pays (empty when no pair does).
    RankSet payingPairs() const { return payingPairs_; }
    // The category of four cards of rank `quad` with a fifth card of rank
    // `kicker` (-1: the kicker is unknown or wild); 0 when no four category
    // takes it.
    std::int8_t fourCategory(int quad, int kicker) const;
    // Whether fours of a kind pay by rank (more than one category takes
    // them without a kicker), and whether some pay by the kicker too.
    bool foursByRank() const { return foursByRank_; }
    bool foursByKicker() const { return foursByKicker_; }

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
    bool ranksAlike(const GameRules& other) const;

    // The flag of the pay table called `name`, if the game has one.
    std::optional<bool> altPayTableNamed(std::string_view name) const;

  private:
    std::int32_t naturalCategory(const std::array<std::uint8_t, kRankCount>& counts,
                                 bool suited) const;
    std::int32_t wildCategory(const std::array<std::uint8_t, kRankCount>& counts,
                              bool suited) const;

    GameDefinition definition_;
    std::vector<std::string_view> names_;
    std::array<std::int8_t, static_cast<std::size_t>(HandKind::RoyalFlush) + 1> places_{};
    RankSet payingPairs_ = 0;
    // [quad rank][kicker rank, or kRankCount for none]
    std::array<std::array<std::int8_t, kRankCount + 1>, kRankCount> fours_{};
    bool foursByRank_ = false;
    bool foursByKicker_ = false;
};

// Why `definition` cannot be a game, or nothing when it can: too many or too
// few categories, a kind a game of its wild cards cannot make, a four of a
// kind no category takes, pays that do not fit.
std::optional<std::string> gameDefinitionProblem(const GameDefinition& definition);

// How many games there are: the built-in ones, then those added.
int gameCount();

// The rules of every game, indexed by game id.
std::span<const GameRules> allGameRules();

// The rules of game `id`; id must be valid.
const GameRules& gameRules(int id);

// The rules whose key is `key`, if any.
const GameRules* gameRulesByKey(std::string_view key);

// The most games there can be, built-in and added.
inline constexpr int kMaxGames = 40;

// Adds a game after the others and returns its id, or -1 when the
// definition has a problem, its key is taken or there is no room. Games are
// added at start-up, before any window or table is sized from the count.
int addGame(GameDefinition definition);

} // namespace vexley
