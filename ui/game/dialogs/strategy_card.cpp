/*
 * Draws a derived strategy list on a single landscape sheet and saves it as a PDF.
 * writeStrategyCard sets up the PDF page and its painter, then hands over to paintStrategyCard,
 * which lays the sheet out in points. The painting runs down the page with y as its cursor, while
 * the footer is placed from the bottom edge. The row font depends on the height left between the
 * two, so both are settled before a row is drawn.
 */
#include "ui/game/dialogs/strategy_card.h"

#include "resources/builtin_fonts.h"

#include <QFontMetricsF>
#include <QPageLayout>
#include <QPageSize>
#include <QPainter>
#include <QPdfWriter>

#include <algorithm>
#include <cmath>

namespace vexley {
namespace {

// The page in points (1/72 inch): A4 across, 36-point margins.
constexpr qreal kMargin = 36;

QString percent(double rate) {
    return QString::number(rate * 100.0, 'f', 4) + QStringLiteral(" %");
}

} // namespace

QString derivedListOrderNote() {
    return QStringLiteral("Play the first row the deal holds. Two rows swap only where no deal "
                          "holds both, so a row's value, its average over the deals it decides, "
                          "need not fall row by row.");
}

// Leaves the painter with the font and pen of its last step, so a caller that goes on painting has
// to set its own. An empty list still gives the heading, the note and the footer.
void paintStrategyCard(QPainter& painter, const QRectF& page, const QString& gameName,
                       const QString& payTable, const DerivedStrategy& list) {
    const QRectF area = page.adjusted(kMargin, kMargin, -kMargin, -kMargin);

    // Heading.
    const QFont title = gameFont(GameFace::Arial, 20, true);
    painter.setFont(title);
    qreal y = area.top();
    // The two-argument arg() fills both places in one pass, so a percent sign in a name is not
    // taken for a place marker.
    const QString heading = QStringLiteral("%1 %2").arg(gameName, payTable);
    painter.drawText(QRectF(area.left(), y, area.width(), 26), Qt::AlignLeft | Qt::AlignVCenter,
                     heading);
    const QFont small = gameFont(GameFace::Arial, 10);
    painter.setFont(small);
    painter.drawText(QRectF(area.left(), y, area.width(), 26), Qt::AlignRight | Qt::AlignVCenter,
                     QStringLiteral("Vexley strategy card, five coins a hand"));
    y += 28;
    // What the order means, over as many lines as it takes.
    const QString note =
        derivedListOrderNote() + QStringLiteral("\nValues: credits back per credit bet.");
    const QRectF noteRoom(area.left(), y, area.width(), area.height());
    // Measured with the painter's current font, so `small` has to be set by now. The height found
    // here decides how much room is left for the rows.
    const QRectF noteUsed = painter.boundingRect(noteRoom, Qt::AlignLeft | Qt::TextWordWrap, note);
    painter.drawText(noteUsed, Qt::AlignLeft | Qt::TextWordWrap, note);
    y += noteUsed.height() + 6;
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(area.left(), y), QPointF(area.right(), y));
    y += 6;

    // Footer: the returns and the legend.
    const qreal footerHeight = 40;
    const qreal footerTop = area.bottom() - footerHeight;

