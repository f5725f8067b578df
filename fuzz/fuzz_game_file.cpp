// A player's game file, whatever it holds: reading never fails in any other
// way than a refusal with a reason and a line of the file, a game read is
// always one the registry takes, and reading the same text twice gives the
// same answer.

#include "engine/game_file.h"
#include "engine/game_rules.h"
#include "fuzz/ini_profile.h"

#include <algorithm>
#include <string>
#include <string_view>

namespace {

using vexley::fuzz::check;

bool sameCategory(const vexley::CategoryDef& a, const vexley::CategoryDef& b) {
    return a.kind == b.kind && a.name == b.name && a.shortName == b.shortName &&
           a.caption.lineCount == b.caption.lineCount && a.caption.lines == b.caption.lines &&
           a.possibleWin == b.possibleWin && a.fourRanks == b.fourRanks && a.kickers == b.kickers;
}

bool sameGame(const vexley::GameDefinition& a, const vexley::GameDefinition& b) {
    const auto sameTable = [](const vexley::NamedPayTable& x, const vexley::NamedPayTable& y) {
        return x.name == y.name && x.row == y.row;
    };
    return a.key == b.key && a.catalogueName == b.catalogueName &&
           a.statsPageName == b.statsPageName && a.statsButton == b.statsButton &&
           a.keyWord == b.keyWord &&
           std::equal(a.categories.begin(), a.categories.end(), b.categories.begin(),
                      b.categories.end(), sameCategory) &&
           a.lowestPayingPair == b.lowestPayingPair && a.wild == b.wild &&
           sameTable(a.payTables[0], b.payTables[0]) && sameTable(a.payTables[1], b.payTables[1]) &&
           a.helpBlurb == b.helpBlurb && a.logo.line1 == b.logo.line1 &&
           a.logo.line2 == b.logo.line2 && a.logo.plateRgb == b.logo.plateRgb &&
           a.playable == b.playable;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    const vexley::GameFileRead first = vexley::readGameFile(text);
    const vexley::GameFileRead second = vexley::readGameFile(text);

    check(first.ok() == second.ok() && first.line == second.line && first.reason == second.reason,
          "the same text is read the same way twice");
    if (!first.ok()) {
        const auto lines = static_cast<int>(std::count(text.begin(), text.end(), '\n')) + 1;
        check(!first.reason.empty(), "a refusal gives its reason");
        check(first.line >= 0 && first.line <= lines, "a refusal names a line of the file");
        return 0;
    }
    const vexley::GameDefinition& game = *first.definition;
    check(sameGame(game, *second.definition), "the same text makes the same game twice");
    check(!vexley::gameDefinitionProblem(game), "a game read is one the registry takes");
    check(vexley::gameRulesByKey(game.key) == nullptr, "a game read has a key of its own");
    check(game.keyWord == "Game-" + std::string(game.key),
          "its settings have a section of their own");
    // The registry derives its rules from it without tripping an assertion.
    const vexley::GameRules rules(vexley::gameCount(), game);
    check(rules.categoryCount() == static_cast<int>(game.categories.size()),
          "every category is the game's");
    return 0;
}
