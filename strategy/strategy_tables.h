#pragma once

// The four strategy tables: for each playable game and pay table, every hold
// pattern the advisor knows, best first, with the expected value of playing it.

#include <cstdint>
#include <optional>
#include <span>
#include <string>
#include <string_view>

namespace vexley {

// A hold pattern: the test behind a row name. A pattern means the same test in
// every table; the tables differ only in the order of their rows.
enum class HoldPattern : std::uint8_t {
    PatRoyal,
    PatStraightFlush,
    PatFourOfAKind,
    FourRoyal,
    PatFullHouse,
    PatFlush,
    ThreeOfAKind,
    PatStraight,
    FourStraightFlushOpen,
    TwoPair,
    FourStraightFlushInside,
    HighPair,
    ThreeRoyal,
    FourFlush,
    TenToKing, // TJQK
    LowPair,
    NineToQueen,         // 9TJQ
    EightToJack,         // 89TJ
    QueenJackNineSuited, // QJ9s
    JackTenNineSuited,   // JT9s
    FourStraightOpen,
    QueenJackEightSuited, // QJ8s
    ThreeStraightFlushOpen,
    KingNineSuited,        // KQ9s, KJ9s
    OneHighOneGapSuited,   // QT9s, JT8s, J98s
    QueenJackSuited,       // QJs
    AceToJack,             // AKQJ
    KingQueenOrJackSuited, // KQs, KJs
    AceHighSuited,         // AKs, AQs, AJs
    FourStraightInsideThreeHigh,
    ThreeStraightFlushTwoGapsOneHigh,
    ThreeStraightFlushOneGap,
    KingQueenJack,   // KQJ
    QueenJack,       // QJ
    JackTenSuited,   // JTs
    KingQueenOrJack, // KQ, KJ
    QueenTenSuited,  // QTs
    AceHigh,         // AK, AQ, AJ
    KingTenSuited,   // KTs
    Jack,
    Queen,
    King,
    Ace,
    ThreeStraightFlushTwoGapsNoHigh,
    Redraw,
    FourStraightInsideTwoHigh,
    FourStraightInside,
};
inline constexpr int kHoldPatternCount = static_cast<int>(HoldPattern::FourStraightInside) + 1;

// One row of a strategy table. The row's rank is its index + 1.
struct StrategyRow {
    HoldPattern pattern;
    std::string_view name; // at most 26 characters
    float expectedValue;   // credits returned per credit bet
};

// The two games that have strategy tables.
enum class StrategyGame : std::uint8_t { JacksOrBetter, BonusDeluxe };

struct StrategyTable {
    StrategyGame game;
    std::string_view payTable; // "9/6", "8/5" or "8/6"
    std::span<const StrategyRow> rows;
    // The rank of each pattern in this table, indexed by pattern; 0 when the
    // table has no row for it.
    std::span<const std::uint8_t, kHoldPatternCount> ranks;

    // "(9/6)" and the like, as the table's caption shows it.
    std::string label() const;
    const StrategyRow& row(int rank) const { return rows[static_cast<std::size_t>(rank - 1)]; }
    int size() const { return static_cast<int>(rows.size()); }
    int rankOf(HoldPattern pattern) const { return ranks[static_cast<std::size_t>(pattern)]; }
};

// The game that a game id (0..8) plays with a strategy table: 0 Jacks or
// Better, 2 Bonus Deluxe; none for the others.
std::optional<StrategyGame> strategyGameFor(int gameId);

// The game id of a game with a strategy table.
int gameIdFor(StrategyGame game);

// The active table, chosen by the game and the alternative pay-table flag:
// Jacks or Better 9/6 when set, 8/5 when clear; Bonus Deluxe 8/5 when set,
// 8/6 when clear.
StrategyTable strategyTable(StrategyGame game, bool altPayTable);

// The flag that selects the named pay table of a game, if the game has it.
std::optional<bool> altPayTableFor(StrategyGame game, std::string_view payTable);

// One line of the strategy table list: rank, name padded to 33 places and the
// expected value with four decimals, e.g. "    1   Pat Royal ...  800.0000".
std::string formatStrategyLine(int rank, const StrategyRow& row);

} // namespace vexley
