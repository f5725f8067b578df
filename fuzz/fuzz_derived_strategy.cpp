// A cached strategy list's file, whatever it holds, read as the list of
// Jacks or Better 9/6 and of Deuces Wild 3/2: it is refused, or it gives a
// list whose rows are rows of the game (each class one of the game's, none
// twice, the classes of a row of one family and named as the derivation
// names them, "Redraw" last, no more rows than the limit) with finite
// figures, and whose text reads back to the same list. The figures are
// checked against the deals elsewhere (that takes a second a list).

#include "engine/game_rules.h"
#include "fuzz/ini_profile.h"
#include "strategy/class_families.h"
#include "strategy/derived_strategy_cache.h"
#include "strategy/hold_class_index.h"

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

using vexley::fuzz::check;

struct Table {
    const vexley::GameRules& rules;
    vexley::PayTable pays;
};

std::vector<Table> tables() {
    const vexley::GameRules& jacks = vexley::gameRules(vexley::game::JacksOrBetter);
    const vexley::GameRules& deuces = vexley::gameRules(vexley::game::DeucesWild);
    return {{jacks, jacks.payTable(true).row}, {deuces, deuces.payTable(false).row}};
}

void checkList(const Table& table, const vexley::DerivedStrategy& list) {
    const vexley::HoldClassIndex& index = vexley::HoldClassIndex::of(table.rules);
    check(!list.rows.empty(), "a list has rows");
    check(static_cast<int>(list.rows.size()) <= vexley::DerivationOptions{}.maxRows,
          "no more rows than the limit");
    check(list.rows.back().classes.back() == "Redraw", "the last class is Redraw");
    check(list.gameId == table.rules.id && list.pays == table.pays, "the list of its table");
    check(std::isfinite(list.listReturn) && std::isfinite(list.perfectReturn), "finite returns");
    std::vector<bool> seen(static_cast<std::size_t>(index.classCount()), false);
    for (const vexley::DerivedRow& row : list.rows) {
        check(!row.classes.empty(), "a row has classes");
        check(std::isfinite(row.value) && std::isfinite(row.share), "finite row figures");
        for (const std::string& name : row.classes) {
            const int number = index.numberOf(name);
            check(number >= 0, "every class is one of the game's");
            check(!seen[static_cast<std::size_t>(number)], "no class twice");
            seen[static_cast<std::size_t>(number)] = true;
            check(vexley::classFamily(name) == vexley::classFamily(row.classes.front()),
                  "a row's classes are of one family");
        }
        check(row.name == vexley::rowName(row.classes), "a row is named by its classes");
    }
}

bool sameList(const vexley::DerivedStrategy& a, const vexley::DerivedStrategy& b) {
    if (a.listReturn != b.listReturn || a.perfectReturn != b.perfectReturn ||
        a.rows.size() != b.rows.size()) {
        return false;
    }
    for (std::size_t r = 0; r < a.rows.size(); ++r) {
        if (a.rows[r].name != b.rows[r].name || a.rows[r].classes != b.rows[r].classes ||
            a.rows[r].value != b.rows[r].value || a.rows[r].share != b.rows[r].share) {
            return false;
        }
    }
    return true;
}

} // namespace

// The hold classes of both games are indexed once, before the first input
// (about 25 s on two cores under the fuzzer's instrumentation, not counted
// in the run's time), so that no input is charged with it.
extern "C" int LLVMFuzzerInitialize(int*, char***) {
    for (const Table& table : tables()) {
        vexley::HoldClassIndex::of(table.rules);
    }
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text(reinterpret_cast<const char*>(data), size);
    for (const Table& table : tables()) {
        const auto list = vexley::parseDerivedStrategy(text, table.rules, table.pays);
        if (!list) {
            continue;
        }
        checkList(table, *list);
        const auto again = vexley::parseDerivedStrategy(
            vexley::derivedStrategyText(table.rules, *list), table.rules, table.pays);
        check(again && sameList(*list, *again), "the list's text reads back to the same list");
    }
    return 0;
}
