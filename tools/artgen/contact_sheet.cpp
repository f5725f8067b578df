#include "tools/artgen/contact_sheet.h"

#include <QFontMetrics>
#include <QPainter>

namespace {

constexpr int kScale = 2;
constexpr int kMaxWidth = 2300;
constexpr int kGap = 24;
constexpr int kLabel = 26;

const QImage* find(const std::vector<Picture>& pictures, const QString& name) {
    for (const Picture& p : pictures) {
        if (p.name == name) {
            return &p.image;
        }
    }
    return nullptr;
}

// Composes a face-up card over the game screen's navy with the card mask, as
// the game does it: background where the mask is white, the face where black.
QImage sampleCard(const QImage& sheet, int rank, int suit) {
    const QColor navy(0, 0, 85);
    QImage card(95, 136, QImage::Format_RGB32);
    const QImage face = sheet.copy(0, 1, 95, 136);
    const QImage mask = sheet.copy(409, 128, 95, 136);
    QPainter p(&card);
    p.drawImage(0, 0, face);
    if (rank == 0 || rank > 9) {
        const int x[4] = {204, 6, 72, 138};
        p.drawImage(34, 4, sheet.copy(x[rank == 0 ? 0 : rank - 9], 147, 59, 74));
    }
    p.drawImage(4, 6, sheet.copy(rank * 39 + 3, suit < 2 ? 316 : 284, 37, 30));
    p.drawImage(3, 38, sheet.copy(223 + 38 * suit, 227, 35, 34));
    p.drawImage(20, 79, sheet.copy(3 + 54 * suit, 227, 53, 52));
    p.end();
    for (int y = 0; y < 136; ++y) {
        for (int x = 0; x < 95; ++x) {
            if (mask.pixelColor(x, y) == Qt::white) {
                card.setPixelColor(x, y, navy);
            }
        }
    }
    return card;
}

QImage sampleHand(const QImage& sheet, const QImage& ovals) {
    QImage row(6 * 102 + 2 * 102, 140, QImage::Format_RGB32);
    row.fill(QColor(0, 0, 85));
    QPainter p(&row);
    const int ranks[6] = {0, 12, 11, 10, 9, 6};
    for (int i = 0; i < 6; ++i) {
        p.drawImage(102 * i, 2, sampleCard(sheet, ranks[i], i % 4));
    }
    // The two backs, masked the same way, with a gold bet oval on the last.
    const QImage mask = sheet.copy(409, 128, 95, 136);
    for (int b = 0; b < 2; ++b) {
        QImage back = sheet.copy(98 + 98 * b, 1, 95, 136);
        for (int y = 0; y < 136; ++y) {
            for (int x = 0; x < 95; ++x) {
                if (mask.pixelColor(x, y) == Qt::white) {
                    back.setPixelColor(x, y, QColor(0, 0, 85));
                }
            }
        }
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                if (ovals.pixelColor(40 + x, y) == Qt::black) {
                    back.setPixelColor(74 + x, 114 + y, ovals.pixelColor(20 * b + x, y));
                }
            }
        }
        p.drawImage(102 * (6 + b), 2, back);
    }
    return row;
}

} // namespace

QImage makeContactSheet(const std::vector<Picture>& pictures, const ArtFonts& fonts) {
    std::vector<Picture> shown = pictures;
    const QImage* sheet = find(pictures, "PokerGraphics");
    const QImage* ovals = find(pictures, "Ovals");
    if (sheet != nullptr && ovals != nullptr) {
        shown.insert(shown.begin(),
                     {"composed cards (not a resource)", sampleHand(*sheet, *ovals)});
    }
    // Lay the pictures out in rows.
    struct Placed {
        const Picture* pic;
        QPoint at;
    };
    std::vector<Placed> placed;
    int x = kGap;
    int y = kGap;
    int rowHeight = 0;
    int width = 0;
    const QFontMetrics metrics(fonts.font(fonts.sans, 16, QFont::Bold));
    for (const Picture& pic : shown) {
        const QSize s = pic.image.size() * kScale;
        const int labelWidth = metrics.horizontalAdvance(QStringLiteral("%1  %2 x %3")
                                                             .arg(pic.name)
                                                             .arg(pic.image.width())
                                                             .arg(pic.image.height()));
        if (x > kGap && x + s.width() > kMaxWidth) {
            x = kGap;
            y += rowHeight + kGap;
            rowHeight = 0;
        }
        placed.push_back({&pic, QPoint(x, y)});
        x += std::max(s.width(), labelWidth) + kGap;
        width = std::max(width, x);
        rowHeight = std::max(rowHeight, s.height() + kLabel);
    }
    QImage out(width, y + rowHeight + kGap, QImage::Format_RGB32);
    out.fill(QColor(64, 66, 76));
    QPainter p(&out);
    p.setFont(fonts.font(fonts.sans, 16, QFont::Bold));
    for (const Placed& pl : placed) {
        const QImage& img = pl.pic->image;
        p.setPen(Qt::white);
        p.drawText(
            pl.at + QPoint(0, 17),
            QStringLiteral("%1  %2 x %3").arg(pl.pic->name).arg(img.width()).arg(img.height()));
        p.drawImage(QRect(pl.at + QPoint(0, kLabel), img.size() * kScale), img);
    }
    return out;
}
