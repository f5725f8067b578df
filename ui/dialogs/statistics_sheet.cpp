/*
 * Paints the page model in fixed pixel columns and rows, working out no figures of its own.
 * setModel stores a copy and asks for a repaint; paintEvent then draws the headings and the panel,
 * and passes the same painter to paintRows and paintTotals. Both set their own fonts and pens, and
 * the geometry helpers turn a slot number into the place where its row is drawn.
 */
#include "ui/dialogs/statistics_sheet.h"

#include "resources/builtin_fonts.h"
#include "ui/toolkit/dialog_look.h"

#include <QFontMetrics>
#include <QPainter>

namespace vexley {

namespace {

// Columns, in pixels from the sheet's left edge.
constexpr int kCaptionLeft = 0;
// Figures are right-aligned to these edges, so that their last digits line up whatever their
// length.
constexpr int kCountRight = 262;
constexpr int kCreditsRight = 342;
constexpr int kPanelLeft = 356;
constexpr int kPanelWidth = 330;
// A full bar runs from 366 to 616, which leaves 65 pixels of the panel after the gap for its
// percentage.
constexpr int kBarLeft = kPanelLeft + 10;
constexpr int kPercentGap = 5;
// The least room between a caption and its count.
constexpr int kCaptionGap = 10;

// Rows: the headings, then slot 13 at the top down to slot 0.
constexpr int kHeadingHeight = 28;
constexpr int kRowHeight = 22;
constexpr int kBarHeight = 14;
// 28 + 14 * 22 = 336; the totals and the widget's height build on it, so a change of row height
// moves them along.
constexpr int kTableBottom = kHeadingHeight + kStatisticsSlots * kRowHeight;

// The totals box under the table.
constexpr int kTotalsTop = kTableBottom + 18;
constexpr int kTotalsRowHeight = 22;
constexpr int kTotalsLabelLeft = 12;
constexpr int kThisGameRight = 472;
constexpr int kSessionRight = 662;

// The dialogs' colours: light text and gold headings on navy.
const QColor kNoWinnerColour = dialog_colour::kRed;
const QColor kWinColour(0, 190, 0);
const QColor kCaptionColour = dialog_colour::kText;
const QColor kHeadingColour = dialog_colour::kGold;
const QColor kRuleColour = dialog_colour::kMuted;

// Shared by the measuring in shownCaption and the drawing in paintRows; with two different fonts a
// caption could be cut at the wrong width.
QFont rowFont() {
    return gameFont(GameFace::Arial, 13, true);
}

} // namespace

StatisticsSheet::StatisticsSheet(QWidget* parent) : QWidget(parent) {
    // Six totals rows: one of headings and five of figures. The sheet comes to 686 by 498 pixels.
    setFixedSize(kPanelLeft + kPanelWidth, kTotalsTop + 6 * kTotalsRowHeight + 12);
}

void StatisticsSheet::setModel(const StatisticsPageModel& model) {
    model_ = model;
    update();
}

QRect StatisticsSheet::slotRect(int slot) const {
    // Slots count upwards while y grows downwards: slot 13 starts at 28, slot 0 at 28 + 13 * 22 =
    // 314.
    return {0, kHeadingHeight + (kStatisticsSlots - 1 - slot) * kRowHeight, width(), kRowHeight};
}

QRect StatisticsSheet::barRect(int slot, int width) const {
    const QRect row = slotRect(slot);
    // Centred in the row, with (22 - 14) / 2 = 4 pixels above and below.
    return {kBarLeft, row.top() + (kRowHeight - kBarHeight) / 2, width, kBarHeight};
}

QString StatisticsSheet::shownCaption(const StatisticsRow& row) const {
    const QFontMetrics metrics(rowFont());
    // A count 40 pixels wide leaves 262 - 0 - 40 - 10 = 212 for the caption.
    const int room =
        kCountRight - kCaptionLeft - metrics.horizontalAdvance(row.count) - kCaptionGap;
    return metrics.elidedText(row.caption, Qt::ElideRight, room);
}

void StatisticsSheet::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.setRenderHint(QPainter::TextAntialiasing);

