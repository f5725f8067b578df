// The round history on real SQLite files in a temporary folder: rounds and
// drill cards kept across reopening, the ledger read back, damaged files set
// aside with the next round still stored, and the read-only access of the
// study tool.

#include "engine/card_text.h"
#include "history/round_history.h"
#include "history/round_journal.h"
#include "history/sample_rounds.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <functional>

namespace vexley {
namespace {

// Plays sample rounds through one shared analyzer, stores them with a RoundHistory and checks what
// a RoundHistory on the same path reads back. The fixture gives each test its own temporary
// folder, so the files under it are the only state the helpers and the test body share. Inner
// blocks matter throughout: they close one history or connection before the next step reopens,
// damages or upgrades the file. Files that RoundHistory would not write itself, such as the older
// schema, a newer version number or torn bytes, are made with plain SQL or raw writes.
const ExactAnalyzer& analyzer() {
    // Built on the first call and kept until the program ends, so the tests share one analyzer and
    // the reference stays valid for all of them.
    static const ExactAnalyzer shared(1);
    return shared;
}

// Sessions are ten rounds long, and the tests count on that: index 12 of 30 rounds lies in the
// second session and index 25 of 40 in the third, each with exactly ten rounds. Mistakes are asked
// for in half of the rounds because a mistake is what gives a drill card.
std::vector<RoundRecord> samples(int count, std::uint32_t seed = 5) {
    SamplePlay play;
    play.rounds = count;
    play.seed = seed;
    play.mistakeShare = 0.5;
    play.roundsPerSession = 10;
    return playSampleRounds(play, analyzer());
}

// googletest builds a new fixture for each test, so dir_ starts empty and is removed afterwards.
// The helpers are public because the damage cases call them through a RoundHistoryTest reference,
// which the derived test class could not do with protected members.
class RoundHistoryTest : public ::testing::Test {
  public:
    // Neither data nor data/Vexley exists when a test starts, so a writable RoundHistory has to
    // create the folders itself; writeFile() and writeVersion1History() make them before they
    // write.
    QString path() const { return dir_.filePath(QStringLiteral("data/Vexley/history.sqlite")); }
    QStringList asideFiles() const {
        return QDir(dir_.filePath(QStringLiteral("data/Vexley")))
            .entryList({QStringLiteral("history.sqlite.damaged-*")}, QDir::Files);
    }
    // The ASSERT macros need a function that returns void, and a failed one leaves only this
    // helper: the calling test is marked as failed but goes on.
    void writeFile(const QByteArray& bytes) const {
        QDir().mkpath(QFileInfo(path()).absolutePath());
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(bytes);
    }
    // The history closes on return, so a caller may open, cut or overwrite the file straight away.
    void fill(int count) const {
        RoundHistory history(path());
        for (RoundRecord& round : samples(count)) {
            ASSERT_TRUE(history.record(round)) << history.problem().toStdString();
        }
    }

