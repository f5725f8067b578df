// return: the exact return of a pay table over all 2,598,960 deals, with
// perfect play and with the advisor (the game's hand-made strategy table, or
// the list derived for the game's table where it has none), and how often
// each final hand comes up.

#include "engine/game_catalogue.h"
#include "engine/game_rules.h"
#include "engine/pay_tables.h"
#include "strategy/deal_classes.h"
#include "strategy/derived_advisor.h"
#include "strategy/derived_strategy_cache.h"
#include "strategy/exact_analyzer.h"
#include "tools/analyze/commands.h"
#include "tools/analyze/options.h"
#include "tools/analyze/pay_choice.h"

#include <algorithm>
#include <atomic>
#include <cstdio>
#include <iostream>
#include <thread>
#include <unistd.h>
#include <vector>

namespace vexley::analyze {
namespace {

// The game's own hand names, as its statistics page shows them.
std::string categoryName(int gameId, int cat) {
    return std::string(gameInfo(gameId).handNames[static_cast<std::size_t>(cat)]);
}

std::string returnReport(const char* title, const StrategyReturn& result, int gameId) {
    char text[160];
    std::snprintf(text, sizeof text, "%s: return %.4f %%\n", title, result.returnRate() * 100.0);
    std::string report = text;
    std::snprintf(text, sizeof text, "%-24s %18s %14s %16s\n", "Final hand", "Count", "Probability",
                  "1 in");
    report += text;
    std::int64_t total = 0;
    for (int cat = gameRules(gameId).categoryCount() - 1; cat >= 0; --cat) {
        const std::int64_t count = result.finals[static_cast<std::size_t>(cat)];
        total += count;
        const double share =
            static_cast<double>(count) / static_cast<double>(StrategyReturn::kTotalFinals);
        char oneIn[32] = "-";
        if (count > 0) {
            std::snprintf(oneIn, sizeof oneIn, "%.2f", 1.0 / share);
        }
        std::snprintf(text, sizeof text, "%-24s %18lld %14.10f %16s\n",
                      categoryName(gameId, cat).c_str(), static_cast<long long>(count), share,
                      oneIn);
        report += text;
    }
    std::snprintf(text, sizeof text, "%-24s %18lld %14.10f\n", "Total",
                  static_cast<long long>(total), 1.0);
    report += text;
    return report;
}

// Every deal played by a derived list, as analyzePayTable plays the
// hand-made tables: one deal of each class of deals that differ only in the
// names of the suits, held as adviseByList advises, its draws counted by the
// analyzer and weighed by the size of the class. The classes are split over
// the analyzer's threads.
StrategyReturn listPlayReturn(const ExactAnalyzer& analyzer, const GameRules& rules,
                              const DerivedStrategy& list, const RoundPays& pays,
                              const std::function<void(double)>& progress) {
    const std::vector<analyzer::DealClass> classes = analyzer::dealClasses();
    constexpr std::size_t kChunk = 256;
    std::atomic<std::size_t> nextChunk{0};
    std::atomic<std::size_t> done{0};
    const int threads = ExactAnalyzer::defaultThreads();
    std::vector<analyzer::CategoryCounts> finals(static_cast<std::size_t>(threads));
    const auto work = [&](int worker) {
        analyzer::CategoryCounts& mine = finals[static_cast<std::size_t>(worker)];
        for (;;) {
            const std::size_t from = nextChunk.fetch_add(kChunk);
            if (from >= classes.size()) {
                break;
            }
            const std::size_t to = std::min(classes.size(), from + kChunk);
            for (std::size_t i = from; i < to; ++i) {
                const std::array<Card, kHandSize> cards = classes[i].cards();
                const unsigned mask = adviseByList(rules, list, cards).mask;
                const HandValues values = analyzer.analyzeHand(cards, pays);
                const HoldValue& hold = values.forMask(mask);
                // Each of the hold's draws weighs kDrawScale / draws.
                const std::int64_t weight = classes[i].weight * (analyzer::kDrawScale / hold.draws);
                for (std::size_t c = 0; c < mine.size(); ++c) {
                    mine[c] += weight * hold.outcomes[c];
                }
            }
            const std::size_t finished = done.fetch_add(to - from) + (to - from);
            if (worker == 0 && progress) {
                progress(static_cast<double>(finished) / static_cast<double>(classes.size()));
            }
        }
    };
    {
        std::vector<std::jthread> helpers;
        for (int worker = 1; worker < threads; ++worker) {
            helpers.emplace_back(work, worker);
        }
        work(0);
    }
    StrategyReturn result;
    result.coins = pays.coins;
    for (const analyzer::CategoryCounts& part : finals) {
        for (std::size_t c = 0; c < part.size(); ++c) {
            result.finals[c] += part[c];
        }
    }
    for (std::size_t c = 0; c < result.finals.size(); ++c) {
        result.totalWin +=
            static_cast<long double>(result.finals[c]) * static_cast<long double>(pays.credits[c]);
    }
    return result;
}

// A bar on standard error while the deals are counted, only when standard
// error is a terminal.
class ProgressBar {
  public:
    explicit ProgressBar(CommandIo& io) : shown_(&io.err == &std::cerr && isatty(STDERR_FILENO)) {}
    ~ProgressBar() {
        if (shown_ && drawn_ >= 0) {
            std::cerr << "\r\033[K" << std::flush;
        }
    }
    ProgressBar(const ProgressBar&) = delete;
    ProgressBar& operator=(const ProgressBar&) = delete;