    // Headings and the black panel behind the bars.
    painter.setFont(gameFont(GameFace::Arial, 13, true));
    painter.setPen(kHeadingColour);
    const QRect headings(0, 0, width(), kHeadingHeight - 6);
    painter.drawText(headings.adjusted(kCaptionLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignBottom,
                     tr("Hand"));
    // The negative shift pulls the right edge from the sheet's width in to the column: 262 - 686 =
    // -424.
    painter.drawText(headings.adjusted(0, 0, kCountRight - width(), 0),
                     Qt::AlignRight | Qt::AlignBottom, tr("Count"));
    painter.drawText(headings.adjusted(0, 0, kCreditsRight - width(), 0),
                     Qt::AlignRight | Qt::AlignBottom, tr("Credits"));
    const QRect panel(kPanelLeft, 0, kPanelWidth, kTableBottom + 4);
    // Filled before the rows, which draw their bars on top of it.
    painter.fillRect(panel, Qt::black);
    painter.setPen(Qt::white);
    painter.drawText(QRect(kPanelLeft, 0, kPanelWidth, kHeadingHeight - 4), Qt::AlignCenter,
                     tr("Percentage of Total Hands"));

    paintRows(painter);
    paintTotals(painter);
}

void StatisticsSheet::paintRows(QPainter& painter) const {
    painter.setFont(rowFont());
    for (const StatisticsRow& row : model_.rows) {
        const QRect line = slotRect(row.slot);
        const QColor textColour = row.noWinner ? kNoWinnerColour : kCaptionColour;
        painter.setPen(textColour);
        painter.drawText(line.adjusted(kCaptionLeft, 0, 0, 0), Qt::AlignLeft | Qt::AlignVCenter,
                         shownCaption(row));
        painter.drawText(QRect(0, line.top(), kCountRight, kRowHeight),
                         Qt::AlignRight | Qt::AlignVCenter, row.count);
        painter.drawText(QRect(0, line.top(), kCreditsRight, kRowHeight),
                         Qt::AlignRight | Qt::AlignVCenter, row.credits);

        const QColor barColour = row.noWinner ? kNoWinnerColour : kWinColour;
        const QRect bar = barRect(row.slot, row.barWidth);
        // Shares below 0.4 % truncate to a width of zero; they get no bar, yet their percentage is
        // still drawn.
        if (row.barWidth > 0) {
            painter.fillRect(bar, barColour);
        }
        painter.setPen(barColour);
        painter.drawText(QRect(bar.left() + row.barWidth + kPercentGap, line.top(), 80, kRowHeight),
                         Qt::AlignLeft | Qt::AlignVCenter, row.percentText);
    }

    // The line over "No Winner", across the captions and figures.
    if (!model_.rows.empty()) {
        const int y = slotRect(model_.noWinnerSlot()).top();
        painter.setPen(QPen(kRuleColour, 1));
        painter.drawLine(kCaptionLeft, y, kCreditsRight, y);
    }
}

void StatisticsSheet::paintTotals(QPainter& painter) const {
    const QRect box(0, kTotalsTop, width(), 6 * kTotalsRowHeight + 8);
    painter.setPen(QPen(kRuleColour, 1));
    painter.setBrush(Qt::NoBrush);
    // With a one-pixel pen drawRect reaches one pixel past the rectangle to the right and below,
    // so the box shrinks by one to stay within the widget.
    painter.drawRect(box.adjusted(0, 0, -1, -1));

    const auto rowRect = [&](int row, int right) {
        return QRect(0, kTotalsTop + 4 + row * kTotalsRowHeight, right, kTotalsRowHeight);
    };
    painter.setFont(gameFont(GameFace::Arial, 13, true));
    painter.setPen(kHeadingColour);
    painter.drawText(rowRect(0, kThisGameRight), Qt::AlignRight | Qt::AlignVCenter,
                     tr("This Game"));
    painter.drawText(rowRect(0, kSessionRight), Qt::AlignRight | Qt::AlignVCenter, tr("Session"));

    const std::array<QString, 5> labels{tr("Total Games"), tr("Credits Bet"), tr("Total Hands"),
                                        tr("Credits Won"), tr("Payback")};
    // Must list the figures in the order of the labels, since the loop below pairs them by index.
    const auto figures = [](const StatisticsTotals& totals) {
        return std::array<QString, 5>{totals.games, totals.creditsBet, totals.hands,
                                      totals.creditsWon, totals.payback};
    };
    const std::array<QString, 5> game = figures(model_.thisGame);
    const std::array<QString, 5> session = figures(model_.session);
    painter.setFont(gameFont(GameFace::Arial, 13));
    painter.setPen(kCaptionColour);
    for (std::size_t i = 0; i < labels.size(); ++i) {
        // Row 0 holds the column headings.
        const int row = static_cast<int>(i) + 1;
        painter.drawText(rowRect(row, box.width()).adjusted(kTotalsLabelLeft, 0, 0, 0),
                         Qt::AlignLeft | Qt::AlignVCenter, labels[i]);
        painter.drawText(rowRect(row, kThisGameRight), Qt::AlignRight | Qt::AlignVCenter, game[i]);
        painter.drawText(rowRect(row, kSessionRight), Qt::AlignRight | Qt::AlignVCenter,
                         session[i]);
    }
}

} // namespace vexley
