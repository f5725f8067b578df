// Speed of the round history: storing one finished round (one transaction),
// opening a history of 100,000 rounds (with its integrity check), building
// the ledger over it, and opening the session report on it (built, laid out
// and painted once, off screen).

#include "history/round_history.h"
#include "history/sample_rounds.h"

#include "ui/trainer/session_report_dialog.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <memory>

namespace {

using namespace vexley;

// Built on the first call and kept until the program ends, so its tables are prepared once.
// Callers reach it before their timed loops, which keeps that work out of the figures.
const ExactAnalyzer& analyzer() {
    static const ExactAnalyzer shared;
    return shared;
}

// At 5,000 rounds a session, 100,000 rounds make 20 sessions, while 1,000 stay within one.
std::vector<RoundRecord> sampleRounds(int count) {
    SamplePlay play;
    play.rounds = count;
    play.roundsPerSession = 5'000;
    return playSampleRounds(play, analyzer());
}

void BM_RecordRound(benchmark::State& state) {
    const QTemporaryDir dir;
    RoundHistory history(dir.filePath(QStringLiteral("history.sqlite")));
    const std::vector<RoundRecord> rounds = sampleRounds(1'000);
    std::size_t i = 0;
    for (auto _ : state) {
        // The samples are const, so each pass records its own copy, and the copying is timed too.
        // The index wraps: pass 1,001 takes rounds[0] again, into a file that keeps growing.
        RoundRecord round = rounds[i++ % rounds.size()];
        if (!history.record(round)) {
            state.SkipWithError("not recorded");
            break;
        }
    }
}
BENCHMARK(BM_RecordRound)->Unit(benchmark::kMicrosecond);

// A history of 100,000 rounds, written once for the benchmarks below.
class LargeHistory {
  public:
    static constexpr int kRounds = 100'000;
    // The history opened here is local and closes when the constructor ends; the benchmarks open
    // the file again by its path.
    LargeHistory() {
        RoundHistory history(path());
        for (RoundRecord& round : sampleRounds(kRounds)) {
            history.record(round);
        }
        lastSession_ = history.rounds().back().session;
    }
    QString path() const { return dir_.filePath(QStringLiteral("history.sqlite")); }
    std::int64_t lastSession() const { return lastSession_; }

  private:
    // Deletes the folder with the file when destroyed, so this object must outlive every history
    // opened on path().
    QTemporaryDir dir_;
    std::int64_t lastSession_ = 0;
};

// Made on first use, so a run that filters out the large benchmarks never writes the 100,000
// rounds.
const LargeHistory& largeHistory() {
    static const LargeHistory shared;
    return shared;
}

void BM_OpenHistory100k(benchmark::State& state) {
    const LargeHistory& large = largeHistory();
    for (auto _ : state) {
        // Destroyed at the end of each pass, so closing is timed along with opening.
        const RoundHistory history(large.path());
        benchmark::DoNotOptimize(history.isOpen());
    }
}
BENCHMARK(BM_OpenHistory100k)->Unit(benchmark::kMillisecond);

void BM_Ledger100k(benchmark::State& state) {
    const LargeHistory& large = largeHistory();
    const RoundHistory history(large.path(), RoundHistory::Access::ReadOnly);
    for (auto _ : state) {
        const Ledger ledger = history.ledger(large.lastSession());
        if (ledger.allTime().total.rounds != LargeHistory::kRounds) {
            state.SkipWithError("rounds missing");
        }
    }
}
BENCHMARK(BM_Ledger100k)->Unit(benchmark::kMillisecond);

void BM_OpenReport100k(benchmark::State& state) {
    const LargeHistory& large = largeHistory();
    const RoundHistory history(large.path());
    for (auto _ : state) {
        SessionReportDialog report(history, large.lastSession());
        // Set before show() and grab(), so that the painted report is the one over all rounds.
        report.showSpan(SessionReportDialog::Span::AllTime);
        report.show();
        benchmark::DoNotOptimize(report.grab());
    }
}
BENCHMARK(BM_OpenReport100k)->Unit(benchmark::kMillisecond);

} // namespace
