#pragma once

// The ledger of skill and luck over recorded rounds, for the running session
// and for all time, per game and in total. Expected figures are what the
// holds win on average given the dealt cards: "skill cost" is what the
// player's holds gave away against perfect play, "luck" is how far the draws
// came out above or below what the player's own holds were worth.

#include "engine/game_rules.h"
#include "strategy/round_record.h"

#include <array>
#include <cstdint>
#include <string>
#include <vector>

namespace vexley {

// The figures of one round that the ledger adds up; the history loads only
// these when it builds a ledger.
struct RoundFigures {
    std::int64_t id = 0;
    std::int64_t session = 0;
    int gameId = 0;
    std::int64_t bet = 0; // credits bet on the three hands
    std::int64_t win = 0;
    double ownExpected = 0;
    double bestExpected = 0;
    double variance = 0;

    static RoundFigures of(const RoundRecord& record);
};

// The pay table a round was played under, as the ledger tells tables apart:
// a named table by its name, a table of the player's own by its name and its
// pays together.
struct PlayedTable {
    std::string name; // "9/6", the player's name for their table or its figures
    std::string pays; // the figures of the player's own table, "" for a named table

    static PlayedTable of(const RoundRecord& record);
    friend bool operator==(const PlayedTable&, const PlayedTable&) = default;
};

struct LedgerTotals {
    std::int64_t rounds = 0;
    std::int64_t bet = 0;       // credits bet
    std::int64_t won = 0;       // credits won
    double ownExpected = 0;     // credits the player's holds were worth
    double perfectExpected = 0; // credits the best holds were worth
    double variance = 0;        // of the total won, given the holds

    double skillCost() const { return perfectExpected - ownExpected; }
    double luck() const { return static_cast<double>(won) - ownExpected; }

    void add(const RoundFigures& round);
};

// One point of the chart per round: the bank (credits won less credits bet
// since the first round shown), what the player's holds made it on average,
// and the standard deviation of the bank about that line.
struct BankPoint {
    double bank = 0;
    double expected = 0;
    double deviation = 0;
};

// A round whose hold cost something, by its history number.
struct Mistake {
    std::int64_t roundId = 0;
    double cost = 0; // credits

    friend bool operator==(const Mistake&, const Mistake&) = default;
};

inline constexpr std::size_t kShownMistakes = 10;

// The rounds of one game played under one pay table.
struct TableTotals {
    int gameId = 0;
    PlayedTable table;
    LedgerTotals totals;
};

// The figures of one span of rounds.
struct LedgerScope {
    LedgerTotals total;
    std::array<LedgerTotals, kMaxGames> perGame{};
    // Per game and pay table, in the order of each one's first round; only
    // rounds added with their table count here.
    std::vector<TableTotals> perTable;
    std::vector<BankPoint> chart;
    std::vector<Mistake> topMistakes; // most expensive first, at most kShownMistakes

    void add(const RoundFigures& round, const PlayedTable& table = {});
};

class Ledger {
  public:
    // `currentSession` marks the rounds of this program run.
    explicit Ledger(std::int64_t currentSession) : currentSession_(currentSession) {}

    // Rounds are added oldest first, with the table they were played under
    // (an empty name leaves the round out of the per-table figures).
    void add(const RoundFigures& round, const PlayedTable& table = {});
    void reserve(std::size_t rounds) { allTime_.chart.reserve(rounds); }

    const LedgerScope& thisSession() const { return session_; }
    const LedgerScope& allTime() const { return allTime_; }
    std::int64_t currentSession() const { return currentSession_; }

  private:
    std::int64_t currentSession_;
    LedgerScope session_;
    LedgerScope allTime_;
};

} // namespace vexley
