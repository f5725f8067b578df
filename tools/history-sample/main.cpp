// vexley-history-sample --db PATH [--rounds N] [--seed S] [--show]
// Adds N rounds (default 300) of a stand-in player to the history at PATH;
// with --show it then opens the session report, this session being the
// newest rounds' program run.

#include "history/round_history.h"
#include "history/sample_rounds.h"
#include "ui/trainer/session_report_dialog.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

// Exit codes: 2 when --db is missing or the history will not open, 1 when a round cannot be
// recorded, 0 when the rounds are in and --show is not given; with --show, whatever the event loop
// returns.
int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Fills a Vexley round history with sample rounds."));
    parser.addHelpOption();
    const QCommandLineOption db(QStringLiteral("db"), QStringLiteral("The history file."),
                                QStringLiteral("path"));
    const QCommandLineOption rounds(QStringLiteral("rounds"), QStringLiteral("Rounds to add."),
                                    QStringLiteral("n"), QStringLiteral("300"));
    const QCommandLineOption seed(QStringLiteral("seed"), QStringLiteral("Seed of the player."),
                                  QStringLiteral("s"), QStringLiteral("1"));
    const QCommandLineOption show(QStringLiteral("show"), QStringLiteral("Open the report."));
    parser.addOptions({db, rounds, seed, show});
    parser.process(app);
    // process() has already ended the program for --help and for unknown options. A missing --db
    // gets past it, because the parser has no notion of a required option, so it is checked by
    // hand.
    if (!parser.isSet(db)) {
        std::fprintf(stderr, "vexley-history-sample: --db PATH is needed\n");
        return 2;
    }

    vexley::RoundHistory history(parser.value(db));
    if (!history.isOpen()) {
        std::fprintf(stderr, "vexley-history-sample: %s\n", qPrintable(history.problem()));
        return 2;
    }
    const vexley::ExactAnalyzer analyzer;
    vexley::SamplePlay play;
    play.rounds = parser.value(rounds).toInt();
    play.seed = parser.value(seed).toUInt();
    for (vexley::RoundRecord& round : vexley::playSampleRounds(play, analyzer)) {
        if (!history.record(round)) {
            std::fprintf(stderr, "vexley-history-sample: %s\n", qPrintable(history.problem()));
            return 1;
        }
    }
    if (!parser.isSet(show)) {
        return 0;
    }
    // lastSession() is read after the loop, when the new rounds are in. show() returns at once and
    // exec() keeps the window up; history is declared earlier, so it outlives the report that
    // refers to it.
    vexley::SessionReportDialog report(history, history.lastSession());
    report.show();
    return app.exec();
}