  protected:
    QTemporaryDir dir_;
};

// Leaves out the id and the custom pays, which callers check themselves where they matter: the
// rounds of a journal line, for one, are compared without their ids. EXPECT rather than ASSERT
// lets one run report every field that differs.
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
    // The doubles are compared exactly. SQLite keeps a REAL as an eight-byte double, so a stored
    // value has to come back bit for bit; a format that rounded it would fail here.
    EXPECT_EQ(a.ownExpected, b.ownExpected);
    EXPECT_EQ(a.bestExpected, b.bestExpected);
    EXPECT_EQ(a.variance, b.variance);
    for (int h = 0; h < kRoundHands; ++h) {
        // Only an active hand has final cards that belong to the round, so what the other entries
        // of finals hold after reading back is not compared.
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
        // Taken by reference because the checks below look rounds up by played[i].id, so they need
        // the objects as record() left them, not copies.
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
    // Rounds 10 to 19 share the session of index 12, so asking for that session returns 10 of the
    // 30 rounds.
    EXPECT_EQ(history.rounds(played[12].session).size(), 10u);
    EXPECT_EQ(history.round(played[3].id)->dealt, played[3].dealt);

    std::vector<std::int64_t> mistakes;
    for (const RoundRecord& round : played) {
        if (round.isMistake()) {
            mistakes.push_back(round.id);
        }
    }
    // Without a single mistake the comparison below would match two empty lists and prove nothing.
    ASSERT_FALSE(mistakes.empty());
    std::vector<std::int64_t> cards;
    for (const DrillCard& card : history.drillCards()) {
        cards.push_back(card.roundId);
    }
    // Compares whole lists, so a card for a sound round, a missing card, a duplicate or a
    // different order each fail.
    EXPECT_EQ(cards, mistakes);
}

TEST_F(RoundHistoryTest, LedgerReadBackMatchesTheRoundsPlayed) {
    std::vector<RoundRecord> played = samples(40);
    RoundHistory history(path());
    // This ledger is built in memory, round by round in the order of play, while history.ledger()
    // has to arrive at the same totals from the stored file. Both are given the same session,
    // which is what fills their thisSession() part.
    Ledger expected(played[25].session);
    for (RoundRecord& round : played) {
        ASSERT_TRUE(history.record(round));
        expected.add(RoundFigures::of(round));
    }
    const Ledger ledger = history.ledger(played[25].session);
    // The pairs hold pointers, so the two views are compared without copying; both ledgers outlive
    // the loop.
    for (const auto& [got, want] : {std::pair{&ledger.allTime(), &expected.allTime()},
                                    std::pair{&ledger.thisSession(), &expected.thisSession()}}) {
        EXPECT_EQ(got->total.rounds, want->total.rounds);
        EXPECT_EQ(got->total.bet, want->total.bet);
        EXPECT_EQ(got->total.won, want->total.won);
        // Sums of many doubles can differ in the last bits with the order of adding, so these two
        // allow a few units in the last place, while the counts and money totals must match
        // exactly.
        EXPECT_DOUBLE_EQ(got->total.ownExpected, want->total.ownExpected);
        EXPECT_DOUBLE_EQ(got->total.skillCost(), want->total.skillCost());
        EXPECT_EQ(got->topMistakes, want->topMistakes);
        EXPECT_EQ(got->chart.size(), want->chart.size());
    }
    EXPECT_EQ(ledger.thisSession().total.rounds, 10);
}

// The tables of a history written before rounds kept their pay row.
constexpr const char* kVersion1Tables[] = {
    "CREATE TABLE schema_version (version INTEGER NOT NULL)",
    "CREATE TABLE rounds (id INTEGER PRIMARY KEY, played_at INTEGER NOT NULL, session INTEGER "
    "NOT NULL, game INTEGER NOT NULL, alt_pay_table INTEGER NOT NULL, bet1 INTEGER NOT NULL, "
    "bet2 INTEGER NOT NULL, bet3 INTEGER NOT NULL, credit_cents INTEGER NOT NULL, dealt TEXT NOT "
    "NULL, held INTEGER NOT NULL, advised INTEGER NOT NULL, best INTEGER NOT NULL, own_ev REAL "
    "NOT NULL, best_ev REAL NOT NULL, variance REAL NOT NULL, final1 TEXT NOT NULL, final2 TEXT "
    "NOT NULL, final3 TEXT NOT NULL, win INTEGER NOT NULL)",
    "CREATE INDEX rounds_by_session ON rounds (session)",
    "CREATE TABLE drill (round_id INTEGER PRIMARY KEY REFERENCES rounds (id), right_in_a_row "
    "INTEGER NOT NULL DEFAULT 0)",
    "INSERT INTO schema_version (version) VALUES (1)",
};

// Writes the older file with plain SQL because a writable RoundHistory would bring the schema up
// to date. The rounds need distinct ids beforehand, as the ids go straight into the primary key.
void writeVersion1History(const QString& path, const std::vector<RoundRecord>& rounds) {
    QDir().mkpath(QFileInfo(path).absolutePath());
    {
        // The inner block ends the life of db and its queries before removeDatabase() is called;
        // Qt warns and leaves queries unusable when a connection is removed while handles to it
        // still exist.
        QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), "version1");
        db.setDatabaseName(path);
        ASSERT_TRUE(db.open());
        for (const char* statement : kVersion1Tables) {
            ASSERT_TRUE(QSqlQuery(db).exec(QString::fromUtf8(statement)));
        }
        for (const RoundRecord& r : rounds) {
            QSqlQuery insert(db);
            // No columns are named, so the order of binding must follow the rounds table above: 16
            // values from the list, three final hands and the win make the 20 placeholders.
            insert.prepare(QStringLiteral(
                "INSERT INTO rounds VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, "
                "?, ?)"));
            // The qint64 casts choose a QVariant constructor: std::int64_t can be a long, for
            // which QVariant has no constructor of its own, and the call would be ambiguous.
            for (const QVariant& value : std::initializer_list<QVariant>{
                     qint64{r.id}, qint64{r.playedAtMs}, qint64{r.session}, r.gameId,
                     r.altPayTable ? 1 : 0, r.bets[0], r.bets[1], r.bets[2], r.creditCents,
                     QString::fromStdString(handText(r.dealt)), r.heldMask, r.advisedMask,
                     r.bestMask, r.ownExpected, r.bestExpected, r.variance}) {
                insert.addBindValue(value);
            }
            for (int h = 0; h < kRoundHands; ++h) {
                insert.addBindValue(r.handActive(h) ? QString::fromStdString(handText(r.finals[h]))
                                                    : QStringLiteral(""));
            }
            insert.addBindValue(qint64{r.win});
            ASSERT_TRUE(insert.exec()) << insert.lastError().text().toStdString();
            if (r.isMistake()) {
                QSqlQuery drill(db);
                // Only the round is named, so right_in_a_row takes its default of 0, as on a card
                // not yet answered.
                drill.prepare(QStringLiteral("INSERT INTO drill (round_id) VALUES (?)"));
                drill.addBindValue(qint64{r.id});
                ASSERT_TRUE(drill.exec());
            }
        }
        db.close();
    }
    QSqlDatabase::removeDatabase("version1");
}