    // The rows in two columns, the font as large as the page's height lets
    // it be (6 to 15 points); a name too long for its column is narrowed.
    const int rows = static_cast<int>(list.rows.size());
    // Rounded up, so the left column takes the odd row: 35 rows give 18 on the left and 17 on the
    // right.
    const int perColumn = (rows + 1) / 2;
    const qreal gutter = 24;
    const qreal columnWidth = (area.width() - gutter) / 2;
    const qreal available = footerTop - 8 - y;
    QFont body = gameFont(GameFace::Arial, 6);
    qreal lineHeight = std::ceil(QFontMetricsF(body).height() * 1.15);
    // Tries 15 down to 7 and stops at the first size whose longer column fits; 6, set above, stays
    // when none does. With 18 rows and 380 points free, a line height of 22 (396) is passed over
    // and one of 21 (378) is taken.
    for (int size = 15; size > 6; --size) {
        const QFont larger = gameFont(GameFace::Arial, size);
        const qreal height = std::ceil(QFontMetricsF(larger).height() * 1.15);
        if (height * perColumn <= available) {
            body = larger;
            lineHeight = height;
            break;
        }
    }
    painter.setFont(body);
    const QFontMetricsF metrics(body);
    const qreal rankWidth = metrics.horizontalAdvance(QStringLiteral("00  "));
    const qreal valueWidth = metrics.horizontalAdvance(QStringLiteral("800.0000"));
    const qreal nameRoom = columnWidth - rankWidth - valueWidth - 8;
    for (int i = 0; i < rows; ++i) {
        const DerivedRow& row = list.rows[static_cast<std::size_t>(i)];
        const qreal left = area.left() + (i < perColumn ? 0 : columnWidth + gutter);
        const qreal top = y + (i % perColumn) * lineHeight;
        // The shading follows the list index, not the place in the column: with 17 rows a column
        // the right one opens at index 17, a shaded row.
        if (i % 2 == 1) {
            painter.fillRect(QRectF(left, top, columnWidth, lineHeight), QColor(235, 235, 235));
        }
        const QRectF line(left, top, columnWidth, lineHeight);
        painter.drawText(QRectF(left, top, rankWidth - 6, lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter, QString::number(i + 1));
        const QString name = QString::fromStdString(row.name);
        const qreal nameWidth = metrics.horizontalAdvance(name);
        QFont nameFont = body;
        if (nameWidth > nameRoom) {
            // The stretch is a percentage: a 250-point name in 200 points of room is set at 80. It
            // stops at 50, and elidedText, measuring with the narrowed font, cuts what still does
            // not fit.
            nameFont.setStretch(std::max(50, static_cast<int>(100.0 * nameRoom / nameWidth)));
        }
        painter.setFont(nameFont);
        painter.drawText(QRectF(left + rankWidth, top, nameRoom, lineHeight),
                         Qt::AlignLeft | Qt::AlignVCenter,
                         QFontMetricsF(nameFont).elidedText(name, Qt::ElideRight, nameRoom));
        // Back to the full-width font, or a narrowed name would narrow its value as well.
        painter.setFont(body);
        painter.drawText(line, Qt::AlignRight | Qt::AlignVCenter,
                         QString::number(row.value, 'f', 4));
    }
    if (perColumn > 0) {
        const qreal middle = area.left() + columnWidth + gutter / 2;
        painter.setPen(QPen(Qt::gray, 0.5));
        painter.drawLine(QPointF(middle, y), QPointF(middle, y + perColumn * lineHeight));
    }

    // The pen also colours text, so without this the footer would come out in the bar's gray.
    painter.setPen(QPen(Qt::black, 1));
    painter.drawLine(QPointF(area.left(), footerTop), QPointF(area.right(), footerTop));
    painter.setFont(gameFont(GameFace::Arial, 12, true));
    painter.drawText(QRectF(area.left(), footerTop + 4, area.width(), 16), Qt::AlignLeft,
                     QStringLiteral("This list returns %1; perfect play returns %2.")
                         .arg(percent(list.listReturn), percent(list.perfectReturn)));
    painter.setFont(small);
    painter.drawText(QRectF(area.left(), footerTop + 22, area.width(), 14), Qt::AlignLeft,
                     QStringLiteral("ST = Straight, FL = Flush, STFL = Straight Flush, s = same "
                                    "suit, Hi = Jacks to Aces, T J Q K A = Ten to Ace; Open: "
                                    "fills at either end, Inside: in one place."));
}

bool writeStrategyCard(const QString& path, const QString& gameName, const QString& payTable,
                       const DerivedStrategy& list) {
    QPdfWriter writer(path);
    writer.setPageSize(QPageSize(QPageSize::A4));
    writer.setPageOrientation(QPageLayout::Landscape);
    // No margins here: the painter's origin is then the corner of the paper, and the margin comes
    // from kMargin alone.
    writer.setPageMargins(QMarginsF(0, 0, 0, 0), QPageLayout::Point);
    // At 72 dots an inch one painter unit is one point, the unit paintStrategyCard lays out in.
    writer.setResolution(72);
    writer.setTitle(QStringLiteral("Vexley strategy card: %1 %2").arg(gameName, payTable));
    writer.setCreator(QStringLiteral("Vexley"));

    QPainter painter;
    if (!painter.begin(&writer)) {
        return false;
    }
    // QPageSize gives A4 upright, 595 by 842 points; transposed it matches the landscape page set
    // above.
    const QRectF page(QPointF(0, 0), QPageSize(QPageSize::A4).size(QPageSize::Point).transposed());
    paintStrategyCard(painter, page, gameName, payTable, list);
    return painter.end();
}

} // namespace vexley
