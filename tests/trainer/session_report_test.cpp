// The session report over a small history: the spans and their figures, a
// chosen mistake handed on with its round, the rows written as CSV, and the
// chart's thinning of long histories.

#include "history/history_csv.h"
#include "history/round_history.h"
#include "history/sample_rounds.h"
#include "ui/trainer/bank_chart.h"
#include "ui/trainer/session_report_dialog.h"

#include <QChart>
#include <QChartView>
#include <QFile>
#include <QLabel>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTableWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QValueAxis>

#include <gtest/gtest.h>

namespace vexley {
namespace {

// Each test starts from a fresh history of 60 generated rounds in two sessions, 45 in the first
// and 15 in the second. The tests rely on those sizes, so changing them in SetUp() also changes
// the expected counts 15, 16 and 60 and the index 45.
class SessionReportTest : public ::testing::Test {
  protected:
    void SetUp() override {
        SamplePlay play;
        play.rounds = 60;
        play.roundsPerSession = 45;
        // A large share of mistakes, because the click test needs at least two of them to pick
        // from.
        play.mistakeShare = 0.3;
        const ExactAnalyzer analyzer(1);
        for (RoundRecord& round : playSampleRounds(play, analyzer)) {
            // A fatal failure here leaves SetUp() early and GoogleTest then skips the test body,
            // so no test runs on a half-filled history.
            ASSERT_TRUE(history_.record(round));
            rounds_.push_back(round);
        }
    }

    // Declared before the history that lives in it: members are built in this order and destroyed
    // in reverse, so the history is gone before its folder is removed.
    QTemporaryDir dir_;
    RoundHistory history_{dir_.filePath(QStringLiteral("history.sqlite"))};
    // The rounds in the order they were recorded, to compare with what the report gives back.
    std::vector<RoundRecord> rounds_;
};

TEST_F(SessionReportTest, ShowsTheSpanChosenWithAGameRowAndATotalRow) {
    SessionReportDialog report(history_, rounds_.back().session);
    EXPECT_EQ(report.span(), SessionReportDialog::Span::ThisSession);
    EXPECT_EQ(report.ledger().thisSession().total.rounds, 15);
    QTableWidget* figures = report.figuresTable();
    const int rows = figures->rowCount();
    // One row for a game at the least, and the total row below.
    ASSERT_GE(rows, 2);
    EXPECT_EQ(figures->item(rows - 1, 0)->text(), QStringLiteral("Total"));
    EXPECT_EQ(figures->item(rows - 1, 1)->text(), QStringLiteral("15"));

    report.showSpan(SessionReportDialog::Span::AllTime);
    EXPECT_EQ(report.figuresTable()->item(report.figuresTable()->rowCount() - 1, 1)->text(),
              QStringLiteral("60"));
    EXPECT_TRUE(report.headline()->text().contains(QStringLiteral("mistakes cost")));

    // A program run without rounds yet opens on all time.
    const SessionReportDialog fresh(history_, 12345);
    // No recorded round has session 12345, so that span would be empty.
    EXPECT_EQ(fresh.span(), SessionReportDialog::Span::AllTime);
}

TEST_F(SessionReportTest, ClickingAMistakeHandsOnItsRound) {
    SessionReportDialog report(history_, rounds_.back().session);
    report.showSpan(SessionReportDialog::Span::AllTime);
    report.show();
    // The table lists these mistakes in the same order, so row 1 stands for top[1].
    const std::vector<Mistake>& top = report.ledger().allTime().topMistakes;
    ASSERT_GE(top.size(), 2u);
    QTableWidget* table = report.mistakesTable();
    ASSERT_EQ(table->rowCount(), static_cast<int>(top.size()));

    QSignalSpy chosen(&report, &SessionReportDialog::mistakeChosen);
    // The second row, not the first, so that a report handing on its first mistake whatever was
    // clicked would fail. The rectangle is in viewport coordinates, which is why the click goes to
    // the viewport and not to the table.
    const QRect cell = table->visualItemRect(table->item(1, 2));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, {}, cell.center());
    ASSERT_EQ(chosen.count(), 1);
    const auto round = chosen.front().front().value<RoundRecord>();
    EXPECT_EQ(round.id, top[1].roundId);
    // Ids count from 1 in recording order, so id 1 is rounds_[0].
    EXPECT_EQ(round.dealt, rounds_[static_cast<std::size_t>(round.id - 1)].dealt);
    EXPECT_EQ(table->item(1, 0)->text(), QString::number(top[1].roundId));
}

TEST_F(SessionReportTest, SaveAsCsvWritesTheRoundsOfTheSpanShown) {
    SessionReportDialog report(history_, rounds_.back().session);
    const QString path = dir_.filePath(QStringLiteral("rounds.csv"));
    QString error;
    ASSERT_TRUE(report.saveCsv(path, error)) << error.toStdString();
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly | QIODevice::Text));
    const QStringList lines = QString::fromUtf8(file.readAll()).split('\n', Qt::SkipEmptyParts);
    // The header and the 15 rounds of the second session, the span the report opens on. The
    // newline that ends the file adds no line, since empty parts are skipped.
    ASSERT_EQ(lines.size(), 16);
    EXPECT_EQ(lines.front().toStdString(), roundCsvHeader());
    // The first session fills indexes 0 to 44, so index 45 is the first round of the second.
    EXPECT_EQ(lines[1].toStdString(), roundCsvLine(rounds_[45]));
    EXPECT_EQ(lines.back().toStdString(), roundCsvLine(rounds_.back()));

    // The folder does not exist, so the file cannot be created; the failure must come with a
    // message.
    EXPECT_FALSE(report.saveCsv(dir_.filePath(QStringLiteral("no/such/folder/x.csv")), error));
    EXPECT_FALSE(error.isEmpty());
}