TEST_F(RoundHistoryTest, AFileOfThePreviousSchemaKeepsEveryRoundAndThenTakesPayRows) {
    std::vector<RoundRecord> old = samples(12);
    std::int64_t id = 0;
    std::size_t mistakes = 0;
    for (RoundRecord& round : old) {
        // These rounds never pass through record(), so they get their ids here, 1 to 12, and the
        // upgraded file must still show the same ones.
        round.id = ++id;
        mistakes += round.isMistake() ? 1 : 0;
    }
    writeVersion1History(path(), old);
    {
        // The study tool reads but never upgrades a file.
        const RoundHistory reader(path(), RoundHistory::Access::ReadOnly);
        EXPECT_FALSE(reader.isOpen());
        EXPECT_TRUE(reader.problem().contains(QStringLiteral("older version")));
    }

    // Opening for writing upgrades the file in place, so the read-only check above has to come
    // first; afterwards there would be no older file left to refuse.
    RoundHistory history(path());
    ASSERT_TRUE(history.isOpen()) << history.problem().toStdString();
    // An older schema is not damage: the file is upgraded where it stands and nothing is set
    // aside.
    EXPECT_TRUE(asideFiles().isEmpty());
    const std::vector<RoundRecord> upgraded = history.rounds();
    ASSERT_EQ(upgraded.size(), old.size());
    for (std::size_t i = 0; i < old.size(); ++i) {
        SCOPED_TRACE(i);
        EXPECT_EQ(upgraded[i].id, old[i].id);
        expectSameRound(upgraded[i], old[i]);
        EXPECT_FALSE(upgraded[i].customPays); // played with a named table
        EXPECT_EQ(upgraded[i].payRow(), payTableFor(old[i].gameId, old[i].altPayTable));
    }
    EXPECT_EQ(history.drillCards().size(), mistakes);
    EXPECT_EQ(history.ledger(0).allTime().total.rounds, 12);

    RoundRecord custom = samples(1, 9).front();
    // The row is the game's own alternative table, so it fits whichever game the sample drew; the
    // name "House" is what makes it distinguishable from the built-in one after reading back.
    custom.customPays = CustomPays{payTableFor(custom.gameId, true), "House"};
    ASSERT_TRUE(history.record(custom));
    const RoundHistory reader(path(), RoundHistory::Access::ReadOnly);
    ASSERT_TRUE(reader.isOpen()) << reader.problem().toStdString();
    // The 12 upgraded rounds and the new one make 13, read by a second history while the first is
    // still open.
    EXPECT_EQ(reader.roundCount(), 13);
    EXPECT_EQ(reader.round(custom.id)->customPays, custom.customPays);
}

