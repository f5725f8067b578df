// Opening the Hand Analysis: the exact values of the 32 holds alone, and the
// whole dialog built, laid out and painted once, off screen (the first time in
// the program, and again).

#include "engine/card_text.h"
#include "engine/game_catalogue.h"
#include "session/corvish_session.h"
#include "ui/game/dialogs/hand_analysis_dialog.h"

#include <QApplication>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

using namespace vexley;

class NoPause final : public PauseService {
  public:
    void pause(int) override {}
    bool escapePressed() override { return false; }
    void processPendingEvents() override {}
};

class NoSound final : public SoundSink {
  public:
    void play(const QString&) override {}
    void stop() override {}
};

HandAnalysisRequest request() {
    HandAnalysisRequest round;
    round.gameId = game::JacksOrBetter;
    round.altPayTable = true;
    round.payTable = payTableFor(game::JacksOrBetter, true);
    round.dealt = *parseHand(std::string_view("Qh Jh 9h 4c 4d")).value;
    round.playerHeld = 0x07;
    round.advisedHeld = 0x18;
    round.bets = {5, 5, 5};
    return round;
}

void openDialog(benchmark::State& state) {
    const QTemporaryDir dir;
    NoPause pause;
    NoSound sound;
    TCorvishSession session(
        SessionFiles{
            std::filesystem::path(dir.filePath(QStringLiteral("Vexley.ini")).toStdString()),
            dir.filePath(QStringLiteral("Schemes"))},
        pause, sound);
    const HandAnalysisRequest round = request();
    for (auto _ : state) {
        HandAnalysisDialog dialog(session, round);
        dialog.show();
        benchmark::DoNotOptimize(dialog.grab());
    }
}

// The first opening in the program also loads the fonts.
void BM_HandAnalysisDialogFirstOpen(benchmark::State& state) {
    openDialog(state);
}
BENCHMARK(BM_HandAnalysisDialogFirstOpen)->Iterations(1)->Unit(benchmark::kMillisecond);

void BM_HandAnalysisValues(benchmark::State& state) {
    const HandAnalysisRequest round = request();
    for (auto _ : state) {
        benchmark::DoNotOptimize(analyseDealtHand(round));
    }
}
BENCHMARK(BM_HandAnalysisValues)->Unit(benchmark::kMillisecond);

void BM_HandAnalysisDialogOpens(benchmark::State& state) {
    openDialog(state);
}
BENCHMARK(BM_HandAnalysisDialogOpens)->Unit(benchmark::kMillisecond);

} // namespace