TEST_F(SessionReportTest, SpansCountTheirRoundsInWords) {
    const auto spanTexts = [](const SessionReportDialog& report) {
        QStringList texts;
        for (const QRadioButton* button : report.findChildren<QRadioButton*>()) {
            texts << button->text();
        }
        // Sorted so that the comparison does not depend on the order in which the buttons were
        // created.
        texts.sort();
        return texts;
    };
    const SessionReportDialog report(history_, rounds_.back().session);
    EXPECT_EQ(spanTexts(report), (QStringList{"All time (60 rounds)", "This session (15 rounds)"}));

    QTemporaryDir dir;
    RoundHistory single(dir.filePath(QStringLiteral("one.sqlite")));
    ASSERT_TRUE(single.record(rounds_.front()));
    const SessionReportDialog one(single, rounds_.front().session);
    EXPECT_EQ(spanTexts(one), (QStringList{"All time (1 round)", "This session (1 round)"}));
    // One round: the rounds axis counts 0 and 1 and nothing between.
    const auto axes = one.chartView()->chart()->axes(Qt::Horizontal);
    ASSERT_EQ(axes.size(), 1);
    const auto* rounds = qobject_cast<const QValueAxis*>(axes.front());
    ASSERT_NE(rounds, nullptr);
    EXPECT_EQ(rounds->min(), 0);
    EXPECT_EQ(rounds->max(), 1);
    EXPECT_EQ(rounds->tickType(), QValueAxis::TicksDynamic);
    // Qt heeds the tick interval only with dynamic ticks, hence the check of the tick type before
    // it.
    EXPECT_EQ(rounds->tickInterval(), 1);
}

TEST(BankChart, TicksAreWholeNumbersInStepsOfOneTwoOrFive) {
    struct Case {
        double low;
        double high;
        IntegerTicks expected;
    };
    // Each expectation is low end, high end and step. The step is the smallest of 1, 2 or 5 times
    // a power of ten that covers the range in at most ten steps, with both ends moved outwards to
    // multiples of it. For 0 to 23, a step of 2 would take twelve, so it is 5 and the axis ends at
    // 25. An empty range such as 5 to 5 is widened by one.
    const Case cases[] = {
        {0, 1, {0, 1, 1}},
        {0, 7, {0, 7, 1}},
        {0, 10, {0, 10, 1}},
        {0, 11, {0, 12, 2}},
        {0, 23, {0, 25, 5}},
        {0, 1500, {0, 1600, 200}},
        {-3.2, 4.7, {-4, 5, 1}},
        {-1.05, 1.05, {-2, 2, 1}},
        {5, 5, {5, 6, 1}},
        {-260, -40, {-300, 0, 50}},
        {0, 100'000, {0, 100'000, 10'000}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(integerTicks(c.low, c.high), c.expected) << c.low << " to " << c.high;
    }
}

TEST(BankChart, ThinsLongHistoriesKeepingTheFirstAndLastRound) {
    EXPECT_EQ(chartRounds(0), std::vector<std::size_t>{});
    EXPECT_EQ(chartRounds(3), (std::vector<std::size_t>{1, 2, 3}));
    const std::vector<std::size_t> many = chartRounds(100'000);
    ASSERT_EQ(many.size(), kMaxChartPoints);
    EXPECT_EQ(many.front(), 1u);
    EXPECT_EQ(many.back(), 100'000u);
    EXPECT_TRUE(std::is_sorted(many.begin(), many.end()));
    // Sorted and without equal neighbours means strictly rising: no round is drawn twice.
    EXPECT_EQ(std::adjacent_find(many.begin(), many.end()), many.end());
}

} // namespace
} // namespace vexley