TEST_F(RoundHistoryTest, EachRoundKeepsThePayRowItWasPlayedWith) {
    std::vector<RoundRecord> played = samples(6);
    // The comma and the quotes in the name are there to trip any storage that joins or quotes text
    // carelessly. The row has the ten entries of Jacks or Better, with 6 at index 5 and 9 at index
    // 6.
    const CustomPays downtown{{0, 1, 2, 3, 4, 6, 9, 25, 50, 250}, "Downtown, \"9/6\""};
    for (RoundRecord& round : played) {
        round.gameId = game::JacksOrBetter;
        round.altPayTable = false;
        // A dealt royal thrown away: every round a mistake, so a drill card.
        round.dealt = *parseHand(std::string_view("As Ks Qs Js Ts")).value;
        round.heldMask = 0;
        round.advisedMask = 0;
        // Has to follow the changes above: the sampled figures belong to another deal, and
        // isMistake() is only meaningful once the new cards and the empty hold have been valued.
        valueRound(round, &analyzer());
        ASSERT_TRUE(round.isMistake());
    }
    // The pays are set after valueRound() has run, so the stored figures do not reflect them; the
    // checks below look only at pay rows, names and round counts.
    played[1].customPays = downtown;
    played[2].customPays = CustomPays{{0, 1, 2, 3, 4, 5, 7, 25, 50, 250}, ""};
    played[3].customPays = downtown;
    RoundHistory history(path());
    for (RoundRecord& round : played) {
        ASSERT_TRUE(history.record(round));
    }

    const std::vector<RoundRecord> stored = history.rounds();
    ASSERT_EQ(stored.size(), played.size());
    for (std::size_t i = 0; i < stored.size(); ++i) {
        EXPECT_EQ(stored[i].customPays, played[i].customPays) << i;
    }
    EXPECT_EQ(stored[0].payTableName(), "8/5");
    EXPECT_EQ(stored[1].payTableName(), downtown.name);
    // The name comes from the row itself: index 6 holds 7 and index 5 holds 5, which gives "7/5".
    EXPECT_EQ(stored[2].payTableName(), "7/5"); // the published table with its pays
    const std::vector<DrillCard> cards = history.drillCards();
    // Every round was made a mistake, so there is one card per round and cards[i] belongs to
    // played[i].
    ASSERT_EQ(cards.size(), played.size());
    EXPECT_EQ(cards[1].customPays, downtown);
    EXPECT_EQ(cards[1].payRow(), downtown.row);

    // The ledger per game and table: 8/5 (three rounds), Downtown (two),
    // the unnamed table (one).
    const Ledger ledger = history.ledger(0);
    const std::vector<TableTotals>& tables = ledger.allTime().perTable;
    // Rounds 0, 4 and 5 use the built-in table, 1 and 3 Downtown and 2 the unnamed one. Downtown's
    // two rounds were not played in a row, yet must fall into one entry.
    ASSERT_EQ(tables.size(), 3u);
    EXPECT_EQ(tables[0].table.name, "8/5");
    EXPECT_EQ(tables[0].table.pays, "");
    EXPECT_EQ(tables[0].totals.rounds, 3);
    EXPECT_EQ(tables[1].table.name, downtown.name);
    EXPECT_EQ(tables[1].table.pays, "0,1,2,3,4,6,9,25,50,250");
    EXPECT_EQ(tables[1].totals.rounds, 2);
    EXPECT_EQ(tables[2].totals.rounds, 1);
}

