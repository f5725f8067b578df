// simulate: plays rounds through the game's random source and its deal, draw
// and stir code with the advisor's holds under a simulated clock, and tests
// the dealt cards for fairness and for any tie to the clock.

#include "engine/pay_tables.h"
#include "strategy/exact_analyzer.h"
#include "tools/analyze/commands.h"
#include "tools/analyze/deal_simulation.h"
#include "tools/analyze/fairness_stats.h"
#include "tools/analyze/list_choice.h"
#include "tools/analyze/options.h"
#include "tools/analyze/pay_choice.h"

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <ostream>
#include <thread>

namespace vexley::analyze {
namespace {

// Plays a number of rounds with one strategy list and prints the measured return, the list's exact
// return and a set of p-values as key and value lines. runSimulate checks the cheap options first,
// then obtains the list, and plays the rounds while a second thread computes the exact figures.
// Once that thread has been joined, printTests sets the tallies against the null model, scaling
// its shares up to the number of rounds played.
constexpr std::int64_t kMaxRounds = 10'000'000'000;
constexpr int kCoinsPerHand = 5;

// The whole text must be one number that fits the type: "12x", an empty text, a leading space and
// an overflowing value all give nullopt, as does "-1" for an unsigned type.
template <typename Number> std::optional<Number> parseNumber(std::string_view text) {
    Number value{};
    const auto [end, problem] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (text.empty() || problem != std::errc{} || end != text.data() + text.size()) {
        return std::nullopt;
    }
    return value;
}

// The format must take exactly one double, since it goes straight to snprintf; output beyond 63
// characters is cut.
void printValue(std::ostream& out, std::string_view key, const char* format, double value) {
    char text[64];
    std::snprintf(text, sizeof text, format, value);
    out << key << '\t' << text << '\n';
}

// With six decimals, a p-value below 0.0000005 prints as 0.000000.
void printP(std::ostream& out, std::string_view key, double p) {
    printValue(out, key, "%.6f", p);
}

// The smallest of several p-values, corrected for their number (Bonferroni):
// the chance that any of them is that small when nothing is wrong is at
// most this.
double smallestOf(std::span<const double> ps) {
    // The span must not be empty, as the result of min_element is dereferenced. Six p-values with
    // a smallest of 0.01 give 0.06; a smallest of 0.3 would give 1.8 and is capped at 1.
    const double smallest = *std::min_element(ps.begin(), ps.end());
    return std::min(1.0, smallest * static_cast<double>(ps.size()));
}

void printTests(std::ostream& out, const DealTallies& tallies, const DealNullModel& model) {
    using namespace fairness;
    const auto rounds = static_cast<double>(tallies.rounds);
    // One slot for each card position and a last one for the categories, all filled before
    // smallestOf reads them.
    std::array<double, kHandSize + 1> chiSquarePs{};
    const std::array<double, kDeckSize> uniform = [&] {
        std::array<double, kDeckSize> e{};
        // Each card is equally likely at each position: 5,200 rounds with 52 cards expect 100 of
        // each.
        e.fill(rounds / kDeckSize);
        return e;
    }();
    for (int j = 0; j < kHandSize; ++j) {
        const ChiSquareResult fit =
            chiSquareTest(tallies.positions[static_cast<std::size_t>(j)], uniform);
        chiSquarePs[static_cast<std::size_t>(j)] = fit.p;
        printP(out,
               j == 0 ? std::string("chi-square first card p")
                      : "chi-square position " + std::to_string(j + 1) + " p",
               fit.p);
    }
    std::array<double, kMaxCategories> expected{};
    for (std::size_t c = 0; c < expected.size(); ++c) {
        expected[c] = model.categoryShare[c] * rounds;
    }
    const ChiSquareResult categories = chiSquareTest(tallies.categories, expected);
    chiSquarePs[kHandSize] = categories.p;
    printP(out, "chi-square categories p", categories.p);
    printP(out, "chi-square p", smallestOf(chiSquarePs));

    printP(out, "runs p", tallies.firstCardRuns.result().p);
    printP(out, "correlation p",
           zTest(static_cast<double>(tallies.pairProducts), tallies.rounds, model.pairProductMean,
                 model.pairProductVariance)
               .p);
    // The count here is serialPairs, not rounds. The variance is that of a product of two
    // independent zero-mean values with the same mean square: a mean square of 2 gives 4.
    printP(out, "serial p",
           zTest(static_cast<double>(tallies.serialProducts), tallies.serialPairs, 0.0,
                 model.sumSquareMean * model.sumSquareMean)
               .p);
    printP(out, "prediction p", tallies.firstPlaceBySecond.result().p);
}

} // namespace

int runSimulate(std::span<const std::string> args, CommandIo& io) {
    UsageError error;
    const std::optional<CommandLine> line = parseCommandLine(
        args, {"--game", "--paytable", "--rounds", "--seed", "--pace"}, error, {"--derive"});
    if (!line) {
        return reportError(io, error.message);
    }
    if (!line->words.empty()) {
        return reportError(io,
                           "simulate takes no cards (unexpected \"" + line->words.front() + "\")");
    }
    const GameRules* rules = parseGameOption(*line, error);
    // Checks the pay table option early, so that a bad one fails before the slow list step; the
    // row itself is taken from the list choice later.
    if (rules == nullptr || !parsePayTableOption(*rules, *line, error)) {
        return reportError(io, error.message);
    }
    const std::optional<std::string_view> roundsText = line->option("--rounds");
    if (!roundsText) {
        return reportError(io, "missing --rounds");
    }
    const std::optional<std::int64_t> rounds = parseNumber<std::int64_t>(*roundsText);
    // At least one round is required, since the return printed at the end divides by the credits
    // bet.
    if (!rounds || *rounds < 1 || *rounds > kMaxRounds) {
        return reportError(io,
                           "--rounds needs a whole number from 1 to " + std::to_string(kMaxRounds));
    }
    // Runs without --seed all start from seed 1.
    std::uint64_t seed = 1;
    if (const std::optional<std::string_view> seedText = line->option("--seed")) {
        const std::optional<std::uint64_t> parsed = parseNumber<std::uint64_t>(*seedText);
        if (!parsed) {
            return reportError(io, "--seed needs a whole number from 0 to 2^64 - 1");
        }
        seed = *parsed;
    }
    DealPace pace = DealPace::Player;
    if (const std::optional<std::string_view> paceText = line->option("--pace")) {
        if (*paceText == "fast") {
            pace = DealPace::Fast;
        } else if (*paceText != "player") {
            return reportError(io,
                               "unknown pace \"" + std::string(*paceText) + "\" (fast or player)");
        }
    }

    // The list last: deriving one takes a few seconds.
    const std::optional<ListChoice> choice = parseListChoice(*line, error);
    if (!choice) {
        return reportError(io, error.message);
    }
    // Filled by position, so the order must match the fields of SimulationSetup. The derived list
    // is passed as a pointer into choice, which must outlive the simulation.
    SimulationSetup setup{choice->handMade,
                          choice->row,
                          kCoinsPerHand,
                          *rounds,
                          seed,
                          pace,
                          {}, // the game's own random source
                          choice->rules->id,
                          choice->derived ? &*choice->derived : nullptr};
    // The exact figures are counted while the rounds play.
    DealNullModel model;
    // A derived list already carries its return; for a hand-made table the thread below replaces
    // the 0.0.
    double listReturn = choice->derived ? choice->derived->listReturn : 0.0;
    // The thread writes model and listReturn without a lock, so neither may be read before the
    // join. Both are declared ahead of it, so that if simulateDeals throws, the jthread joins
    // before they are destroyed.
    std::jthread reference([&] {
        model = dealNullModel();
        if (choice->handMade) {
            PayTableOptions options;
            options.optimal = false;
            options.advisorTable = choice->handMade;
            listReturn =
                ExactAnalyzer(*choice->rules, 1)
                    .analyzePayTable(handPays(*choice->rules, setup.row, kCoinsPerHand), options)
                    .advisor->returnRate();
        }
    });
    const DealTallies tallies = simulateDeals(setup);
    reference.join();

    io.out << "rounds\t" << tallies.rounds << '\n';
    // Won over bet as a percentage: 98 credits won on 100 bet print as 98.0000.
    printValue(io.out, "return", "%.4f",
               100.0 * static_cast<double>(tallies.won) / static_cast<double>(tallies.bet));
    printValue(io.out, "advisor return", "%.4f", 100.0 * listReturn);
    printTests(io.out, tallies, model);
    return kExitOk;
}

} // namespace vexley::analyze
