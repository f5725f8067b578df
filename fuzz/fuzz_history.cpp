// The round history file, whatever it holds: read by the study tool and the
// report, every round that comes back is one the game could have played (so
// nothing downstream indexes a table with a stranger's number), and opened
// by the game, the next round is still stored, in a new file if need be.
//
// Most inputs are damaged or not a database at all. The game sets such a file
// aside and starts a new history, which is the same work whatever the file
// held and costs several times the reading; that is done for the first
// damaged input of a run, and every input the reader finds sound (or cannot
// judge) goes through the game's open and record, where its contents matter.

#include "fuzz/ini_profile.h"
#include "fuzz/scratch_file.h"
#include "history/round_history.h"

#include <QCoreApplication>
#include <QDir>

#include <filesystem>
#include <utility>

namespace {

using vexley::fuzz::check;

void checkPlayable(const vexley::RoundRecord& round) {
    check(vexley::isValidGameId(round.gameId), "a round's game is 0..8");
    for (const int bet : round.bets) {
        check(bet >= 0 && bet <= 20, "a hand's bet is 0..20");
    }
    for (const vexley::Card card : round.dealt) {
        check(vexley::isValidCard(card), "a dealt card is 0..51");
    }
    for (int h = 0; h < vexley::kRoundHands; ++h) {
        if (round.handActive(h)) {
            for (const vexley::Card card : round.finals[static_cast<std::size_t>(h)]) {
                check(vexley::isValidCard(card), "a final card is 0..51");
            }
        }
    }
    check(round.heldMask < 32 && round.advisedMask < 32 && round.bestMask < 32,
          "a hold names five positions");
}

vexley::RoundRecord aRound() {
    vexley::RoundRecord round;
    round.playedAtMs = 1'700'000'000'000;
    round.session = 1'700'000'000'000;
    round.bets = {5, 5, 5};
    round.dealt = {0, 13, 26, 39, 12};
    round.finals = {round.dealt, round.dealt, round.dealt};
    round.heldMask = 0x0F;
    return round;
}

} // namespace

// Qt SQL finds its SQLite driver through the application object.
extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    static QCoreApplication application(*argc, *argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static const vexley::fuzz::ScratchFile scratch("history.sqlite");
    const std::filesystem::path folder = scratch.path().parent_path();
    for (const auto& entry : std::filesystem::directory_iterator(folder)) {
        std::filesystem::remove(entry.path()); // files set aside by the last input
    }
    scratch.store(std::string_view(reinterpret_cast<const char*>(data), size));
    const QString path = QString::fromStdString(scratch.path().string());
    bool damaged = false;
    {
        const vexley::RoundHistory reader(path, vexley::RoundHistory::Access::ReadOnly);
        damaged = reader.isDamaged();
        for (const vexley::RoundRecord& round : reader.rounds()) {
            checkPlayable(round);
        }
        (void)reader.roundCount();
        (void)reader.ledger(reader.lastSession());
        for (const vexley::DrillCard& card : reader.drillCards()) {
            check(vexley::isValidGameId(card.gameId), "a drill card's game is 0..8");
            for (const vexley::Card dealt : card.dealt) {
                check(vexley::isValidCard(dealt), "a drill card's card is 0..51");
            }
        }
    }
    static bool setAsideTried = false;
    if (damaged && std::exchange(setAsideTried, true)) {
        return 0;
    }
    vexley::RoundHistory game(path);
    vexley::RoundRecord round = aRound();
    check(game.record(round) || !game.problem().isEmpty(),
          "a round not stored is reported to the player");
    return 0;
}
