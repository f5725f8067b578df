// The round history held locked by another program, or on a full disk: the
// rounds of the game wait in memory and in the journal beside the history,
// the player is told once, and every round arrives once the lock ends or
// there is room, in the same run or at the next start. A round whose bank
// was never written does not count; a journal line that does not fit the
// bank the settings file recorded (edited, damaged, another copy's) is set
// aside and never stored.

#include "history/round_journal.h"
#include "tests/history/small_disk.h"
#include "ui/trainer/history_trainer_link.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

#include <chrono>
#include <fcntl.h>
#include <future>
#include <memory>
#include <numeric>
#include <sys/stat.h>
#include <unistd.h>

namespace vexley {
namespace {

const QString kLocked = QStringLiteral("The round history is locked by another program; rounds are "
                                       "kept and will be written when it is free");

RoundRecord roundNumber(int n) {
    RoundRecord round;
    round.bets = {5, 5, 5};
    round.dealt = {0, 13, 26, 39, 12};
    round.finals = {round.dealt, round.dealt, round.dealt};
    round.heldMask = static_cast<unsigned>(n % 32);
    round.ownExpected = 1.0 / 3.0 + n; // a number a text form could round
    round.win = n;
    return round;
}

// A line in the older form: the round alone, from its number on (the sealed
// form less its mark, seals and banks).
std::string olderForm(const JournalRound& entry) {
    std::string line = journalLine(entry);
    for (int field = 0; field < 5; ++field) {
        line.erase(0, line.find(' ') + 1);
    }
    return line;
}

// A second connection to the history that holds a write transaction.
class OtherProgram {
  public:
    explicit OtherProgram(const QString& path) {
        db_ = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), QStringLiteral("other"));
        db_.setDatabaseName(path);
        locked_ = db_.open() && QSqlQuery(db_).exec(QStringLiteral("BEGIN EXCLUSIVE"));
    }
    ~OtherProgram() { release(); }
    OtherProgram(const OtherProgram&) = delete;
    OtherProgram& operator=(const OtherProgram&) = delete;

    bool locked() const { return locked_; }
    void release() {
        if (db_.isOpen()) {
            QSqlQuery(db_).exec(QStringLiteral("ROLLBACK"));
            db_.close();
        }
        db_ = QSqlDatabase();
        QSqlDatabase::removeDatabase(QStringLiteral("other"));
    }

  private:
    QSqlDatabase db_;
    bool locked_ = false;
};

// The game and its settings file as the link meets them: each finished round
// is handed over with the bank around it, and the seal the link answers is
// what the settings file records with the bank once the round is settled.
class HistoryLink : public ::testing::Test {
  protected:
    // `smallDisk`: the history on a small disk of its own (when one can be
    // mounted here).
    explicit HistoryLink(bool smallDisk = false)
        : disk(smallDisk ? std::make_unique<test::SmallDisk>() : nullptr),
          path(QDir(disk && disk->mounted() ? disk->path() : dir.path())
                   .filePath(QStringLiteral("history.sqlite"))),
          journal(path) {
        RoundHistory create(path);
    }

    // A new run of the game on the settings file as it stands.
    std::unique_ptr<HistoryTrainerLink> makeLink() {
        auto link = std::make_unique<HistoryTrainerLink>(path, 1'700'000'000'000 + ++runs);
        link->setMessageSink([this](const QString& message) { told << message; });
        link->setSettledRounds(settledRounds);
        link->setSettledSeal(settledSeal);
        link->openHistory();
        return link;
    }
    // Round n ends: handed over (its seal kept in memory, as the session
    // does), and, when `settled`, its bank written with the seal.
    void finish(HistoryTrainerLink& link, int n, bool settled = true) {
        const RoundSettlement settlement{n, bank, bank - 15 + n, chain};
        bank = settlement.bankAfter;
        chain = link.roundFinished(roundNumber(n), settlement);
        if (settled) {
            settledSeal = chain;
            settledRounds = n;
            link.roundsSettled();
        }
    }
    std::vector<RoundRecord> stored() const {
        return RoundHistory(path, RoundHistory::Access::ReadOnly).rounds();
    }
    std::vector<std::int64_t> storedWins() const {
        std::vector<std::int64_t> wins;
        for (const RoundRecord& round : stored()) {
            wins.push_back(round.win);
        }
        return wins;
    }
    std::vector<std::string> journalTexts() const {
        std::vector<std::string> texts;
        for (const JournalLine& line : journal.load().lines) {
            texts.push_back(line.text);
        }
        return texts;
    }

