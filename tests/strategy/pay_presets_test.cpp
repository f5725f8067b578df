// The published pay tables offered as presets: each game's list, and the
// returns of some of them with perfect play against their published figures.

#include "engine/custom_pays.h"
#include "engine/game_rules.h"
#include "engine/pay_presets.h"
#include "strategy/pay_row_figures.h"

#include <gtest/gtest.h>

#include <cctype>
#include <set>
#include <string>

namespace vexley {
namespace {

// Checks the lists of pay tables in two stages. The first test walks the list of each registered
// game and pins its order, the validity and uniqueness of its entries and the lookup by name. The
// parameterized test then takes a few names through that same lookup, has an ExactAnalyzer work
// out the figures of the row and compares them with published values.
TEST(PayPresetsTest, EachGameListsItsOwnTablesFirstThenOtherValidTables) {
    for (const GameRules& rules : allGameRules()) {
        SCOPED_TRACE(std::string(rules.name()));
        const auto presets = payPresets(rules.id);
        ASSERT_GE(presets.size(), 2u);
        for (const bool alt : {false, true}) {
            // The regular table sits at index 0 and the alternate one at index 1; the size check
            // above keeps both reads in range.
            const PayPreset& own = presets[alt ? 1 : 0];
            EXPECT_EQ(own.name, rules.payTable(alt).name);
            EXPECT_EQ(own.row, rules.payTable(alt).row);
            EXPECT_EQ(own.altPayTable, alt);
        }
        std::set<std::string_view> names;
        std::set<PayTable> rows;
        for (const PayPreset& preset : presets) {
            SCOPED_TRACE(std::string(preset.name));
            EXPECT_TRUE(isValidPayRow(rules.id, preset.row));
            EXPECT_TRUE(names.insert(preset.name).second) << "one name, one table";
            EXPECT_TRUE(rows.insert(preset.row).second) << "no table twice";
            // Pointers are compared, not contents: the lookup has to return the very element of
            // the list, not an equal copy.
            EXPECT_EQ(payPresetNamed(rules.id, preset.name), &preset);
            // The index comes from the address: entries 0 and 1 carry a flag, and from index 2 on
            // it must be empty.
            EXPECT_EQ(preset.altPayTable.has_value(), &preset - presets.data() < 2);
        }
    }
    // Names are looked up within one game: "Full Pay" is found for Deuces Wild below, but not
    // here.
    EXPECT_EQ(payPresetNamed(game::JacksOrBetter, "Full Pay"), nullptr);
}

struct PresetReturn {
    int game;
    const char* name;
    double percent;        // as published (docs/returns.md gives four decimals)
    double tolerance;      // half a unit of its last digit
    double royalOneIn = 0; // docs/returns.md, when given
};

class PresetReturnTest : public testing::TestWithParam<PresetReturn> {};

TEST_P(PresetReturnTest, MatchesPublishedFigure) {
    const PresetReturn& c = GetParam();
    const PayPreset* preset = payPresetNamed(c.game, c.name);
    ASSERT_NE(preset, nullptr);
    const ExactAnalyzer analyzer(gameRules(c.game));
    const PayRowFigures figures = payRowFigures(analyzer, c.game, preset->row);
    EXPECT_NEAR(figures.returnRate * 100.0, c.percent, c.tolerance);
    ASSERT_TRUE(figures.royalOneIn);
    if (c.royalOneIn > 0) {
        EXPECT_NEAR(*figures.royalOneIn, c.royalOneIn, 0.005);
    }
}

INSTANTIATE_TEST_SUITE_P(
    Presets, PresetReturnTest,
    testing::Values(PresetReturn{game::JacksOrBetter, "9/6", 99.5439, 0.00005, 40390.55},
                    PresetReturn{game::JacksOrBetter, "6/5", 95.00, 0.005},
                    PresetReturn{game::DeucesWild, "Full Pay", 100.7620, 0.00005, 45281.93},
                    PresetReturn{game::DeucesWild, "Illinois", 98.91, 0.005},
                    PresetReturn{game::DoubleDoubleBonus, "10/6", 100.07, 0.005},
                    PresetReturn{game::TripleDoubleBonus, "9/7", 99.5778, 0.00005, 45358.10}),
    [](const testing::TestParamInfo<PresetReturn>& info) {
        std::string name = std::string(gameRules(info.param.game).key) + "_" + info.param.name;
        for (char& c : name) {
            // GoogleTest wants letters, digits and underscores here, so "9/6" turns into "9_6".
            // The cast is needed because isalnum is undefined for a negative char.
            c = std::isalnum(static_cast<unsigned char>(c)) ? c : '_';
        }
        return name;
    });

} // namespace
} // namespace vexley
