/*
 * Checks PayTableModel, which holds one game's pay row together with its name. Each test opens a
 * model on a row and a stored name, changes it through setPay, setName or choosePreset, and reads
 * back what those edits did to the name, the preset number or the problem text. The last test runs
 * the exact analysis on a preset's row and holds the result against fixed figures and against the
 * analyze command, run inside the test process.
 */
#include "ui/game/dialogs/pay_table_model.h"

#include "engine/game_rules.h"
#include "tools/analyze/commands.h"

#include <gtest/gtest.h>

#include <sstream>

namespace vexley {
namespace {

const PayPreset& presetOf(int gameId, std::string_view name) {
    const PayPreset* preset = payPresetNamed(gameId, name);
    EXPECT_NE(preset, nullptr) << name;
    return *preset;
}

// Turns a preset's name into its position in model.presets(), the number choosePreset takes, so
// most tests need not depend on the order of the presets. An unknown name marks the test failed
// and yields 0, so the test goes on with the first preset.
int presetNumber(const PayTableModel& model, std::string_view name) {
    const auto presets = model.presets();
    for (std::size_t i = 0; i < presets.size(); ++i) {
        if (presets[i].name == name) {
            return static_cast<int>(i);
        }
    }
    ADD_FAILURE() << "no preset " << name;
    return 0;
}

TEST(PayTableModel, ListsTheCategoriesBestFirstWithTheRoyalsBonus) {
    const PayTableModel model(game::DeucesWild, {payTableFor(game::DeucesWild, false), ""});
    EXPECT_EQ(model.title(), "Pay Table for Deuces Wild");
    const GameRules& rules = gameRules(game::DeucesWild);
    // One category of the rules is left out of the list, which ends at three of a kind, the lowest
    // hand Deuces Wild pays.
    ASSERT_EQ(model.categories().size(), static_cast<std::size_t>(rules.categoryCount() - 1));
    EXPECT_EQ(model.categories().front(), rules.place(HandKind::RoyalFlush));
    EXPECT_EQ(model.categories().back(), rules.place(HandKind::ThreeOfAKind));
    EXPECT_EQ(model.categoryName(rules.place(HandKind::FourDeuces)), "4-Deuce's");
    for (const int c : model.categories()) {
        EXPECT_EQ(model.isRoyal(c), c == rules.place(HandKind::RoyalFlush)) << c;
    }
    // The natural royal only: the royal made with deuces pays as its row says.
    EXPECT_FALSE(model.isRoyal(rules.place(HandKind::WildRoyal)));
    // The pay stays the plain 250 per coin; the bonus appears only in the note. At 5 coins that is
    // the difference between 1,250 and 4,000.
    EXPECT_EQ(model.pay(rules.place(HandKind::RoyalFlush)), 250);
    EXPECT_EQ(PayTableModel::royalBonusNote(), "800 per coin from 5 coins");
}

TEST(PayTableModel, TheNameFollowsThePaysUntilThePlayerTypesOne) {
    const int deuces = game::DeucesWild;
    const int fullHouse = gameRules(deuces).place(HandKind::FullHouse);
    // Deuces Wild's own regular table in force.
    PayTableModel model(deuces, {payTableFor(deuces, false), ""});
    // An empty stored name leaves the naming to the pays, and this row is the game's first preset.
    EXPECT_EQ(model.presetIndex(), 0);
    EXPECT_EQ(model.name(), "3/2");
    EXPECT_FALSE(model.nameTyped());

    model.choosePreset(presetNumber(model, "Full Pay"));
    EXPECT_EQ(model.row(), presetOf(deuces, "Full Pay").row);
    EXPECT_EQ(model.name(), "Full Pay");
    EXPECT_EQ(model.presetCaption(1), "4/3 (Not So Ugly Ducks)");

    // Pays of no published table go without a name ...
    model.setPay(fullHouse, 4);
    // Full Pay gives 3 for a full house, so a 4 there with the other pays unchanged matches no
    // preset: the index becomes -1 and the name empty.
    EXPECT_EQ(model.presetIndex(), -1);
    EXPECT_EQ(model.name(), "");
    // ... and back on a published table's pays take its name again.
    model.setPay(fullHouse, 3);
    EXPECT_EQ(model.name(), "Full Pay");

    // A typed name stays, blanks around it dropped, whatever the pays.
    model.setName("  Downtown Bar ");
    EXPECT_EQ(model.name(), "Downtown Bar");
    EXPECT_TRUE(model.nameTyped());
    // The same change that emptied the name above, so a name still following the pays would show
    // here.
    model.setPay(fullHouse, 4);
    EXPECT_EQ(model.name(), "Downtown Bar");
    EXPECT_EQ(model.chosen().name, "Downtown Bar");
    EXPECT_EQ(model.chosen().row, model.row());

    // A blank name hands it back to the pays; choosing a preset names the
    // table after it.
    model.setName("   ");
    EXPECT_FALSE(model.nameTyped());
    // Empty rather than "Full Pay", because the full house still pays 4 from the step before.
    EXPECT_EQ(model.name(), "");
    model.setName("Mine");
    model.choosePreset(presetNumber(model, "Illinois"));
    EXPECT_EQ(model.name(), "Illinois");
    EXPECT_FALSE(model.nameTyped());
}

TEST(PayTableModel, OpensOnThePlayersOwnTableAndName) {
    const int deuces = game::DeucesWild;
    const PayTable fullPay = presetOf(deuces, "Full Pay").row;
    // A stored name equal to the preset's own counts as not typed, just like an empty one. Both
    // read "Full Pay" at first and lose that name once the pays change; "My Casino" outlives the
    // change.
    const struct {
        const char* stored;
        bool typed; // the name is the player's, not the preset's
    } cases[] = {{"Full Pay", false}, {"My Casino", true}, {"", false}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.stored);
        PayTableModel model(deuces, {fullPay, c.stored});
        EXPECT_EQ(model.row(), fullPay);
        EXPECT_EQ(model.nameTyped(), c.typed);
        EXPECT_EQ(model.name(), c.typed ? c.stored : "Full Pay");
        // Opening alone cannot show whether the name is tied to the pays; moving the row off the
        // preset does.
        model.setPay(gameRules(deuces).place(HandKind::Straight), 3);
        EXPECT_EQ(model.name(), c.typed ? c.stored : "");
    }
}

TEST(PayTableModel, SaysWhyATableCannotBePlayed) {
    const int jacks = game::JacksOrBetter;
    const QString outOfRange =
        QStringLiteral("A pay is out of range (each pay 0 to 100,000 per coin).");
    const QString tooLong = QStringLiteral("The name is too long");
    const QString control = QStringLiteral("The name holds a control or format character");
    const struct {
        const char* what;
        std::int32_t royal;
        std::string name;
        QString problem; // the start of the one line; "" for a table that plays
    } cases[] = {
        {"largest pay", kMaxCustomPay, "", ""},
        {"pay over the largest", kMaxCustomPay + 1, "", outOfRange},
        {"negative pay", -1, "", outOfRange},
        {"nothing paid for a royal", 0, "", ""},
        {"name of 40", 250, std::string(kMaxCustomNameLength, 'x'), ""},
        {"name of 41", 250, std::string(kMaxCustomNameLength + 1, 'x'), tooLong},
        {"tab in the name", 250, "9\t6", control},
        {"right-to-left override in the name", 250, "\u202e6/9", control},
        {"next line U+0085 in the name", 250, "9\u00856", control},
        {"zero width joiner in the name", 250, "9\u200d6", control},
        {"accents in the name", 250, "Caf\u00e9 \ud55c", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        // A fresh model for each case, on a table that plays, so that only the royal's pay or the
        // name can cause a problem.
        PayTableModel model(jacks, {payTableFor(jacks, true), ""});
        model.setPay(category::RoyalFlush, c.royal);
        model.setName(c.name);
        EXPECT_EQ(model.playable(), c.problem.isEmpty()) << model.problem().toStdString();
        // Only the start is compared, since the expected name messages are just the opening words
        // of the line.
        EXPECT_TRUE(c.problem.isEmpty() ? model.problem().isEmpty()
                                        : model.problem().startsWith(c.problem))
            << model.problem().toStdString();
        EXPECT_EQ(model.problem().contains('\n'), false);
    }
}

// The return the command line prints for pays, "100.7620 %".
std::string cliReturn(int gameId, const PayTable& row) {
    // The pays go in as text made by payFigures, so the command has to read the row back from its
    // own argument format.
    const std::vector<std::string> args{"return",
                                        "--game",
                                        std::string(gameRules(gameId).key),
                                        "--pays",
                                        payFigures(gameId, row),
                                        "--strategy",
                                        "optimal"};
    std::istringstream in;
    std::ostringstream out;
    std::ostringstream err;
    analyze::CommandIo io{in, out, err};
    EXPECT_EQ(analyze::runAnalyze(args, io), analyze::kExitOk) << err.str();
    std::istringstream lines(out.str());
    const std::string label = "Optimal play: return ";
    // From "Optimal play: return 100.7620 %" this keeps "100.7620 %", the form returnText gives.
    for (std::string line; std::getline(lines, line);) {
        if (line.starts_with(label)) {
            return line.substr(label.size());
        }
    }
    // Matches no return figure, so the caller's comparison fails and shows the whole output.
    return "no return line in: " + out.str();
}

TEST(PayTableModel, APresetsReturnIsTheCommandLinesReturn) {
    const struct {
        int game;
        const char* preset;
        const char* returned; // the published figure
        const char* royal;
    } cases[] = {
        {game::DeucesWild, "Full Pay", "100.7620 %", "1 in 45,282"},
        {game::JacksOrBetter, "7/5", "96.1472 %", "1 in 40,172"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.preset);
        PayTableModel model(c.game, {payTableFor(c.game, false), ""});
        model.choosePreset(presetNumber(model, c.preset));
        // Analyses the row the model holds after choosePreset, not the preset's entry, so a wrong
        // choice would show in the figures.
        const PayRowFigures figures =
            payRowFigures(ExactAnalyzer(gameRules(c.game)), c.game, model.row());
        EXPECT_EQ(PayTableModel::returnText(figures), c.returned);
        // The fixed figure above catches an error shared by both paths; this line catches the
        // dialog and the command line drifting apart.
        EXPECT_EQ(PayTableModel::returnText(figures).toStdString(), cliReturn(c.game, model.row()));
        EXPECT_EQ(PayTableModel::royalText(figures), c.royal);
    }
    // Without a value for the royal there are no odds to print, so the text is a word instead of
    // "1 in N".
    EXPECT_EQ(PayTableModel::royalText(PayRowFigures{0.5, std::nullopt}), "never");
}

} // namespace
} // namespace vexley
