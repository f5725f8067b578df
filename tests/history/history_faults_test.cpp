// Faults on the round history: a program killed at random moments while it
// stores rounds loses at most the round being stored and never damages the
// file; on a full or read-only file system a round that cannot be stored is
// reported to the player, the rounds before it stay, and the game goes on.

#include "history/round_history.h"
#include "tests/history/small_disk.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <random>
#include <sys/stat.h>
#include <sys/wait.h>
#include <unistd.h>

namespace vexley {
namespace {

RoundRecord roundNumber(std::int64_t n) {
    RoundRecord round;
    round.playedAtMs = 1'700'000'000'000 + n;
    round.session = 1'700'000'000'000;
    round.bets = {5, 5, 5};
    round.dealt = {0, 13, 26, 39, 12};
    round.finals = {round.dealt, round.dealt, round.dealt};
    round.heldMask = static_cast<unsigned>(n % 32);
    return round;
}

TEST(HistoryFaults, AWriterKilledAtRandomMomentsLosesAtMostTheRoundBeingStored) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    std::mt19937 random(20261215u);
    const char* text = std::getenv("VEXLEY_FAULT_KILLS");
    const int kills = text && std::atoi(text) > 0 ? std::atoi(text) : 15;
    std::int64_t stored = 0;
    int unreported = 0; // kills between a round's commit and the writer hearing of it
    for (int kill = 0; kill < kills; ++kill) {
        int pipe[2];
        ASSERT_EQ(::pipe(pipe), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(pipe[0]);
            RoundHistory history(path);
            for (std::int64_t n = stored + 1;; ++n) {
                RoundRecord round = roundNumber(n);
                if (!history.record(round)) {
                    std::fprintf(stderr, "not stored: %s\n", qPrintable(history.problem()));
                    ::_exit(2);
                }
                // Told only once the round is stored.
                (void)!::write(pipe[1], &n, sizeof n);
            }
        }
        ::close(pipe[1]);
        ::usleep(std::uniform_int_distribution<useconds_t>(20'000, 400'000)(random));
        ::kill(child, SIGKILL);
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(WIFSIGNALED(status)) << "the writer stopped by itself: " << status;
        std::int64_t confirmed = stored;
        for (std::int64_t n = 0; ::read(pipe[0], &n, sizeof n) == sizeof n;) {
            confirmed = n;
        }
        ::close(pipe[0]);

        // The game starts again on the file the killed one left.
        const RoundHistory reader(path);
        ASSERT_TRUE(reader.isOpen()) << reader.problem().toStdString();
        const std::int64_t count = reader.roundCount();
        ASSERT_GE(count, confirmed) << "a stored round was lost at kill " << kill;
        ASSERT_LE(count, confirmed + 1);
        unreported += count > confirmed ? 1 : 0;
        stored = count;
        EXPECT_TRUE(QDir(dir.path())
                        .entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files)
                        .isEmpty());
    }
    std::printf("%d kills: %lld rounds stored, none lost, the file never damaged; %d kills came "
                "after a commit the writer had not yet told\n",
                kills, static_cast<long long>(stored), unreported);
}

// A history whose rows were changed by another program: a row that is no
// round the game could have played does not come back, so that no reader
// indexes a table of nine games or 52 cards with its numbers.
TEST(HistoryFaults, RowsNoGameCouldHavePlayedAreSkipped) {
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    {
        RoundHistory history(path);
        for (std::int64_t n = 1; n <= 5; ++n) {
            RoundRecord round = roundNumber(n);
            round.bestExpected = 2.0; // a costly hold: each round is a drill card too
            round.ownExpected = 0.5;
            ASSERT_TRUE(history.record(round)) << history.problem().toStdString();
        }
        ASSERT_EQ(history.drillCards().size(), 5u);
    }
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "tamper");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        QSqlQuery query(db);
        for (const char* change : {"UPDATE rounds SET game = 99 WHERE id = 1",
                                   "UPDATE rounds SET bet2 = -7 WHERE id = 2",
                                   "UPDATE rounds SET dealt = 'As As As As As' WHERE id = 3",
                                   "UPDATE rounds SET held = 4096 WHERE id = 4"}) {
            ASSERT_TRUE(query.exec(QString::fromLatin1(change))) << change;
        }
        db.close();
    }
    QSqlDatabase::removeDatabase(QStringLiteral("tamper"));

    const RoundHistory history(path, RoundHistory::Access::ReadOnly);
    const std::vector<RoundRecord> rounds = history.rounds();
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds.front().id, 5);
    EXPECT_FALSE(history.round(1).has_value());
    const std::vector<DrillCard> cards = history.drillCards();
    ASSERT_EQ(cards.size(), 2u); // the drill reads game, bets and cards only
    EXPECT_EQ(cards[0].roundId, 4);
    EXPECT_EQ(cards[1].roundId, 5);
}

