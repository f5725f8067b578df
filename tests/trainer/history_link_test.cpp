// The round history held locked by another program: the rounds of the game
// wait in memory and in the journal beside the history, the player is told
// once, and every round arrives once the lock ends, in the same run or at
// the next start. A round whose bank was never written does not count.

#include "history/round_journal.h"
#include "ui/trainer/history_trainer_link.h"

#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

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

class HistoryLink : public ::testing::Test {
  protected:
    HistoryLink() { RoundHistory create(path); }

    std::unique_ptr<HistoryTrainerLink> makeLink(std::int64_t settled) {
        auto link = std::make_unique<HistoryTrainerLink>(path, 1'700'000'000'000);
        link->setMessageSink([this](const QString& message) { told << message; });
        link->setSettledRounds(settled);
        link->openHistory();
        return link;
    }
    std::vector<RoundRecord> stored() const {
        return RoundHistory(path, RoundHistory::Access::ReadOnly).rounds();
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("history.sqlite"));
    const RoundJournal journal{path};
    QStringList told;
};

TEST_F(HistoryLink, ALockForTheWholeSessionCostsNoRoundOnceItEnds) {
    auto link = makeLink(0);
    OtherProgram other(path);
    ASSERT_TRUE(other.locked());
    for (int n = 1; n <= 5; ++n) {
        link->roundFinished(roundNumber(n), n);
        link->roundsSettled();
    }
    EXPECT_EQ(told, QStringList{kLocked});
    EXPECT_EQ(link->pendingRounds(), 5u);
    EXPECT_EQ(journal.load().size(), 5u);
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
    link->roundFinished(roundNumber(6), 6);
    link->roundsSettled();
    link->roundFinished(roundNumber(7), 7);
    link->roundsSettled();
    EXPECT_EQ(told, (QStringList{kLocked, kLocked}));
}

TEST_F(HistoryLink, TheNextStartStoresTheJournalsSettledRoundsOnce) {
    auto link = makeLink(0);
    link->roundFinished(roundNumber(1), 1);
    link->roundsSettled();
    ASSERT_EQ(stored().size(), 1u);
    {
        OtherProgram other(path);
        ASSERT_TRUE(other.locked());
        for (int n = 2; n <= 4; ++n) {
            link->roundFinished(roundNumber(n), n);
            link->roundsSettled();
        }
        // Round 5 is kept, but the program ends before its bank is written.
        link->roundFinished(roundNumber(5), 5);
        link.reset(); // its last try finds the history still locked
    }
    // Round 1 again, as a kill between its storing and the journal's
    // rewriting leaves it, and a line cut short.
    RoundRecord first = stored().front();
    journal.append({1, first});
    QFile file(journal.path());
    ASSERT_TRUE(file.open(QIODevice::Append));
    file.write("7 1700000000000 17\n");
    file.close();
    ASSERT_EQ(journal.load().size(), 5u);

    auto next = makeLink(4);
    const std::vector<RoundRecord> rounds = stored();
    ASSERT_EQ(rounds.size(), 4u);
    for (int n = 1; n <= 4; ++n) {
        EXPECT_EQ(rounds[n - 1].win, n);
        EXPECT_EQ(rounds[n - 1].ownExpected, roundNumber(n).ownExpected);
    }
    EXPECT_FALSE(QFile::exists(journal.path()));
    EXPECT_EQ(told, QStringList{kLocked}); // said once, by the first run
}

} // namespace
} // namespace vexley
