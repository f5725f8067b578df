// vexley-analyze's history and ledger commands on a small hand-made history:
// the CSV lines and ledger figures, and a bad or missing file giving status 2,
// one line on stderr and nothing on stdout.

#include "engine/card_text.h"
#include "engine/game_catalogue.h"
#include "history/round_history.h"
#include "tests/tools/run_analyze.h"

#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

#include <sstream>

namespace vexley::analyze {
namespace {

using test_support::Outcome;
using test_support::run;

// Builds round records by hand, writes them through RoundHistory to a database file in a temporary
// folder, and checks what the history and ledger commands print when --db names that file. The
// fixture records three rounds before each test, and round() fills the fields they share, so that
// they differ only in session, win, hold and expected value. One test writes a second file with
// rounds under their own pays, another a file that is no database. The writing object goes out of
// scope before a command opens the file.
RoundRecord round(std::int64_t session, std::int64_t win, unsigned held, double own) {
    RoundRecord r;
    r.playedAtMs = 1'765'808'400'250; // 2025-12-15 14:20:00.250 UTC
    r.session = session;
    r.gameId = game::JacksOrBetter;
    r.altPayTable = true;
    r.bets = {5, 5, 0};
    r.creditCents = 25;
    r.dealt = *parseHand(std::string_view("Ah Kh Qh 7c 7d")).value;
    r.heldMask = held;
    // Bit 0 is the first dealt card, while the printed digits begin with the first card: 0b00111
    // prints as 11100 and holds Ah Kh Qh, 0b11000 prints as 00011 and holds the two sevens.
    r.advisedMask = 0b00111;
    r.bestMask = 0b00111;
    r.ownExpected = own;
    r.bestExpected = 13.2;
    r.variance = 2500.0;
    // The third final hand is filled as well, but its bet is 0, so the history prints an empty
    // field for it. In the first hand 2s then takes the place of 7c, which tells the two played
    // hands apart.
    r.finals = {r.dealt, r.dealt, r.dealt};
    r.finals[0][3] = *parseCard("2s").value;
    r.win = win;
    return r;
}

class AnalyzeHistory : public ::testing::Test {
  protected:
    void SetUp() override {
        RoundHistory history(QString::fromStdString(path()));
        // Ids 1 to 3 follow this order. Only the second round strays from the best hold: it keeps
        // the sevens at 7.7 instead of 13.2, which costs 5.5 credits.
        for (RoundRecord r : {round(10, 0, 0b00111, 13.2), round(20, 10, 0b11000, 7.7),
                              round(20, 0, 0b00111, 13.2)}) {
            ASSERT_TRUE(history.record(r));
        }
    }
    std::string path() const {
        return dir_.filePath(QStringLiteral("history.sqlite")).toStdString();
    }
    // A new folder for each test, removed with the fixture, so no test sees another's rounds.
    QTemporaryDir dir_;
};

TEST_F(AnalyzeHistory, HistoryPrintsAHeaderAndOneLinePerRoundOldestFirst) {
    const Outcome r = run({"history", "--db", path()});
    ASSERT_EQ(r.status, 0) << r.err;
    EXPECT_EQ(r.err, "");
    std::istringstream lines(r.out);
    std::vector<std::string> rows;
    for (std::string line; std::getline(lines, line);) {
        rows.push_back(line);
    }
    ASSERT_EQ(rows.size(), 4u);
    EXPECT_EQ(rows[0], "id,played_at,session,game,pay_table,bet1,bet2,bet3,credit_value,dealt,"
                       "held,advised,best,own_ev,best_ev,cost,variance,final1,final2,final3,win");
    EXPECT_EQ(rows[2], "2,2025-12-15T14:20:00.250Z,20,Jacks or Better,9/6,5,5,0,0.25,"
                       "Ah Kh Qh 7c 7d,00011,11100,11100,7.700000,13.200000,5.500000,"
                       "2500.000000,Ah Kh Qh 2s 7d,Ah Kh Qh 7c 7d,,10");
    EXPECT_TRUE(rows[1].starts_with("1,"));
    EXPECT_TRUE(rows[3].starts_with("3,"));
}

TEST_F(AnalyzeHistory, LedgerPrintsKeyValueLinesForAllTimeAndTheLastSession) {
    const Outcome r = run({"ledger", "--db=" + path()});
    ASSERT_EQ(r.status, 0) << r.err;
    // Each round bets 5 + 5 credits, 30 in all. The own expectation is 13.2 + 7.7 + 13.2 = 34.1,
    // and luck is the win less that, 10 - 34.1 = -24.1. Variances add, so the deviation is the
    // root of 3 x 2500, 86.6025. The session lines cover session 20 alone, hence two rounds.
    for (const char* line : {
             "last_session\t20\n",
             "all.rounds\t3\n",
             "all.credits_bet\t30\n",
             "all.credits_won\t10\n",
             "all.expected_own\t34.1000\n",
             "all.skill_cost\t5.5000\n",
             "all.luck\t-24.1000\n",
             "all.standard_deviation\t86.6025\n",
             "all.jacks_or_better.rounds\t3\n",
             "all.mistake.1.round\t2\n",
             "all.mistake.1.cost\t5.5000\n",
             "session.rounds\t2\n",
             "session.credits_won\t10\n",
         }) {
        EXPECT_NE(r.out.find(line), std::string::npos) << line;
    }
    // The other two rounds held the best cards and cost nothing, so they are not listed as
    // mistakes.
    EXPECT_EQ(r.out.find("all.mistake.2."), std::string::npos);
    EXPECT_EQ(r.out.find("bonus_deluxe"), std::string::npos); // no rounds, no lines
}

TEST_F(AnalyzeHistory, HistoryNamesEachRoundsPayRowAndLedgerGroupsByTable) {
    const std::string other = dir_.filePath(QStringLiteral("tables.sqlite")).toStdString();
    {
        RoundHistory history(QString::fromStdString(other));
        RoundRecord named = round(30, 0, 0b00111, 13.2);
        RoundRecord downtown = named;
        // The comma and the quotes in the name make the CSV quote the field and double the quotes
        // inside it; the ledger prints the name as it is.
        downtown.customPays = CustomPays{{0, 1, 2, 3, 4, 6, 9, 25, 50, 800}, "Downtown, \"big\""};
        RoundRecord unnamed = named;
        // With an empty name the history prints the ten pays instead, and the ledger names the
        // table by its full house and flush pays, 7 and 5.
        unnamed.customPays = CustomPays{{0, 1, 2, 3, 4, 5, 7, 25, 50, 250}, ""};
        // The ledger's table numbers match the order of first play here, not the number of rounds:
        // downtown has two rounds but comes second, after the single 9/6 round.
        for (RoundRecord r : {named, downtown, unnamed, downtown}) {
            ASSERT_TRUE(history.record(r));
        }
    }
    const Outcome csv = run({"history", "--db", other});
    ASSERT_EQ(csv.status, 0) << csv.err;
    for (const char* field :
         {",Jacks or Better,9/6,5,5,0,", ",Jacks or Better,\"Downtown, \"\"big\"\"\",5,5,0,",
          ",Jacks or Better,\"0,1,2,3,4,5,7,25,50,250\",5,5,0,"}) {
        EXPECT_NE(csv.out.find(field), std::string::npos) << field;
    }

    const Outcome ledger = run({"ledger", "--db", other});
    ASSERT_EQ(ledger.status, 0) << ledger.err;
    for (const char* line : {
             "all.jacks_or_better.rounds\t4\n",
             "all.jacks_or_better.table.1.name\t9/6\n",
             "all.jacks_or_better.table.1.rounds\t1\n",
             "all.jacks_or_better.table.2.name\tDowntown, \"big\"\n",
             "all.jacks_or_better.table.2.pays\t0,1,2,3,4,6,9,25,50,800\n",
             "all.jacks_or_better.table.2.rounds\t2\n",
             "all.jacks_or_better.table.3.name\t7/5\n",
             "all.jacks_or_better.table.3.pays\t0,1,2,3,4,5,7,25,50,250\n",
             "session.jacks_or_better.table.2.credits_bet\t20\n",
         }) {
        EXPECT_NE(ledger.out.find(line), std::string::npos) << line;
    }
    EXPECT_EQ(ledger.out.find("table.1.pays"), std::string::npos); // a named table
}

TEST_F(AnalyzeHistory, BadHistoryIsStatusTwoWithOneErrorLineAndNoOutput) {
    const std::string garbage = dir_.filePath(QStringLiteral("garbage.sqlite")).toStdString();
    {
        QFile file(QString::fromStdString(garbage));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(QByteArray(4096, 'g'));
    }
    const struct {
        std::vector<std::string> args;
        std::string problem;
    } cases[] = {
        {{"history", "--db", path() + ".missing"}, "no round history"},
        {{"ledger", "--db", path() + ".missing"}, "no round history"},
        {{"history", "--db", garbage}, "not a database"},
        {{"ledger", "--db", garbage}, "not a database"},
        {{"history", "--db"}, "needs a value"},
        {{"ledger", "--rounds", "3"}, "unknown option"},
        {{"history", "As"}, "unexpected"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.args.front() + " " + c.args.back());
        const Outcome r = run(c.args);
        EXPECT_EQ(r.status, 2);
        EXPECT_EQ(r.out, "");
        EXPECT_NE(r.err.find(c.problem), std::string::npos) << r.err;
        EXPECT_EQ(std::count(r.err.begin(), r.err.end(), '\n'), 1) << r.err;
    }
    QFile file(QString::fromStdString(garbage));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_EQ(file.readAll(), QByteArray(4096, 'g')); // read only: left as it was
}

} // namespace
} // namespace vexley::analyze
