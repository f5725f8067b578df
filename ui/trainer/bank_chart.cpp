/*
 * Turns the ledger's points into a styled QChart. makeBankChart thins the rounds with chartRounds,
 * builds four point lists while tracking the lowest and highest value, and joins the upper and
 * lower lines into a filled band. integerTicks picks whole-number ticks for both axes. The chart
 * takes over the series and axes added to it, and the caller gets the chart.
 */
#include "ui/trainer/bank_chart.h"

#include "ui/toolkit/dialog_look.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>
#include <utility>

namespace vexley {

std::vector<std::size_t> chartRounds(std::size_t rounds) {
    std::vector<std::size_t> shown;
    if (rounds == 0) {
        return shown;
    }
    const std::size_t count = std::min(rounds, kMaxChartPoints);
    shown.reserve(count);
    // Multiplying before dividing lands the last index exactly on the last round: of 3,000 rounds,
    // i = 1 gives 1 + 2999 / 1499 = 3 and i = 1499 gives 3,000. A single point has its own case
    // because count - 1 would be zero.
    for (std::size_t i = 0; i < count; ++i) {
        // Evenly from round 1 to the last round.
        shown.push_back(count == 1 ? rounds : 1 + i * (rounds - 1) / (count - 1));
    }
    return shown;
}

IntegerTicks integerTicks(double low, double high, int maxTicks) {
    if (high < low) {
        std::swap(low, high);
    }
    const double wanted = (high - low) / std::max(1, maxTicks);
    double step = 1;
    // Tries 1, 2, 5, 10, then 10, 20, 50 and so on until the step is wide enough. For -37 to 212
    // with 10 ticks, 24.9 is wanted, so the step is 50 and the ends become -50 and 250.
    for (double power = 1; step < wanted; power *= 10) {
        for (const double factor : {1.0, 2.0, 5.0, 10.0}) {
            step = factor * power;
            if (step >= wanted) {
                break;
            }
        }
    }
    IntegerTicks ticks;
    ticks.step = step;
    ticks.low = std::floor(low / step) * step;
    ticks.high = std::ceil(high / step) * step;
    // Equal values on a multiple of the step would give an axis of no length: 7 and 7 become 7 to
    // 8.
    if (ticks.high <= ticks.low) {
        ticks.high = ticks.low + step;
    }
    return ticks;
}

namespace {

void setIntegerTicks(QValueAxis& axis, double low, double high) {
    const IntegerTicks ticks = integerTicks(low, high);
    axis.setLabelFormat(QStringLiteral("%d"));
    axis.setTickType(QValueAxis::TicksDynamic);
    axis.setTickAnchor(ticks.low);
    axis.setTickInterval(ticks.step);
    axis.setRange(ticks.low, ticks.high);
    axis.setMinorTickCount(0);
}

} // namespace

QChart* makeBankChart(const std::vector<BankPoint>& points) {
    auto* chart = new QChart;
    auto* bank = new QLineSeries;
    auto* expected = new QLineSeries;
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    bank->setName(QStringLiteral("Bank (credits won − bet)"));
    expected->setName(QStringLiteral("Expected from your holds"));

    // Each line starts at round 0 with zero credits, a point chartRounds does not return.
    QList<QPointF> bankPoints{{0, 0}};
    QList<QPointF> expectedPoints{{0, 0}};
    QList<QPointF> upperPoints{{0, 0}};
    QList<QPointF> lowerPoints{{0, 0}};
    double low = 0;
    double high = 0;
    for (const std::size_t round : chartRounds(points.size())) {
        const BankPoint& p = points[round - 1];
        const double x = static_cast<double>(round);
        bankPoints.append({x, p.bank});
        expectedPoints.append({x, p.expected});
        upperPoints.append({x, p.expected + 2 * p.deviation});
        lowerPoints.append({x, p.expected - 2 * p.deviation});
        // The range takes in the band too: expected -3 with deviation 10 reaches from -23 to 17.
        low = std::min({low, p.bank, p.expected - 2 * p.deviation});
        high = std::max({high, p.bank, p.expected + 2 * p.deviation});
    }
    bank->replace(bankPoints);
    expected->replace(expectedPoints);
    upper->replace(upperPoints);
    lower->replace(lowerPoints);

    auto* band = new QAreaSeries(upper, lower);
    // The area series draws its two edges but does not own them.
    upper->setParent(band);
    lower->setParent(band);
    band->setName(QStringLiteral("±2 standard deviations of the draw"));
    band->setColor(QColor(120, 160, 230, 90));
    band->setBorderColor(QColor(120, 160, 230, 140));

    QPen expectedPen(QColor(130, 180, 255));
    expectedPen.setWidthF(2.0);
    expectedPen.setStyle(Qt::DashLine);
    expected->setPen(expectedPen);
    QPen bankPen(QColor(255, 140, 60));
    bankPen.setWidthF(2.0);
    bank->setPen(bankPen);

    // The band first, so the lines are drawn over it.
    chart->addSeries(band);
    chart->addSeries(expected);
    chart->addSeries(bank);

    auto* roundsAxis = new QValueAxis;
    roundsAxis->setTitleText(QStringLiteral("Rounds"));
    setIntegerTicks(*roundsAxis, 0, std::max<double>(1.0, static_cast<double>(points.size())));
    auto* creditsAxis = new QValueAxis;
    creditsAxis->setTitleText(QStringLiteral("Credits"));
    // At least one credit of air on both sides, so a chart without rounds still runs from -1 to 1.
    const double margin = std::max(1.0, (high - low) * 0.05);
    setIntegerTicks(*creditsAxis, low - margin, high + margin);
    chart->addAxis(roundsAxis, Qt::AlignBottom);
    chart->addAxis(creditsAxis, Qt::AlignLeft);
    // Series can be attached only to axes the chart already has.
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(roundsAxis);
        series->attachAxis(creditsAxis);
    }
    // The dialogs' navy and gold.
    chart->setBackgroundBrush(dialog_colour::kDeepNavy);
    chart->setBackgroundPen(QPen(dialog_colour::kGold));
    for (QValueAxis* axis : {roundsAxis, creditsAxis}) {
        axis->setLabelsColor(dialog_colour::kText);
        axis->setTitleBrush(dialog_colour::kGold);
        axis->setLinePenColor(dialog_colour::kMuted);
        axis->setGridLineColor(QColor(48, 48, 120));
    }
    chart->legend()->setLabelColor(dialog_colour::kText);
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

} // namespace vexley
