// The game screen off screen: how long it takes to open (construct with the
// scheme's look, open the last round, paint the whole window once), for each
// of the nine games (argument: game id); one round played through the window
// with key events (MAX BET deals, SPACE draws), the animation waits taking no
// time; and Auto Hold's perfect-play advice for a round of three hands bet
// unequally (15, 15 and 14 coins), counted on the round's own thread.

#include "resources/builtin_fonts.h"
#include "resources/builtin_resources.h"
#include "session/corvish_session.h"
#include "ui/game/round/hold_mistake.h"
#include "ui/game/screen/game_screen.h"

#include "sample_deals.h"

#include <benchmark/benchmark.h>

#include <QApplication>
#include <QTemporaryDir>
#include <QTest>

#include <cstdlib>
#include <memory>
#include <random>
#include <vector>

namespace {

using namespace vexley;

class InstantPause final : public PauseService {
  public:
    void pause(int) override { QCoreApplication::processEvents(); }
    bool escapePressed() override { return false; }
    void processPendingEvents() override { QCoreApplication::processEvents(); }
};

class SilentSound final : public SoundSink {
  public:
    void play(const QString&) override {}
    void stop() override {}
};

struct Table {
    QTemporaryDir dir;
    InstantPause pause;
    SilentSound sound;
    std::unique_ptr<TCorvishSession> session;

    Table() {
        const SessionFiles files{dir.filePath(QStringLiteral("Vexley.ini")).toStdString(),
                                 dir.filePath(QStringLiteral("Schemes"))};
        session = std::make_unique<TCorvishSession>(files, pause, sound);
        session->Credits = 1'000'000;
        session->FastCredits = true;
    }
};

void BM_OpenScreen(benchmark::State& state) {
    Table table;
    const GameParameters& parameters = gameParametersFor(static_cast<int>(state.range(0)));
    for (auto _ : state) {
        auto screen = std::make_unique<GameScreen>(*table.session, parameters);
        screen->open();
        benchmark::DoNotOptimize(screen->grab());
        state.PauseTiming();
        screen.reset();
        state.ResumeTiming();
    }
}
BENCHMARK(BM_OpenScreen)->DenseRange(0, vexley::gameCount() - 1)->Unit(benchmark::kMillisecond);

// What Auto Hold does after a deal in a game that follows perfect play:
// values the 32 holds for the round as bet and takes the best.
void BM_AutoHoldPerfectPlay(benchmark::State& state) {
    const GameRules& rules = gameRules(static_cast<int>(state.range(0)));
    const PayTable row = rules.payTable(false).row;
    const auto deals = bench::sampleDeals(64, 11);
    std::size_t i = 0;
    for (auto _ : state) {
        const RoundValuation value(rules, deals[i++ % deals.size()], row, {15, 15, 14});
        benchmark::DoNotOptimize(perfectPlayAdvice(value));
    }
}
BENCHMARK(BM_AutoHoldPerfectPlay)
    ->DenseRange(0, vexley::gameCount() - 1)
    ->Unit(benchmark::kMillisecond);

void BM_RoundThroughTheWindow(benchmark::State& state) {
    Table table;
    table.session->AutoHold = true;
    GameScreen screen(*table.session, jacksOrBetterParameters());
    screen.open();
    screen.show();
    for (auto _ : state) {
        QTest::keyClick(&screen, Qt::Key_B);     // MAX BET deals at once
        QTest::keyClick(&screen, Qt::Key_Space); // DRAW
        if (screen.controller().State() != RoundState::GameOver) {
            state.SkipWithError("the round did not finish");
            break;
        }
    }
}
BENCHMARK(BM_RoundThroughTheWindow)->Unit(benchmark::kMillisecond);

} // namespace

int main(int argc, char** argv) {
    if (std::getenv("QT_QPA_PLATFORM") == nullptr) {
        ::setenv("QT_QPA_PLATFORM", "offscreen", 1);
    }
    QTemporaryDir config;
    ::setenv("XDG_CONFIG_HOME", config.path().toLocal8Bit().constData(), 1);
    QApplication app(argc, argv);
    ensureBuiltinResources();
    installFontSubstitutions();
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