TEST(HistoryFaults, AFullOrReadOnlyDiskReportsTheRoundAndKeepsTheOthers) {
    test::SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    }
    const QString path = disk.filePath(QStringLiteral("history.sqlite"));
    std::int64_t stored = 0;
    {
        RoundHistory history(path);
        ASSERT_TRUE(history.isOpen()) << history.problem().toStdString();
        // Rounds until the disk is full.
        for (std::int64_t n = 1; n < 100'000; ++n) {
            RoundRecord round = roundNumber(n);
            if (!history.record(round)) {
                break;
            }
            stored = n;
        }
        ASSERT_LT(stored, 99'999) << "the disk never filled";
        EXPECT_FALSE(history.takeProblem().isEmpty());
        EXPECT_EQ(history.roundCount(), stored);
    }
    ASSERT_TRUE(disk.remountReadOnly());
    RoundHistory history(path);
    RoundRecord round = roundNumber(stored + 1);
    // Kept for a later try: a disk made read-only may be writable again.
    EXPECT_EQ(history.store(round), RoundHistory::StoreResult::NoRoom);
    EXPECT_TRUE(history.problem().contains(QStringLiteral("rounds are kept until it can be")))
        << history.problem().toStdString();
    const RoundHistory reader(path, RoundHistory::Access::ReadOnly);
    EXPECT_EQ(reader.roundCount(), stored);
}

TEST(HistoryFaults, AFullDiskAsksForALaterTryAndTakesTheRoundOnceThereIsRoom) {
    test::SmallDisk disk;
    if (!disk.mounted()) {
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    }
    const QString path = disk.filePath(QStringLiteral("history.sqlite"));
    RoundHistory history(path);
    RoundRecord first = roundNumber(1);
    ASSERT_EQ(history.store(first), RoundHistory::StoreResult::Stored);
    disk.fill();
    // Rounds until one finds no room (a page SQLite has room on may still
    // take a round or two).
    std::int64_t n = 2;
    RoundRecord round = roundNumber(n);
    RoundHistory::StoreResult result = RoundHistory::StoreResult::Stored;
    for (; n < 1000 && result == RoundHistory::StoreResult::Stored; ++n) {
        round = roundNumber(n);
        result = history.store(round);
    }
    ASSERT_EQ(result, RoundHistory::StoreResult::NoRoom) << history.problem().toStdString();
    EXPECT_TRUE(history.hasNoRoom());
    EXPECT_EQ(history.takeProblem(),
              QStringLiteral("The disk is full: rounds are kept until it has room; if the game is "
                             "closed first they are lost"));
    EXPECT_EQ(history.store(round), RoundHistory::StoreResult::NoRoom); // still full

    disk.makeRoom();
    EXPECT_EQ(history.store(round), RoundHistory::StoreResult::Stored);
    EXPECT_FALSE(history.hasNoRoom());
    const RoundHistory reader(path, RoundHistory::Access::ReadOnly);
    EXPECT_EQ(reader.roundCount(), n - 1);
}

// A pipe, a folder or a device in the place of the history or of a file
// SQLite keeps beside it is never opened: the game sets it aside and starts
// a new history, a reader says what it found. Neither waits.
TEST(HistoryFaults, OnlyPlainFilesAreOpened) {
    for (const QString& suffix : {QString(), QStringLiteral("-wal"), QStringLiteral("-journal")}) {
        SCOPED_TRACE(suffix.toStdString());
        QTemporaryDir dir;
        const QString path = dir.filePath(QStringLiteral("history.sqlite"));
        { RoundHistory create(path); }
        const QString odd = path + suffix;
        QFile::remove(odd);
        ASSERT_EQ(::mkfifo(QFile::encodeName(odd).constData(), 0600), 0);

        const RoundHistory reader(path, RoundHistory::Access::ReadOnly);
        EXPECT_FALSE(reader.isOpen());
        EXPECT_TRUE(reader.problem().contains(odd + QStringLiteral(" is not a plain file")))
            << reader.problem().toStdString();

        RoundHistory history(path);
        ASSERT_TRUE(history.isOpen()) << history.problem().toStdString();
        EXPECT_TRUE(history.takeProblem().contains(QStringLiteral("is not a plain file")));
        RoundRecord round = roundNumber(1);
        EXPECT_TRUE(history.record(round));
        EXPECT_TRUE(QFileInfo(path).isFile());
    }
}

} // namespace
} // namespace vexley
