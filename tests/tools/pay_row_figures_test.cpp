// The pay-table dialog's figures for a preset are the `return` command's.

#include "engine/custom_pays.h"
#include "engine/game_rules.h"
#include "engine/pay_presets.h"
#include "strategy/pay_row_figures.h"

#include "tests/tools/run_analyze.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <sstream>

namespace vexley::analyze {
namespace {

using test_support::Outcome;
using test_support::run;

// Figures are compared as text, so both sides agree only to the decimals that `format` keeps. It
// must take exactly one double; text past 63 characters is cut.
std::string printed(const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    return text;
}

// The value after "label" on the command's line that starts with it.
std::string lineAfter(const std::string& out, const std::string& label) {
    std::istringstream lines(out);
    for (std::string line; std::getline(lines, line);) {
        // The first matching line wins, so the label has to be specific enough to skip earlier
        // lines.
        if (line.starts_with(label)) {
            return line.substr(label.size());
        }
    }
    // With no such line the result is empty, which fails the caller's comparison instead of
    // passing unnoticed.
    return {};
}

TEST(PayRowFiguresTest, PresetFiguresEqualTheReturnCommand) {
    const struct {
        int game;
        const char* preset;
    } cases[] = {
        {game::DeucesWild, "Full Pay"}, {game::DoubleBonus, "10/7/80"}, {game::BonusDeluxe, "8/6"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        const GameRules& rules = gameRules(c.game);
        const PayPreset* preset = payPresetNamed(c.game, c.preset);
        // A failed ASSERT ends the whole test, so the presets after this one are not tried.
        ASSERT_NE(preset, nullptr);
        const PayRowFigures figures = payRowFigures(ExactAnalyzer(rules), c.game, preset->row);

        // The command gets the preset's pays as text, not its name, so both sides work from the
        // same row.
        const Outcome cli = run({"return", "--game", std::string(rules.key), "--pays",
                                 payFigures(c.game, preset->row), "--strategy", "optimal"});
        ASSERT_EQ(cli.status, 0) << cli.err;
        // The rate is a fraction: 0.9954 must print as "99.5400 %", with nothing after it on the
        // line.
        EXPECT_EQ(lineAfter(cli.out, "Optimal play: return "),
                  printed("%.4f", figures.returnRate * 100.0) + " %");
        // The royal's row ends with its "1 in" figure.
        const std::string royal = lineAfter(
            cli.out, std::string(rules.categoryNames()[rules.place(HandKind::RoyalFlush)]) + " ");
        ASSERT_TRUE(figures.royalOneIn);
        // The leading space makes the whole number match: 140.25 does not pass for 40.25.
        EXPECT_TRUE(royal.ends_with(" " + printed("%.2f", *figures.royalOneIn))) << royal;
    }
}

} // namespace
} // namespace vexley::analyze
