// The four strategy tables as data, their selection and their list lines.

#include "strategy/strategy_tables.h"

#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>

namespace vexley {
namespace {

// Pins the contents of the hand-made strategy lists, which are chosen by game and pay table flag
// and read by rank from 1 at the top. One group of tests checks each list by itself: its length,
// its first and last rows, falling values and no repeated pattern. Another compares the lists with
// each other, for names and for the ranks they share. The rest cover spot values, the selection by
// game id and table name, and the text of a printed line.
struct TableCase {
    StrategyGame game;
    bool altPayTable;
    const char* label;
    int rows;
    float redrawValue;
    const char* fourOfAKindName;
};

constexpr TableCase kTables[] = {
    {StrategyGame::JacksOrBetter, true, "(9/6)", 45, 0.3598f, "Pat Four of a kind"},
    {StrategyGame::JacksOrBetter, false, "(8/5)", 45, 0.3564f, "Pat Four of a kind"},
    {StrategyGame::BonusDeluxe, false, "(8/6)", 47, 0.3231f, "Pat Four of a Kind"},
    {StrategyGame::BonusDeluxe, true, "(8/5)", 47, 0.3211f, "Pat Four of a Kind"},
};

TEST(StrategyTables, ShapeOfEachTable) {
    for (const TableCase& c : kTables) {
        const StrategyTable table = strategyTable(c.game, c.altPayTable);
        SCOPED_TRACE(c.label);
        EXPECT_EQ(table.label(), c.label);
        // This has to stop the test on a mismatch, because c.rows is used as a rank just below.
        ASSERT_EQ(table.size(), c.rows);
        EXPECT_EQ(table.row(1).name, "Pat Royal");
        EXPECT_FLOAT_EQ(table.row(1).expectedValue, 800.0f);
        EXPECT_EQ(table.row(c.rows).name, "Redraw");
        EXPECT_FLOAT_EQ(table.row(c.rows).expectedValue, c.redrawValue);

        std::set<HoldPattern> patterns;
        for (int rank = 1; rank <= table.size(); ++rank) {
            const StrategyRow& row = table.row(rank);
            SCOPED_TRACE(std::string(row.name));
            EXPECT_LE(row.name.size(), 26u);
            EXPECT_TRUE(patterns.insert(row.pattern).second) << "pattern listed twice";
            if (rank > 1) {
                // Equal neighbours are allowed: in the alternate Bonus Deluxe table, KTs at rank
                // 42 and King at 43 both stand at 0.4266.
                EXPECT_LE(row.expectedValue, table.row(rank - 1).expectedValue);
            }
            if (row.pattern == HoldPattern::PatFourOfAKind) {
                EXPECT_EQ(row.name, c.fourOfAKindName);
            }
        }
    }
}

TEST(StrategyTables, APatternHasOneNameInEveryTable) {
    std::map<HoldPattern, std::string_view> names;
    for (const TableCase& c : kTables) {
        const StrategyTable table = strategyTable(c.game, c.altPayTable);
        for (const StrategyRow& row : table.rows) {
            if (row.pattern == HoldPattern::PatFourOfAKind) {
                continue; // spelled per game, checked above
            }
            // emplace leaves an existing entry alone, so the first list to show a pattern sets its
            // name and the later lists are compared with that.
            const auto [it, added] = names.emplace(row.pattern, row.name);
            EXPECT_EQ(it->second, row.name) << c.label;
        }
    }
    // A Bonus Deluxe list has 47 different patterns, 46 without the four of a kind. The total
    // stays at 46 only if the 45-row lists bring no pattern of their own.
    EXPECT_EQ(names.size(), 46u); // 47 patterns, the four of a kind left out
}

TEST(StrategyTables, BothTablesOfAGameShareTheirTopRanks) {
    const struct {
        StrategyGame game;
        int sharedRanks;
    } games[] = {{StrategyGame::JacksOrBetter, 22}, {StrategyGame::BonusDeluxe, 18}};
    for (const auto& g : games) {
        const StrategyTable a = strategyTable(g.game, false);
        const StrategyTable b = strategyTable(g.game, true);
        for (int rank = 1; rank <= g.sharedRanks; ++rank) {
            EXPECT_EQ(a.row(rank).pattern, b.row(rank).pattern) << "rank " << rank;
        }
        // The next rank must differ, so sharedRanks is the exact length of the common top and not
        // just a lower bound. Only patterns are shared: Pat Flush is sixth in both Jacks or Better
        // lists, but worth 6 in one and 5 in the other.
        EXPECT_NE(a.row(g.sharedRanks + 1).pattern, b.row(g.sharedRanks + 1).pattern);
    }
}

TEST(StrategyTables, ValuesThatDifferBetweenPayTables) {
    const struct {
        StrategyGame game;
        bool alt;
        int rank;
        std::string_view name;
        float value;
    } rows[] = {
        {StrategyGame::JacksOrBetter, true, 4, "4 Royal", 18.4255f},
        {StrategyGame::JacksOrBetter, true, 6, "Pat Flush", 6.0f},
        {StrategyGame::JacksOrBetter, false, 6, "Pat Flush", 5.0f},
        {StrategyGame::JacksOrBetter, false, 23, "AKQJ", 0.5938f},
        {StrategyGame::BonusDeluxe, false, 19, "QJ9s", 0.7086f},
        {StrategyGame::BonusDeluxe, true, 19, "4 ST, Open, 2345-789T", 0.6809f},
        {StrategyGame::BonusDeluxe, true, 42, "KTs", 0.4266f},
        {StrategyGame::BonusDeluxe, true, 43, "King", 0.4266f},
    };
    for (const auto& r : rows) {
        // The reference is used after the temporary table is gone, so a StrategyTable has to refer
        // to rows stored elsewhere and must not own them.
        const StrategyRow& row = strategyTable(r.game, r.alt).row(r.rank);
        EXPECT_EQ(row.name, r.name) << "rank " << r.rank;
        EXPECT_FLOAT_EQ(row.expectedValue, r.value) << r.name;
    }
}

TEST(StrategyTables, SelectionByGameIdAndPayTableName) {
    EXPECT_EQ(strategyGameFor(0), StrategyGame::JacksOrBetter);
    EXPECT_EQ(strategyGameFor(2), StrategyGame::BonusDeluxe);
    // A game without a hand-made list gives no value; it does not fall back to another game's
    // list.
    EXPECT_EQ(strategyGameFor(1), std::nullopt);
    EXPECT_EQ(strategyGameFor(9), std::nullopt);

    // The same name can mean different flags: "8/5" is the regular table here and the alternate
    // one in Bonus Deluxe. A result of false is still a found table; only nullopt means the game
    // has no such name.
    EXPECT_EQ(altPayTableFor(StrategyGame::JacksOrBetter, "9/6"), true);
    EXPECT_EQ(altPayTableFor(StrategyGame::JacksOrBetter, "8/5"), false);
    EXPECT_EQ(altPayTableFor(StrategyGame::JacksOrBetter, "8/6"), std::nullopt);
    EXPECT_EQ(altPayTableFor(StrategyGame::BonusDeluxe, "8/6"), false);
    EXPECT_EQ(altPayTableFor(StrategyGame::BonusDeluxe, "8/5"), true);
    EXPECT_EQ(altPayTableFor(StrategyGame::BonusDeluxe, "9/6"), std::nullopt);
}

TEST(StrategyTables, ListLineFormat) {
    const StrategyTable table = strategyTable(StrategyGame::JacksOrBetter, true);
    // The rank is right-aligned in 5 characters and followed by 3 blanks, the name is padded to 33
    // and the value right-aligned in 10 with four decimals. "Pat Royal" has 9 letters and blanks,
    // so 24 more follow; "Redraw" has 6 and gets 27.
    EXPECT_EQ(formatStrategyLine(1, table.row(1)),
              "    1   Pat Royal" + std::string(24, ' ') + "  800.0000");
    EXPECT_EQ(formatStrategyLine(4, table.row(4)),
              "    4   4 Royal" + std::string(26, ' ') + "   18.4255");
    EXPECT_EQ(formatStrategyLine(45, table.row(45)),
              "   45   Redraw" + std::string(27, ' ') + "    0.3598");
}

} // namespace
} // namespace vexley
