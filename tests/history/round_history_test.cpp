// The round history on real SQLite files in a temporary folder: rounds and
// drill cards kept across reopening, the ledger read back, damaged files set
// aside with the next round still stored, and the read-only access of the
// study tool.

#include "history/round_history.h"
#include "history/sample_rounds.h"

#include <QDir>
#include <QFile>
#include <QSqlDatabase>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace vexley {
namespace {

const ExactAnalyzer& analyzer() {
    static const ExactAnalyzer shared(1);
    return shared;
}

std::vector<RoundRecord> samples(int count, std::uint32_t seed = 5) {
    SamplePlay play;
    play.rounds = count;
    play.seed = seed;
    play.mistakeShare = 0.5;
    play.roundsPerSession = 10;
    return playSampleRounds(play, analyzer());
}

class RoundHistoryTest : public ::testing::Test {
  public:
    QString path() const { return dir_.filePath(QStringLiteral("data/Vexley/history.sqlite")); }
    QStringList asideFiles() const {
        return QDir(dir_.filePath(QStringLiteral("data/Vexley")))
            .entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files);
    }
    void writeFile(const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    void fill(int count) const {
        RoundHistory history(path());
        for (RoundRecord& round : samples(count)) {
            ASSERT_TRUE(history.record(round)) << history.problem().toStdString();
        }
    }

  protected:
    QTemporaryDir dir_;
};

void expectSameRound(const RoundRecord& a, const RoundRecord& b) {
    EXPECT_EQ(a.playedAtMs, b.playedAtMs);
    EXPECT_EQ(a.session, b.session);
    EXPECT_EQ(a.gameId, b.gameId);
    EXPECT_EQ(a.altPayTable, b.altPayTable);
    EXPECT_EQ(a.bets, b.bets);
    EXPECT_EQ(a.creditCents, b.creditCents);
    EXPECT_EQ(a.dealt, b.dealt);
    EXPECT_EQ(a.heldMask, b.heldMask);
    EXPECT_EQ(a.advisedMask, b.advisedMask);
    EXPECT_EQ(a.bestMask, b.bestMask);
    EXPECT_EQ(a.ownExpected, b.ownExpected);
    EXPECT_EQ(a.bestExpected, b.bestExpected);
    EXPECT_EQ(a.variance, b.variance);
    for (int h = 0; h < kRoundHands; ++h) {
        if (a.handActive(h)) {
            EXPECT_EQ(a.finals[h], b.finals[h]);
        }
    }
    EXPECT_EQ(a.win, b.win);
}

TEST_F(RoundHistoryTest, RoundsAndDrillCardsSurviveReopening) {
    std::vector<RoundRecord> played = samples(30);
    {
        RoundHistory history(path());
        ASSERT_TRUE(history.isOpen()) << history.problem().toStdString();
        EXPECT_EQ(history.problem(), QString());
        for (RoundRecord& round : played) {
            ASSERT_TRUE(history.record(round));
        }
    }
    const RoundHistory history(path(), RoundHistory::Access::ReadOnly);
    ASSERT_TRUE(history.isOpen()) << history.problem().toStdString();
    const std::vector<RoundRecord> stored = history.rounds();
    ASSERT_EQ(stored.size(), played.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(stored[i].id, played[i].id);
        expectSameRound(stored[i], played[i]);
    }
    EXPECT_EQ(history.rounds(played[12].session).size(), 10u);
    EXPECT_EQ(history.round(played[3].id)->dealt, played[3].dealt);

    std::vector<std::int64_t> mistakes;
    for (const RoundRecord& round : played) {
        if (round.isMistake()) {
            mistakes.push_back(round.id);
        }
    }
    ASSERT_FALSE(mistakes.empty());
    std::vector<std::int64_t> cards;
    for (const DrillCard& card : history.drillCards()) {
        cards.push_back(card.roundId);
    }
    EXPECT_EQ(cards, mistakes);
}

TEST_F(RoundHistoryTest, LedgerReadBackMatchesTheRoundsPlayed) {
    std::vector<RoundRecord> played = samples(40);
    RoundHistory history(path());
    Ledger expected(played[25].session);
    for (RoundRecord& round : played) {
        ASSERT_TRUE(history.record(round));
        expected.add(RoundFigures::of(round));
    }
    const Ledger ledger = history.ledger(played[25].session);
    for (const auto& [got, want] : {std::pair{&ledger.allTime(), &expected.allTime()},
                                    std::pair{&ledger.thisSession(), &expected.thisSession()}}) {
        EXPECT_EQ(got->total.rounds, want->total.rounds);
        EXPECT_EQ(got->total.bet, want->total.bet);
        EXPECT_EQ(got->total.won, want->total.won);
        EXPECT_DOUBLE_EQ(got->total.ownExpected, want->total.ownExpected);
        EXPECT_DOUBLE_EQ(got->total.skillCost(), want->total.skillCost());
        EXPECT_EQ(got->topMistakes, want->topMistakes);
        EXPECT_EQ(got->chart.size(), want->chart.size());
    }
    EXPECT_EQ(ledger.thisSession().total.rounds, 10);
}

TEST_F(RoundHistoryTest, DrillAnswersAreKeptAndRetiredCardsLeave) {
    fill(30);
    std::vector<DrillCard> cards;
    {
        RoundHistory history(path());
        cards = history.drillCards();
        ASSERT_GE(cards.size(), 2u);
        DrillAnswer once;
        once.card = cards[0];
        once.card.rightInARow = 1;
        DrillAnswer twice;
        twice.card = cards[1];
        twice.card.rightInARow = 2;
        twice.retired = true;
        EXPECT_TRUE(history.saveDrillAnswer(once));
        EXPECT_TRUE(history.saveDrillAnswer(twice));
    }
    const RoundHistory history(path());
    const std::vector<DrillCard> after = history.drillCards();
    ASSERT_EQ(after.size(), cards.size() - 1);
    EXPECT_EQ(after[0].roundId, cards[0].roundId);
    EXPECT_EQ(after[0].rightInARow, 1);
    EXPECT_EQ(after[1].roundId, cards[2].roundId);
    EXPECT_EQ(history.drillCardCount(), static_cast<std::int64_t>(after.size()));
}

TEST_F(RoundHistoryTest, DamagedFilesAreSetAsideAndTheNextRoundStillStored) {
    const struct {
        const char* name;
        std::function<void(RoundHistoryTest&)> damage;
    } cases[] = {
        {"garbage", [](RoundHistoryTest& t) { t.writeFile(QByteArray(5000, 'x')); }},
        {"truncated",
         [](RoundHistoryTest& t) {
             t.fill(400);
             QFile file(t.path());
             const qint64 size = file.size();
             ASSERT_GT(size, 8192);
             ASSERT_TRUE(file.resize(size / 2));
         }},
        {"torn header",
         [](RoundHistoryTest& t) {
             t.fill(5);
             QFile file(t.path());
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             file.seek(100);
             file.write(QByteArray(200, '\xff'));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(dir_.filePath(QStringLiteral("data"))).removeRecursively();
        c.damage(*this);
        const QByteArray damaged = [&] {
            QFile file(path());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        {
            const RoundHistory reader(path(), RoundHistory::Access::ReadOnly);
            EXPECT_TRUE(reader.isDamaged());
        }
        RoundHistory history(path());
        ASSERT_TRUE(history.isOpen()) << history.problem().toStdString();
        EXPECT_FALSE(history.isDamaged()); // the new history is sound
        const QStringList aside = asideFiles();
        ASSERT_EQ(aside.size(), 1);
        EXPECT_TRUE(history.problem().contains(aside.front())) << history.problem().toStdString();
        QFile kept(QFileInfo(path()).dir().filePath(aside.front()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged); // set aside as it was, not repaired

        RoundRecord round = samples(1).front();
        EXPECT_TRUE(history.record(round));
        EXPECT_EQ(history.roundCount(), 1);
    }
}

TEST_F(RoundHistoryTest, ReadOnlyAccessNeverCreatesOrMovesAFile) {
    {
        const RoundHistory missing(path(), RoundHistory::Access::ReadOnly);
        EXPECT_FALSE(missing.isOpen());
        EXPECT_FALSE(missing.isDamaged());
        EXPECT_FALSE(missing.problem().isEmpty());
        EXPECT_FALSE(QFileInfo::exists(path()));
    }
    writeFile("not a database at all, not at all, not at all, not at all, not at all");
    const RoundHistory garbage(path(), RoundHistory::Access::ReadOnly);
    EXPECT_FALSE(garbage.isOpen());
    EXPECT_TRUE(garbage.isDamaged());
    EXPECT_FALSE(garbage.problem().isEmpty());
    EXPECT_TRUE(asideFiles().isEmpty());
}

TEST_F(RoundHistoryTest, AHistoryFromANewerProgramIsLeftAlone) {
    fill(3);
    {
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "newer");
        db.setDatabaseName(path());
        ASSERT_TRUE(db.open());
        QSqlQuery(db).exec(QStringLiteral("UPDATE schema_version SET version = 99"));
        db.close();
    }
    QSqlDatabase::removeDatabase("newer");
    RoundHistory history(path());
    EXPECT_FALSE(history.isOpen());
    EXPECT_FALSE(history.isDamaged());
    EXPECT_TRUE(history.problem().contains(QStringLiteral("newer")));
    RoundRecord round = samples(1).front();
    EXPECT_FALSE(history.record(round));
    EXPECT_TRUE(asideFiles().isEmpty());
}

TEST_F(RoundHistoryTest, TwoHistoriesOpenAtOnceKeepTheirOwnFiles) {
    RoundHistory first(path());
    RoundHistory second(dir_.filePath(QStringLiteral("other.sqlite")));
    RoundRecord round = samples(1).front();
    ASSERT_TRUE(first.record(round));
    ASSERT_TRUE(first.record(round));
    EXPECT_EQ(first.roundCount(), 2);
    EXPECT_EQ(second.roundCount(), 0);
}

} // namespace
} // namespace vexley