    std::function<void(double)> callback() {
        if (!shown_) {
            return {};
        }
        return [this](double done) { draw(done); };
    }

  private:
    void draw(double done) {
        constexpr int kWidth = 40;
        const int percent = static_cast<int>(done * 100.0);
        if (percent == drawn_) {
            return;
        }
        drawn_ = percent;
        const int filled = percent * kWidth / 100;
        std::cerr << "\r[" << std::string(static_cast<std::size_t>(filled), '#')
                  << std::string(static_cast<std::size_t>(kWidth - filled), '.') << "] " << percent
                  << " %" << std::flush;
    }

    bool shown_;
    int drawn_ = -1;
};

} // namespace

int runReturn(std::span<const std::string> args, CommandIo& io) {
    UsageError error;
    const std::optional<CommandLine> line = parseCommandLine(
        args, {"--game", "--paytable", "--preset", "--pays", "--coins", "--strategy"}, error);
    if (!line) {
        return reportError(io, error.message);
    }
    if (!line->words.empty()) {
        return reportError(io,
                           "return takes no cards (unexpected \"" + line->words.front() + "\")");
    }
    const std::optional<PayChoice> choice = parsePayChoice(*line, error);
    if (!choice) {
        return reportError(io, error.message);
    }
    const std::optional<int> coins = parseCoins(*line, error);
    if (!coins) {
        return reportError(io, error.message);
    }
    const std::optional<std::string_view> strategyOption = line->option("--strategy");
    const std::string_view strategy = strategyOption.value_or("");
    if (strategyOption && strategy != "optimal" && strategy != "advisor") {
        return reportError(io, "unknown strategy \"" + std::string(strategy) +
                                   "\" (optimal or advisor)");
    }
    if (strategy == "advisor" && !choice->advisorPayTable) {
        return reportError(io, "--strategy advisor needs --paytable (or --preset of one of the "
                               "game's two tables): the advisor has no list for other pays alone");
    }
    const GameRules& rules = choice->rules();
    const bool advisor = choice->advisorPayTable && strategy != "optimal";
    PayTableOptions options;
    options.optimal = strategy != "advisor";
    if (advisor) {
        options.advisorTable = choice->advisorTable;
    }

    PayTableReturn result;
    {
        ProgressBar bar(io);
        options.progress = bar.callback();
        // The games without a hand-made table follow the list derived for
        // the table, the one advise follows: from the cache, else derived
        // now (a few seconds).
        std::optional<DerivedStrategy> list;
        if (advisor && !options.advisorTable) {
            list = cachedOrDerivedStrategy(rules, rules.payTable(*choice->advisorPayTable).row,
                                           options.progress);
        }
        const ExactAnalyzer analyzer(rules);
        const RoundPays pays = handPays(rules, choice->row, *coins);
        if (options.optimal || options.advisorTable) {
            result = analyzer.analyzePayTable(pays, options);
        }
        if (list) {
            result.advisor = listPlayReturn(analyzer, rules, *list, pays, options.progress);
        }
    }
    io.out << choice->description << ", " << *coins << (*coins == 1 ? " coin" : " coins")
           << " per hand\n";
    if (result.optimal) {
        io.out << '\n' << returnReport("Optimal play", *result.optimal, choice->gameId);
    }
    if (result.advisor) {
        io.out << '\n' << returnReport("Advisor's play", *result.advisor, choice->gameId);
    }
    return kExitOk;
}

} // namespace vexley::analyze