TEST(RoundJournalTest, ALineKeepsThePlayersOwnTableAndReadsLinesWithoutOne) {
    JournalRound entry({7, 0, 0, ""}, samples(1).front());
    entry.round.gameId = game::DeucesWild;
    // Deuces Wild has eleven entries where Jacks or Better has ten, which is why the game is set
    // first: a row is only valid for its own game.
    const PayTable fullPay{0, 1, 2, 2, 3, 5, 9, 15, 25, 200, 250};
    // The cases are no table, a table without a name, and a name with a double space, a comma and
    // a hash sign. Fields of a line are separated by spaces, so the last one shows that free text
    // comes back unchanged.
    for (const std::optional<CustomPays>& custom :
         {std::optional<CustomPays>{}, std::optional<CustomPays>{CustomPays{fullPay, ""}},
          std::optional<CustomPays>{CustomPays{fullPay, "Full  Pay, at #7"}}}) {
        entry.round.customPays = custom;
        const std::string line = journalLine(entry);
        const std::optional<JournalRound> back = parseJournalLine(line);
        ASSERT_TRUE(back) << line;
        expectSameRound(back->round, entry.round);
        EXPECT_EQ(back->round.customPays, custom) << line;
    }
    // A name an older version kept with a format character in it: the
    // round stays, without the name.
    entry.round.customPays = CustomPays{fullPay, "Full \u202ePay"};
    const std::optional<JournalRound> named = parseJournalLine(journalLine(entry));
    ASSERT_TRUE(named);
    EXPECT_EQ(named->round.customPays, (CustomPays{fullPay, ""}));

    // Lines a journal can hold only when damaged. A sealed line with
    // anything added or cut off; and in the older form, without a seal, a
    // stray word, a mark without pays, pays that are no table of the game.
    entry.round.customPays.reset();
    const std::string sealed = journalLine(entry);
    std::string plain = sealed;
    for (int field = 0; field < 5; ++field) { // the mark, two seals and two banks
        plain.erase(0, plain.find(' ') + 1);
    }
    // The shortened line must be readable on its own, or the rejections below could come from the
    // stripping rather than from what is added.
    ASSERT_TRUE(parseJournalLine(plain));
    for (const std::string& bad : {sealed + " extra", sealed.substr(0, sealed.size() - 1),
                                   plain + " extra", plain + " custom", plain + " custom 0,1,2"}) {
        EXPECT_FALSE(parseJournalLine(bad)) << bad;
    }
}

// A round an older version stored under a name the game no longer takes
// keeps its place in the history; only the name is left out.
TEST_F(RoundHistoryTest, ARoundUnderANameNoLongerTakenIsKept) {
    const PayTable fullPay{0, 1, 2, 2, 3, 5, 9, 15, 25, 200, 250};
    RoundRecord round = samples(1).front();
    round.gameId = game::DeucesWild;
    round.customPays = CustomPays{fullPay, "Full \u202ePay"};
    {
        RoundHistory history(path());
        // Storing such a round must succeed. The test does not say whether the name is dropped on
        // writing or on reading, only that a reader gets the pay row without it.
        ASSERT_TRUE(history.record(round));
    }
    const RoundHistory reader(path(), RoundHistory::Access::ReadOnly);
    const std::vector<RoundRecord> rounds = reader.rounds();
    ASSERT_EQ(rounds.size(), 1u);
    EXPECT_EQ(rounds.front().customPays, (CustomPays{fullPay, ""}));
}

