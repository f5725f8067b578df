// return: the exact return of a pay table over all 2,598,960 deals, with
// perfect play and with the built-in advisor, and how often each final hand
// comes up.

#include "engine/game_catalogue.h"
#include "engine/game_rules.h"
#include "engine/pay_tables.h"
#include "strategy/exact_analyzer.h"
#include "tools/analyze/commands.h"
#include "tools/analyze/options.h"
#include "tools/analyze/pay_choice.h"

#include <cstdio>
#include <iostream>
#include <unistd.h>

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
    PayTableOptions options;
    const std::optional<std::string_view> strategy = line->option("--strategy");
    if (!strategy) {
        options.advisorTable = choice->advisorTable;
    } else if (*strategy == "advisor") {
        if (!choice->advisorTable) {
            return reportError(io, "--strategy advisor needs --paytable: the advisor has no "
                                   "strategy for --pays or --preset alone");
        }
        options.optimal = false;
        options.advisorTable = choice->advisorTable;
    } else if (*strategy != "optimal") {
        return reportError(io, "unknown strategy \"" + std::string(*strategy) +
                                   "\" (optimal or advisor)");
    }

    PayTableReturn result;
    {
        ProgressBar bar(io);
        options.progress = bar.callback();
        const ExactAnalyzer analyzer(choice->rules());
        result = analyzer.analyzePayTable(handPays(choice->rules(), choice->row, *coins), options);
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
