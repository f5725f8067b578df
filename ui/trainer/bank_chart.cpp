#include "ui/trainer/bank_chart.h"

#include <QAreaSeries>
#include <QLineSeries>
#include <QPen>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace vexley {

std::vector<std::size_t> chartRounds(std::size_t rounds) {
    std::vector<std::size_t> shown;
    if (rounds == 0) {
        return shown;
    }
    const std::size_t count = std::min(rounds, kMaxChartPoints);
    shown.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        // Evenly from round 1 to the last round.
        shown.push_back(count == 1 ? rounds : 1 + i * (rounds - 1) / (count - 1));
    }
    return shown;
}

QChart* makeBankChart(const std::vector<BankPoint>& points) {
    auto* chart = new QChart;
    auto* bank = new QLineSeries;
    auto* expected = new QLineSeries;
    auto* upper = new QLineSeries;
    auto* lower = new QLineSeries;
    bank->setName(QStringLiteral("Bank (credits won − bet)"));
    expected->setName(QStringLiteral("Expected from your holds"));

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

    QPen expectedPen(QColor(30, 60, 160));
    expectedPen.setWidthF(2.0);
    expectedPen.setStyle(Qt::DashLine);
    expected->setPen(expectedPen);
    QPen bankPen(QColor(200, 70, 20));
    bankPen.setWidthF(2.0);
    bank->setPen(bankPen);

    // The band first, so the lines are drawn over it.
    chart->addSeries(band);
    chart->addSeries(expected);
    chart->addSeries(bank);

    auto* roundsAxis = new QValueAxis;
    roundsAxis->setTitleText(QStringLiteral("Rounds"));
    roundsAxis->setLabelFormat(QStringLiteral("%d"));
    roundsAxis->setRange(0, std::max<double>(1.0, static_cast<double>(points.size())));
    auto* creditsAxis = new QValueAxis;
    creditsAxis->setTitleText(QStringLiteral("Credits"));
    creditsAxis->setLabelFormat(QStringLiteral("%d"));
    const double margin = std::max(1.0, (high - low) * 0.05);
    creditsAxis->setRange(low - margin, high + margin);
    creditsAxis->applyNiceNumbers();
    roundsAxis->applyNiceNumbers();
    chart->addAxis(roundsAxis, Qt::AlignBottom);
    chart->addAxis(creditsAxis, Qt::AlignLeft);
    for (QAbstractSeries* series : chart->series()) {
        series->attachAxis(roundsAxis);
        series->attachAxis(creditsAxis);
    }
    chart->legend()->setAlignment(Qt::AlignBottom);
    chart->setMargins(QMargins(4, 4, 4, 4));
    return chart;
}

} // namespace vexley
