/*
 * Checks, prints, reads and names the pay rows a player sets for a game. payFigures writes a row
 * as comma-separated figures, and readPayFigures turns such text back into a row or into a message
 * saying what is wrong with it. payRowInForce and payRowName take the same alternative flag and
 * optional CustomPays, so the row that pays and the title shown for it follow the same choice.
 * Nothing here keeps state: categories, named tables and published presets are looked up by game
 * id.
 */
#include "engine/custom_pays.h"

#include "engine/category_labels.h"
#include "engine/game_rules.h"
#include "engine/pay_presets.h"
#include "engine/profile.h"
#include "engine/unicode_text.h"

#include <algorithm>
#include <span>
#include <utility>
#include <vector>

namespace vexley {

// Walks the whole array, not just the game's categories: in a game of 10 categories, entries 1 to
// 9 may hold 0 to kMaxCustomPay, while entry 0 and entries 10 to 13 must be 0. Stray values there
// would make rows that pay alike compare unequal.
bool isValidPayRow(int gameId, const PayTable& row) {
    const int count = gameRules(gameId).categoryCount();
    for (int c = 0; c < kPayTableSize; ++c) {
        const std::int32_t pay = row[static_cast<std::size_t>(c)];
        const bool paid = c > category::NoWin && c < count;
        if (pay < 0 || pay > kMaxCustomPay || (!paid && pay != 0)) {
            return false;
        }
    }
    return true;
}

bool isValidPayName(std::string_view name) {
    if (name.size() > kMaxCustomNameLength ||
        (!name.empty() && (name.front() == ' ' || name.back() == ' '))) {
        return false;
    }
    // `name` is a view passed by value, so eating it from the front leaves the caller's text
    // alone. Validity is tested before c.length is used to step on; an empty name skips the loop
    // and passes.
    while (!name.empty()) {
        const Utf8Char c = readUtf8Char(name);
        if (!c.valid || isControlOrFormat(c.code)) {
            return false;
        }
        name.remove_prefix(c.length);
    }
    return true;
}

std::string payRangeText() {
    std::string largest = std::to_string(kMaxCustomPay);
    // Works from the right end, so a comma put in does not shift the places still to come:
    // "100000" has size 6, gets a comma at 3 and stops at 0, giving "100,000" without a leading
    // comma.
    for (auto at = static_cast<std::ptrdiff_t>(largest.size()) - 3; at > 0; at -= 3) {
        largest.insert(static_cast<std::size_t>(at), 1, ',');
    }
    return "each pay 0 to " + largest + " per coin";
}

// The no-win entry is written too, so the text has exactly categoryCount() figures, the number
// readPayFigures asks for.
std::string payFigures(int gameId, const PayTable& row) {
    std::string text;
    const int count = gameRules(gameId).categoryCount();
    for (int c = 0; c < count; ++c) {
        if (c > 0) {
            text += ',';
        }
        text += std::to_string(row[static_cast<std::size_t>(c)]);
    }
    return text;
}

namespace {

std::string_view withoutBlanks(std::string_view text) {
    const std::size_t first = text.find_first_not_of(" \t");
    if (first == std::string_view::npos) {
        return {};
    }
    return text.substr(first, text.find_last_not_of(" \t") - first + 1);
}

// Whether a piece that parseProfileInteger refuses is still written as a
// whole number (an optional sign, then decimal digits, or "$" or "0x" and
// hex digits): one too large for 32 bits, not a word.
bool writtenAsNumber(std::string_view text) {
    text = withoutBlanks(text);
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        text.remove_prefix(1);
    }
    bool hex = false;
    if (text.starts_with('$')) {
        hex = true;
        text.remove_prefix(1);
    } else if (text.starts_with("0x") || text.starts_with("0X")) {
        hex = true;
        text.remove_prefix(2);
    }
    const auto digit = [hex](char c) {
        return (c >= '0' && c <= '9') ||
               (hex && ((c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F')));
    };
    // A bare sign or prefix such as "-" or "0x" leaves nothing here and counts as a word; all_of
    // by itself would accept the empty rest.
    return !text.empty() && std::all_of(text.begin(), text.end(), digit);
}

} // namespace

PayFiguresRead readPayFigures(int gameId, std::string_view text) {
    const std::vector<std::string_view> pieces = splitNonEmpty(text, ',');
    // all_of also holds for no pieces at all, so "", " " and ",," each end as no row and no
    // problem.
    const bool blank = std::all_of(pieces.begin(), pieces.end(), [](std::string_view piece) {
        return piece.find_first_not_of(' ') == std::string_view::npos;
    });
    if (blank) {
        return {};
    }
    const GameRules& rules = gameRules(gameId);
    const int count = rules.categoryCount();
    const std::string wanted = std::string(rules.name()) + " needs " + std::to_string(count) +
                               " pays (no win 0, " + payRangeText() + ")";
    const std::string needs = "; " + wanted;
    if (pieces.size() != static_cast<std::size_t>(count)) {
        return {std::nullopt, std::to_string(pieces.size()) + " values where " + wanted};
    }
    PayTable row{};
    for (int c = 0; c < count; ++c) {
        const std::string_view piece = pieces[static_cast<std::size_t>(c)];
        const std::optional<std::int32_t> pay = parseProfileInteger(piece);
        if (!pay && !writtenAsNumber(piece)) {
            return {std::nullopt,
                    "\"" + std::string(withoutBlanks(piece)) + "\" is not a number" + needs};
        }
        // An empty `pay` that gets this far is a number too large for 32 bits. It is tested first
        // so that *pay is not read without a value.
        if (!pay || *pay < 0 || *pay > kMaxCustomPay) {
            return {std::nullopt,
                    "pay " + std::string(withoutBlanks(piece)) + " is out of range" + needs};
        }
        if (c == category::NoWin && *pay != 0) {
            return {std::nullopt, "no win pays " + std::string(withoutBlanks(piece)) + needs};
        }
        row[static_cast<std::size_t>(c)] = *pay;
    }
    // Entries past the game's categories still hold the 0 they started with, so the row meets
    // isValidPayRow.
    return {row, {}};
}

PayTable payRowInForce(int gameId, bool altPayTable, const std::optional<CustomPays>& custom) {
    return custom ? custom->row : payTableFor(gameId, altPayTable);
}

namespace {

// The categories whose pays differ between two rows of a game, the best
// hand first as the pay-table dialog lists them.
std::vector<int> differingPays(const GameRules& rules, const PayTable& a, const PayTable& b) {
    std::vector<int> differing;
    for (int c = rules.categoryCount() - 1; c > category::NoWin; --c) {
        if (a[static_cast<std::size_t>(c)] != b[static_cast<std::size_t>(c)]) {
            differing.push_back(c);
        }
    }
    return differing;
}

// The title of a table of the player's that has no name (see payRowName).
std::string unnamedTableTitle(int gameId, const PayTable& row) {
    const std::span<const PayPreset> published = payPresets(gameId);
    for (const PayPreset& preset : published) {
        if (preset.row == row) {
            return std::string(preset.name);
        }
    }
    const GameRules& rules = gameRules(gameId);
    const std::int8_t fullHouse = rules.place(HandKind::FullHouse);
    const std::int8_t flush = rules.place(HandKind::Flush);
    if (fullHouse < 0 || flush < 0) {
        return "own table";
    }
    const auto pay = [&row](int place) { return row[static_cast<std::size_t>(place)]; };
    std::string title =
        "own table " + std::to_string(pay(fullHouse)) + '/' + std::to_string(pay(flush));
    std::optional<std::vector<int>> nearest;
    for (const PayPreset& preset : published) {
        if (preset.row[static_cast<std::size_t>(fullHouse)] == pay(fullHouse) &&
            preset.row[static_cast<std::size_t>(flush)] == pay(flush)) {
            std::vector<int> differing = differingPays(rules, row, preset.row);
            // Strictly fewer, so of two equally near presets the one listed first is kept.
            if (!nearest || differing.size() < nearest->size()) {
                nearest = std::move(differing);
            }
        }
    }
    // One difference is spelled out with the player's own pay (", Two Pair 2"); more are only
    // counted. When no preset shares both pays, `nearest` is empty and the title stays "own table
    // 10/7".
    if (nearest && nearest->size() == 1) {
        const int c = nearest->front();
        title +=
            ", " + std::string(categoryLabels(rules, c).shortName) + ' ' + std::to_string(pay(c));
    } else if (nearest) {
        title += ", " + std::to_string(nearest->size()) + " pays changed";
    }
    return title;
}

} // namespace

std::string payRowName(int gameId, bool altPayTable, const std::optional<CustomPays>& custom) {
    if (!custom) {
        return std::string(payTableName(gameId, altPayTable));
    }
    return custom->name.empty() ? unnamedTableTitle(gameId, custom->row) : custom->name;
}

std::optional<bool> namedTableWithPays(int gameId, const PayTable& row) {
    // The regular table is tried first, so false comes back if both match. A found `false` differs
    // from nullopt: callers have to test for a value before using the flag.
    for (const bool alt : {false, true}) {
        if (payTableFor(gameId, alt) == row) {
            return alt;
        }
    }
    return std::nullopt;
}

} // namespace vexley
