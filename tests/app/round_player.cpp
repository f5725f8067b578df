// A player for the kill tests: the game's own session, game screen (off
// screen), round history and termination signals, playing Jacks or Better
// rounds at MAX BET with the advisor's holds and no pauses, as fast as the
// program can, until it is killed or has played the rounds asked for.
//
//   vexley_round_player <settings file> <history file> <rounds> [wait]
//
// A negative number of rounds plays until killed. With "wait", after the
// rounds it bets and deals once more and waits at the holds for the end of
// the program (SIGTERM). It prints "settled <bank> <rounds>" after each round
// and "dealt <bank>" (the bank before the bet) while it waits.

#include "app/termination_signals.h"
#include "session/corvish_session.h"
#include "ui/game/round/game_parameters.h"
#include "ui/game/screen/game_screen.h"
#include "ui/trainer/history_trainer_link.h"

#include <QApplication>
#include <QDateTime>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace {

class NoPause final : public vexley::PauseService {
  public:
    void pause(int) override { QCoreApplication::processEvents(); }
    bool escapePressed() override { return false; }
    void processPendingEvents() override { QCoreApplication::processEvents(); }
};

class Silence final : public vexley::SoundSink {
  public:
    void play(const QString&) override {}
    void stop() override {}
};

void say(const char* what, long long bank, long long rounds) {
    std::printf("%s %lld %lld\n", what, bank, rounds);
    std::fflush(stdout);
}

} // namespace

int main(int argc, char* argv[]) {
    if (argc < 4) {
        std::fprintf(stderr, "usage: %s settings history rounds [wait]\n", argv[0]);
        return 2;
    }
    ::setenv("QT_QPA_PLATFORM", "offscreen", 0);
    QApplication app(argc, argv);
    const long rounds = std::strtol(argv[3], nullptr, 10);
    const bool wait = argc > 4 && std::strcmp(argv[4], "wait") == 0;
    const auto report = [](const QString& message) {
        std::fprintf(stderr, "message: %s\n", qUtf8Printable(message));
    };

    NoPause pause;
    Silence sound;
    vexley::SessionDialogs dialogs;
    dialogs.showError = report;
    vexley::TCorvishSession session(
        vexley::SessionFiles{argv[1], QStringLiteral("/nonexistent/Schemes")}, pause, sound,
        dialogs);
    vexley::HistoryTrainerLink trainer(QString::fromLocal8Bit(argv[2]),
                                       QDateTime::currentMSecsSinceEpoch());
    trainer.setMessageSink(report);
    trainer.setSettledRounds(session.RoundsPlayed);
    trainer.setSettledSeal(session.RoundChain);
    trainer.openHistory();
    const vexley::TerminationSignals endRequests([] { QCoreApplication::exit(0); });
    {
        vexley::GameScreenServices services;
        services.showError = report;
        vexley::GameScreen screen(session, vexley::jacksOrBetterParameters(), services);
        screen.controller().SetTrainer(&trainer);
        screen.open();
        vexley::GameController& game = screen.controller();
        for (long played = 0; rounds < 0 || played < rounds; ++played) {
            game.MaxBet();
            game.DealOrDraw();
            say("settled", session.BankOfRecord(), session.RoundsPlayed);
        }
        if (wait) {
            const long long before = session.Credits;
            game.MaxBet();
            say("dealt", before, session.RoundsPlayed);
            QApplication::exec();
        }
    }
    return 0;
}