TEST_F(RoundHistoryTest, DrillAnswersAreKeptAndRetiredCardsLeave) {
    fill(30);
    std::vector<DrillCard> cards;
    {
        RoundHistory history(path());
        cards = history.drillCards();
        ASSERT_GE(cards.size(), 2u);
        // The answers are made by hand instead of by a drill session: the card carries the new
        // count of right answers, and retired tells the history to drop the card.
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
    // One card has left, and the rest keep their order, so those behind the retired card move up
    // by one place.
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
             // Half of more than 8192 bytes is still more than 4096, the usual SQLite page size,
             // so the first page survives and the damage lies further into the file.
             ASSERT_GT(size, 8192);
             ASSERT_TRUE(file.resize(size / 2));
         }},
        {"torn header",
         [](RoundHistoryTest& t) {
             t.fill(5);
             QFile file(t.path());
             ASSERT_TRUE(file.open(QIODevice::ReadWrite));
             // The SQLite file header is the first 100 bytes. Writing behind it leaves a file that
             // still looks like a database but whose first page, with the list of tables, is
             // unreadable.
             file.seek(100);
             file.write(QByteArray(200, '\xff'));
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Clears the file and the copy set aside by the case before; otherwise the count of
        // exactly one aside file would fail from the second case on.
        QDir(dir_.filePath(QStringLiteral("data"))).removeRecursively();
        c.damage(*this);
        // Taken before any history touches the file, as the reference for the byte comparison
        // further down.
        const QByteArray damaged = [&] {
            QFile file(path());
            return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
        }();

        {
            // The read-only history comes first because it reports the damage and leaves the file
            // in place; the writable one then moves it away.
            const RoundHistory reader(path(), RoundHistory::Access::ReadOnly);
            EXPECT_TRUE(reader.isDamaged());
        }
        RoundHistory history(path());
        ASSERT_TRUE(history.isOpen()) << history.problem().toStdString();
        EXPECT_FALSE(history.isDamaged()); // the new history is sound
        const QStringList aside = asideFiles();
        ASSERT_EQ(aside.size(), 1);
        // A history can be open and still have a problem to report: here the message names the
        // file that was set aside, so the player can find it.
        EXPECT_TRUE(history.problem().contains(aside.front())) << history.problem().toStdString();
        QFile kept(QFileInfo(path()).dir().filePath(aside.front()));
        ASSERT_TRUE(kept.open(QIODevice::ReadOnly));
        EXPECT_EQ(kept.readAll(), damaged); // set aside as it was, not repaired

        RoundRecord round = samples(1).front();
        EXPECT_TRUE(history.record(round));
        // The count is 1 because the replacement starts empty; nothing is carried over from the
        // damaged file.
        EXPECT_EQ(history.roundCount(), 1);
    }
}

TEST_F(RoundHistoryTest, ReadOnlyAccessNeverCreatesOrMovesAFile) {
    {
        const RoundHistory missing(path(), RoundHistory::Access::ReadOnly);
        EXPECT_FALSE(missing.isOpen());
        // A missing file and a damaged one both leave the history closed with a message, and only
        // isDamaged() tells them apart.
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
        // Version 99 stands for a schema this program does not know; the tables themselves stay
        // sound.
        QSqlQuery(db).exec(QStringLiteral("UPDATE schema_version SET version = 99"));
        db.close();
    }
    QSqlDatabase::removeDatabase("newer");
    RoundHistory history(path());
    EXPECT_FALSE(history.isOpen());
    // Must not count as damage, since a writable history sets damaged files aside and would take a
    // good file away from the newer program.
    EXPECT_FALSE(history.isDamaged());
    EXPECT_TRUE(history.problem().contains(QStringLiteral("newer")));
    RoundRecord round = samples(1).front();
    EXPECT_FALSE(history.record(round));
    EXPECT_TRUE(asideFiles().isEmpty());
}

TEST_F(RoundHistoryTest, TwoHistoriesOpenAtOnceKeepTheirOwnFiles) {
    RoundHistory first(path());
    // Qt keeps its database connections in one list for the whole program, by name. Two histories
    // sharing a name would end up on one connection, and the round would be counted in the wrong
    // file.
    RoundHistory second(dir_.filePath(QStringLiteral("other.sqlite")));
    RoundRecord round = samples(1).front();
    ASSERT_TRUE(first.record(round));
    // Recording the same object again adds a second row, so the id it holds after the first call
    // does not make it a duplicate.
    ASSERT_TRUE(first.record(round));
    EXPECT_EQ(first.roundCount(), 2);
    EXPECT_EQ(second.roundCount(), 0);
}

} // namespace
} // namespace vexley