    QTemporaryDir dir;
    const std::unique_ptr<test::SmallDisk> disk;
    const QString path;
    const RoundJournal journal;
    QStringList told;
    int runs = 0;
    // The settings file: the bank, the rounds and the seal it recorded.
    std::int64_t bank = 1000;
    std::int64_t settledRounds = 0;
    std::string settledSeal;
    std::string chain; // the session's seal in memory
};

TEST_F(HistoryLink, ALockForTheWholeSessionCostsNoRoundOnceItEnds) {
    auto link = makeLink();
    OtherProgram other(path);
    ASSERT_TRUE(other.locked());
    for (int n = 1; n <= 5; ++n) {
        finish(*link, n);
    }
    EXPECT_EQ(told, QStringList{kLocked});
    EXPECT_EQ(link->pendingRounds(), 5u);
    EXPECT_EQ(journal.load().lines.size(), 5u);
    EXPECT_TRUE(stored().empty());

    other.release();
    // No new round needed: the link tries again by itself.
    EXPECT_TRUE(QTest::qWaitFor([&] { return link->pendingRounds() == 0; },
                                3 * HistoryTrainerLink::kRetryMs));
    const std::vector<RoundRecord> rounds = stored();
    ASSERT_EQ(rounds.size(), 5u);
    for (int n = 1; n <= 5; ++n) {
        EXPECT_EQ(rounds[n - 1].win, n);
    }
    EXPECT_FALSE(QFile::exists(journal.path()));
    EXPECT_EQ(told.size(), 1);

    // A later lock is told again, once.
    OtherProgram again(path);
    ASSERT_TRUE(again.locked());
    finish(*link, 6);
    finish(*link, 7);
    EXPECT_EQ(told, (QStringList{kLocked, kLocked}));
}

TEST_F(HistoryLink, TheNextStartStoresTheJournalsSettledRoundsOnce) {
    auto link = makeLink();
    finish(*link, 1);
    ASSERT_EQ(stored().size(), 1u);
    const std::string firstLine = journalLine(JournalRound({1, 1000, 986, ""}, stored().front()));
    {
        OtherProgram other(path);
        ASSERT_TRUE(other.locked());
        for (int n = 2; n <= 4; ++n) {
            finish(*link, n);
        }
        // Round 5 is kept, but the program ends before its bank is written.
        finish(*link, 5, false);
        link.reset(); // its last try finds the history still locked
    }
    // Round 1 again, as a kill between its storing and the journal's
    // rewriting leaves it, and a line cut short by a kill.
    QFile file(journal.path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write(QByteArray::fromStdString(firstLine + '\n'));
    file.write("j2 0123");
    file.close();
    ASSERT_EQ(journal.load().lines.size(), 5u);

    auto next = makeLink();
    const std::vector<RoundRecord> rounds = stored();
    ASSERT_EQ(rounds.size(), 4u);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(rounds[n - 1].win, n);
        EXPECT_EQ(rounds[n - 1].ownExpected, roundNumber(n).ownExpected);
    }
    EXPECT_FALSE(QFile::exists(journal.path()));
    EXPECT_FALSE(QFile::exists(journal.asidePath()));
    EXPECT_EQ(told, QStringList{kLocked}); // said once, by the first run
}

