/*
 * Reads the options that decide what a hand pays and how many coins are bet. parsePayChoice finds
 * the game first, then takes one of three routes: a preset, a named pay table, or a list of custom
 * pays, which may be laid over a named table that still sets the advisor. The numeric options
 * share parseNumberList, which checks only the form of a list; each caller then checks the count
 * and range. On failure the functions fill in `error` and return nothing.
 */
#include "tools/analyze/pay_choice.h"

#include "engine/game_catalogue.h"
#include "engine/pay_presets.h"

#include <charconv>
#include <limits>
#include <vector>

namespace vexley::analyze {
namespace {

constexpr int kDefaultCoins = 5;

// One number of a list as it was written.
struct ListedNumber {
    // Clamped when the number overflows, so messages about a pay quote `text` instead.
    long value;
    std::string_view text;
};

// Whole numbers separated by commas; nothing when any part is not one. A
// number too large for a long keeps its sign at the long's limit: it is
// still a number, out of every range the options allow.
std::optional<std::vector<ListedNumber>> parseNumberList(std::string_view text) {
    std::vector<ListedNumber> numbers;
    for (;;) {
        const std::size_t comma = text.find(',');
        const std::string_view part = text.substr(0, comma);
        long value = 0;
        const auto [end, problem] = std::from_chars(part.data(), part.data() + part.size(), value);
        // Refuses an empty text, "1,,2" and a trailing comma through the empty part, and "5x"
        // through `end`. from_chars skips no spaces and accepts no plus sign, so " 5" and "+5"
        // fail too. On overflow `end` still lies past the last digit, so trailing junk is caught
        // there as well.
        if (part.empty() || end != part.data() + part.size() ||
            (problem != std::errc{} && problem != std::errc::result_out_of_range)) {
            return std::nullopt;
        }
        // from_chars leaves `value` at 0 on overflow, which would pass as a legitimate pay or bet
        // if it were not replaced.
        if (problem == std::errc::result_out_of_range) {
            value = part.front() == '-' ? std::numeric_limits<long>::min()
                                        : std::numeric_limits<long>::max();
        }
        numbers.push_back({value, part});
        if (comma == std::string_view::npos) {
            return numbers;
        }
        text.remove_prefix(comma + 1);
    }
}

std::string presetNames(int gameId) {
    std::string names;
    for (const PayPreset& preset : payPresets(gameId)) {
        names += (names.empty() ? "" : ", ") + std::string(preset.name);
    }
    return names;
}

// --preset NAME, which stands alone.
std::optional<PayChoice> presetChoice(const GameRules& rules, std::string_view name,
                                      const CommandLine& line, UsageError& error) {
    if (line.option("--paytable") || line.option("--pays")) {
        error.message = "--preset stands alone: give --paytable, --preset or --pays";
        return std::nullopt;
    }
    const PayPreset* preset = payPresetNamed(rules.id, name);
    if (preset == nullptr) {
        error.message = "game " + std::string(rules.key) + " has no published table \"" +
                        std::string(name) + "\" (" + presetNames(rules.id) + ")";
        return std::nullopt;
    }
    PayChoice choice;
    choice.gameId = rules.id;
    choice.row = preset->row;
    choice.description = std::string(rules.name()) + ' ' + std::string(preset->name);
    if (!preset->note.empty()) {
        choice.description += " (" + std::string(preset->note) + ")";
    }
    // Empty when the preset is not one of the game's own two tables; advisorTable then stays empty
    // as well.
    choice.advisorPayTable = preset->altPayTable;
    const std::optional<StrategyGame> game = strategyGameFor(rules.id);
    if (game && preset->altPayTable) {
        choice.advisorTable = strategyTable(*game, *preset->altPayTable);
    }
    return choice;
}

} // namespace

std::optional<PayChoice> parsePayChoice(const CommandLine& line, UsageError& error) {
    const GameRules* rules = parseGameOption(line, error);
    if (rules == nullptr) {
        return std::nullopt;
    }
    const std::string gameName(rules->name());
    const std::optional<std::string_view> pays = line.option("--pays");
    PayChoice choice;
    choice.gameId = rules->id;
    if (const std::optional<std::string_view> name = line.option("--preset")) {
        return presetChoice(*rules, *name, line, error);
    }
    // Skipped only for --pays without --paytable. With neither option given, parsePayTableOption
    // is what reports the missing --paytable.
    if (line.option("--paytable") || !pays) {
        const std::optional<bool> alt = parsePayTableOption(*rules, line, error);
        if (!alt) {
            return std::nullopt;
        }
        const NamedPayTable& table = rules->payTable(*alt);
        choice.advisorPayTable = alt;
        if (const std::optional<StrategyGame> game = strategyGameFor(rules->id)) {
            choice.advisorTable = strategyTable(*game, *alt);
        }
        choice.row = table.row;
        choice.description = gameName + ' ' + std::string(table.name);
    }
    if (!pays) {
        return choice;
    }

    const int count = rules->categoryCount();
    const std::optional<std::vector<ListedNumber>> numbers = parseNumberList(*pays);
    if (!numbers || numbers->size() != static_cast<std::size_t>(count)) {
        error.message = "--pays needs " + std::to_string(count) +
                        " whole numbers separated by commas for " + gameName +
                        ", the pay per coin of categories 0 to " + std::to_string(count - 1);
        return std::nullopt;
    }
    // Clears the row that --paytable may have filled, so entries past the game's last category
    // stay zero.
    choice.row = PayTable{};
    for (int c = 0; c < count; ++c) {
        const ListedNumber& pay = (*numbers)[static_cast<std::size_t>(c)];
        // Compared as a long, before the cast to int32_t below, so a clamped number is refused
        // here rather than truncated.
        if (pay.value < 0 || pay.value > kMaxCustomPay) {
            error.message = "--pays: pay " + std::string(pay.text) + " of category " +
                            std::to_string(c) + " is out of range (" + payRangeText() + ")";
            return std::nullopt;
        }
        choice.row[static_cast<std::size_t>(c)] = static_cast<std::int32_t>(pay.value);
    }
    if (choice.row[category::NoWin] != 0) {
        error.message = "--pays: category 0 (no win) cannot pay";
        return std::nullopt;
    }
    choice.description = gameName + ", pays " + std::string(*pays);
    // Set here only if --paytable came along with --pays; the description then names the table the
    // advisor plays by, as it differs from the pays.
    if (choice.advisorPayTable) {
        choice.description +=
            " (advisor: " + std::string(rules->payTable(*choice.advisorPayTable).name) + " table)";
    }
    return choice;
}

// Nothing means a bad value, not an absent option. A list such as "5,5" parses but fails the size
// check, and an overflowing number is clamped and so lands outside 1..kMaxBet.
std::optional<int> parseCoins(const CommandLine& line, UsageError& error) {
    const std::optional<std::string_view> text = line.option("--coins");
    if (!text) {
        return kDefaultCoins;
    }
    const std::optional<std::vector<ListedNumber>> numbers = parseNumberList(*text);
    if (!numbers || numbers->size() != 1 || numbers->front().value < 1 ||
        numbers->front().value > kMaxBet) {
        error.message = "--coins needs a whole number from 1 to " + std::to_string(kMaxBet) +
                        ", not \"" + std::string(*text) + "\"";
        return std::nullopt;
    }
    return static_cast<int>(numbers->front().value);
}

std::optional<std::array<int, kRoundHands>> parseBets(std::string_view text, UsageError& error) {
    const std::optional<std::vector<ListedNumber>> numbers = parseNumberList(text);
    std::array<int, kRoundHands> bets{};
    bool valid = numbers && numbers->size() == kRoundHands;
    bool anyBet = false;
    // `valid` in the condition stops the loop at the first bad bet and also keeps `numbers` from
    // being dereferenced when parsing failed or the count was wrong.
    for (std::size_t i = 0; valid && i < bets.size(); ++i) {
        const long bet = (*numbers)[i].value;
        valid = bet >= 0 && bet <= kMaxBet;
        bets[i] = static_cast<int>(bet);
        anyBet = anyBet || bet > 0;
    }
    // "0,0,0" has every bet in range but is refused for want of a stake, while "5,0,0" passes.
    if (!valid || !anyBet) {
        error.message = "--bets needs three coin counts 0.." + std::to_string(kMaxBet) +
                        " separated by commas, at least one above 0, not \"" + std::string(text) +
                        "\"";
        return std::nullopt;
    }
    return bets;
}

} // namespace vexley::analyze