// Lines that do not fit the chain the settings file ends: an edited line, a
// well-formed line forged to win a royal, a round of a second copy of the
// game on the same files, a line of the older form once the settings file
// keeps seals. None is stored; all are set aside together and told once.
TEST_F(HistoryLink, LinesThatDoNotFitTheBankAreSetAsideAndNeverStored) {
    auto link = makeLink();
    {
        OtherProgram other(path);
        ASSERT_TRUE(other.locked());
        finish(*link, 1);
        finish(*link, 2);
        link.reset();
    }
    std::vector<std::string> lines = journalTexts();
    ASSERT_EQ(lines.size(), 2u);
    std::vector<std::string> strangers;
    // Round 2 with a bigger win, its seal left as it was.
    std::string edited = lines[1];
    edited.replace(edited.rfind(" 2"), 2, " 4000");
    strangers.push_back(edited);
    // A royal forged as the first round, sealed right: whole in form, but
    // the chain of the settings file does not lead to it.
    RoundRecord royal = roundNumber(9);
    royal.win = 12'000;
    strangers.push_back(journalLine(JournalRound({1, 1000, 12'985, ""}, royal)));
    // A second copy's round after round 1, on the chain it saw.
    const JournalRound first = *journal.load().lines[0].read;
    strangers.push_back(journalLine(JournalRound({2, 986, 978, first.seal}, roundNumber(7))));
    // The older form.
    strangers.push_back(olderForm(JournalRound({1, 0, 0, ""}, roundNumber(8))));
    QFile file(journal.path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    for (const std::string& line : strangers) {
        file.write(QByteArray::fromStdString(line + '\n'));
    }
    file.close();

    told.clear();
    auto next = makeLink();
    EXPECT_EQ(storedWins(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_FALSE(QFile::exists(journal.path()));
    QFile aside(journal.asidePath());
    ASSERT_TRUE(aside.open(QIODevice::ReadOnly));
    std::vector<std::string> setAside;
    for (const QByteArray& line : aside.readAll().split('\n')) {
        if (!line.isEmpty()) {
            setAside.push_back(line.toStdString());
        }
    }
    EXPECT_EQ(setAside, strangers);
    ASSERT_EQ(told.size(), 1) << told.join(QLatin1Char('|')).toStdString();
    EXPECT_EQ(told.front(),
              QStringLiteral("4 rounds waiting for the history did not fit the bank the settings "
                             "file recorded, or were damaged, and were not stored; set aside in ") +
                  journal.asidePath() + QLatin1Char('.'));

    // The next round of the game still fits.
    finish(*next, 3);
    EXPECT_EQ(storedWins(), (std::vector<std::int64_t>{1, 2, 3}));
    EXPECT_EQ(told.size(), 1);
}

// The journal of an older program, read before the settings file keeps a
// seal: its rounds count by their number, as they did.
TEST_F(HistoryLink, AnOlderJournalCountsByTheNumberOfRoundsSettled) {
    QFile file(journal.path());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    for (int n = 1; n <= 3; ++n) {
        RoundRecord round = roundNumber(n);
        round.playedAtMs = 1'700'000'000'000 + n;
        file.write(QByteArray::fromStdString(olderForm(JournalRound({n, 0, 0, ""}, round)) + '\n'));
    }
    file.close();
    settledRounds = 2; // round 3 was cut off before its bank was written
    auto link = makeLink();
    EXPECT_EQ(storedWins(), (std::vector<std::int64_t>{1, 2}));
    EXPECT_FALSE(QFile::exists(journal.path()));
    EXPECT_FALSE(QFile::exists(journal.asidePath()));
    EXPECT_TRUE(told.isEmpty());
}

// A pipe in the journal's place is never waited on: the start goes on, the
// player is told, and rounds still reach the history.
TEST_F(HistoryLink, APipeInTheJournalsPlaceIsToldAndNeverWaitedOn) {
    const QByteArray pipe = QFile::encodeName(journal.path());
    ASSERT_EQ(::mkfifo(pipe.constData(), 0600), 0);
    auto opening = std::async(std::launch::async, [this] { return makeLink(); });
    if (opening.wait_for(std::chrono::seconds(20)) != std::future_status::ready) {
        // Let the stuck open go (a writer ends the wait) before failing.
        const int fd = ::open(pipe.constData(), O_WRONLY | O_NONBLOCK);
        ::close(fd);
        FAIL() << "the start waited on the pipe";
    }
    auto link = opening.get();
    ASSERT_EQ(told.size(), 1);
    EXPECT_TRUE(told.front().contains(QStringLiteral("it is not a plain file")))
        << told.front().toStdString();
    finish(*link, 1);
    EXPECT_EQ(storedWins(), std::vector<std::int64_t>{1});
}

// A disk with no room for the history: rounds wait in memory, the player is
// told once what will not be kept, and every round arrives once there is
// room, without a new round to carry them.
class HistoryLinkOnSmallDisk : public HistoryLink {
  protected:
    HistoryLinkOnSmallDisk() : HistoryLink(true) {}
};

TEST_F(HistoryLinkOnSmallDisk, AFullDiskLosesNoRoundWhileTheGameRuns) {
    if (!disk->mounted()) {
        GTEST_SKIP() << "mounting a tmpfs is not permitted here";
    }
    auto link = makeLink();
    finish(*link, 1);
    disk->fill();
    // Rounds until the history finds no room (the pages it has take a few
    // more first), and a few after that.
    int rounds = 1;
    for (int more = 5; more > 0 && rounds < 5000; ++rounds) {
        finish(*link, rounds + 1);
        more -= link->pendingRounds() > 0 ? 1 : 0;
    }
    ASSERT_GE(link->pendingRounds(), 5u) << "the disk never filled";
    EXPECT_EQ(told, QStringList{QStringLiteral(
                        "The disk is full: rounds are kept until it has room; if the game is "
                        "closed first they are lost")});

    disk->makeRoom();
    EXPECT_TRUE(QTest::qWaitFor([&] { return link->pendingRounds() == 0; },
                                3 * HistoryTrainerLink::kRetryMs));
    std::vector<std::int64_t> all(static_cast<std::size_t>(rounds));
    std::iota(all.begin(), all.end(), 1);
    EXPECT_EQ(storedWins(), all);
    EXPECT_EQ(told.size(), 1);
}

} // namespace
} // namespace vexley
