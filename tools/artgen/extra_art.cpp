/*
 * Draws the smaller pictures and the icons, and gathers the whole set of pictures for the program.
 * Each maker creates an image, paints it back to front with fixed coordinates and returns it. The
 * emblems and the bill acceptor use opaque images, while the icons start transparent.
 * makeAllBitmaps and makeAllIcons call the makers and pair each image with the name it is stored
 * under, so a new picture has to be added to one of these lists to be written out.
 */
#include "tools/artgen/art_pictures.h"
#include "tools/artgen/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

namespace {

// The counterpart of blankImage for icons: its format has an alpha channel, so the area around the
// shape stays see-through.
QImage transparentImage(int w, int h) {
    QImage img(w, h, QImage::Format_ARGB32_Premultiplied);
    img.fill(Qt::transparent);
    return img;
}

// Moves the origin to the centre of `r` before rotating, so the note turns about its own middle
// and `r` describes it untilted. Everything inside is placed relative to `n`, the same rectangle
// centred on zero: 88 by 40 starts at (-44, -20).
void banknote(QPainter& p, const QRectF& r, qreal angle, const QString& value,
              const ArtFonts& fonts) {
    p.save();
    p.translate(r.center());
    p.rotate(angle);
    const QRectF n(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    QLinearGradient g(n.topLeft(), n.bottomRight());
    g.setColorAt(0, QColor(180, 230, 170));
    g.setColorAt(1, QColor(90, 160, 90));
    p.setPen(QPen(QColor(30, 80, 30), 1));
    p.setBrush(g);
    p.drawRect(n);
    p.setPen(QPen(QColor(30, 90, 40), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(n.adjusted(3, 3, -3, -3));
    // Medallion with a dollar sign.
    p.setBrush(QColor(210, 240, 200));
    p.setPen(QPen(QColor(30, 90, 40), 1));
    p.drawEllipse(n.center(), n.height() * 0.26, n.height() * 0.3);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(30, 90, 40));
    const QFont font = fonts.font(fonts.heavy, 30, QFont::Black);
    // For a note 40 high this gives a 16 by 16 box for the sign, inside a medallion with radii of
    // 10.4 and 12.
    const qreal half = n.height() * 0.2;
    p.drawPath(fittedText(
        font, "$", QRectF(n.center().x() - half, n.center().y() - half, 2 * half, 2 * half)));
    p.setBrush(QColor(20, 70, 30));
    p.drawPath(fittedText(font, value, QRectF(n.left() + 5, n.top() + 5, 17, 10)));
    // The box is 17 wide, so starting 22 from the right edge leaves the same margin of 5 as on the
    // left.
    p.drawPath(fittedText(font, value, QRectF(n.right() - 22, n.top() + 5, 17, 10)));
    p.restore();
}

} // namespace

QImage makeBillsIn(const ArtFonts& fonts) {
    QImage img = blankImage(161, 112);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // A fan of banknotes going into the acceptor's mouth.
    banknote(p, QRectF(6, 30, 88, 40), -18, "20", fonts);
    // Drawn second, so it lies over the left note and under the right one.
    banknote(p, QRectF(36, 14, 88, 40), 0, "100", fonts);
    banknote(p, QRectF(67, 30, 88, 40), 18, "5", fonts);
    // The acceptor.
    const QRectF slot(12, 72, 137, 34);
    // The acceptor is painted after the notes so that it hides their lower corners. An outer note,
    // tilted by 18 degrees, reaches down to about y = 83, while the slot begins at y = 72, so the
    // note seems to go in.
    QLinearGradient body(0, slot.top(), 0, slot.bottom());
    body.setColorAt(0, QColor(210, 214, 224));
    body.setColorAt(0.5, QColor(120, 126, 140));
    body.setColorAt(1, QColor(60, 64, 76));
    p.setPen(QPen(QColor(30, 30, 40), 1));
    p.setBrush(body);
    p.drawRoundedRect(slot, 7, 7);
    p.setBrush(Qt::black);
    p.drawRoundedRect(QRectF(24, 80, 113, 6), 3, 3);
    p.setBrush(QColor(40, 220, 90));
    p.setPen(Qt::NoPen);
    for (int i = 0; i < 5; ++i) {
        p.drawEllipse(QPointF(58 + i * 11, 96), 2.2, 2.2);
    }
    return img;
}

QImage makeAboutEmblem() {
    QImage img = blankImage(34, 35);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The gradient's centre is up and to the left of the disc's, which puts the highlight there
    // and makes the ring look rounded.
    QRadialGradient ring(QPointF(13, 12), 22);
    ring.setColorAt(0, pal::goldLight);
    ring.setColorAt(0.6, pal::gold);
    ring.setColorAt(1, pal::goldDeep);
    p.setPen(QPen(pal::goldShadow, 1));
    p.setBrush(ring);
    p.drawEllipse(QPointF(17, 17.5), 16, 16);
    p.setBrush(QColor(160, 10, 30));
    p.drawEllipse(QPointF(17, 17.5), 12, 12);
    for (int s = 0; s < 4; ++s) {
        // One pip per suit index: hearts at the top, diamonds on the right, clubs at the bottom,
        // spades on the left.
        const QPointF at[4] = {QPointF(17, 11), QPointF(23.5, 17.5), QPointF(17, 24),
                               QPointF(10.5, 17.5)};
        p.setPen(Qt::NoPen);
        p.setBrush(s < 2 ? QColor(255, 230, 230) : Qt::white);
        // Moves back by half the box size to centre the pip on its point. The box reaches 10.3
        // from the centre along its axis, within the red disc of radius 12.
        p.drawPath(suitPath(s, QRectF(at[s] - QPointF(3.8, 3.8), QSizeF(7.6, 7.6))));
    }
    return img;
}

namespace {

// Paints the same gold and blue coin for both help pictures and lets `cards` choose between a fan
// of cards and a question mark. The image has no alpha, so the corners outside the coin stay
// maroon.
QImage helpEmblem(const ArtFonts& fonts, bool cards) {
    QImage img = blankImage(56, 56, pal::maroon);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QPointF c(28, 28);
    QRadialGradient ring(c - QPointF(7, 8), 34);
    ring.setColorAt(0, pal::goldLight);
    ring.setColorAt(0.6, pal::gold);
    ring.setColorAt(1, pal::goldDeep);
    p.setPen(QPen(pal::goldShadow, 1.2));
    p.setBrush(ring);
    p.drawEllipse(c, 26, 26);
    QRadialGradient inner(c - QPointF(6, 7), 26);
    inner.setColorAt(0, QColor(40, 60, 170));
    inner.setColorAt(1, QColor(6, 10, 60));
    p.setBrush(inner);
    p.drawEllipse(c, 21, 21);
    if (cards) {
        for (int i = 0; i < 3; ++i) {
            p.save();
            // The pivot lies 10 below the coin's centre and the cards stand above it, so turning
            // them by -18, 0 and 18 degrees spreads them like a held hand.
            p.translate(c + QPointF(0, 10));
            p.rotate(-18 + 18 * i);
            const QRectF card(-8, -26, 16, 22);
            p.setPen(QPen(QColor(40, 40, 50), 0.8));
            p.setBrush(pal::ivory);
            p.drawRoundedRect(card, 2, 2);
            p.setPen(Qt::NoPen);
            p.setBrush(i == 1 ? QColor(210, 18, 36) : pal::ink);
            // From left to right: spade, heart, club. The colour chosen above uses the same test
            // on i, so the two must change together.
            p.drawPath(suitPath(i == 1 ? 0 : (i == 0 ? 3 : 2), card.adjusted(3, 5, -3, -6)));
            p.restore();
        }
    } else {
        const QPainterPath q = fittedText(fonts.font(fonts.heavy, 60, QFont::Black), "?",
                                          QRectF(c.x() - 9, c.y() - 14, 18, 28));
        paintSignText(p, q, Qt::white, pal::goldLight, QColor(0, 0, 0), 0.8, QColor(0, 0, 0, 120),
                      QPointF(1, 1.5));
    }
    return img;
}

} // namespace

QImage makeMenuHelpEmblem(const ArtFonts& fonts) {
    return helpEmblem(fonts, false);
}
QImage makeGameHelpEmblem(const ArtFonts& fonts) {
    return helpEmblem(fonts, true);
}

// Draws in a space of 64 by 64 units and lets the painter scale it, so each size is rendered
// afresh from the outlines. At size 16 the scale is 0.25 and the 1.2 pen becomes 0.3 pixels wide.
QImage makeProgramIcon(const ArtFonts& fonts, int size) {
    QImage img = transparentImage(size, size);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The divisor has to be floating point: in whole numbers 16 / 64 would be 0 and nothing would
    // show.
    p.scale(size / 64.0, size / 64.0);
    // Three fanned cards, the front one bearing the V.
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(32, 56);
        p.rotate(-20 + 20 * i);
        const QRectF card(-15, -50, 30, 42);
        p.setPen(QPen(QColor(30, 30, 40), 1.2));
        // The first two cards show their backs. The last one, turned 20 degrees to the right, is
        // painted on top and shows its face.
        if (i < 2) {
            QLinearGradient g(card.topLeft(), card.bottomRight());
            g.setColorAt(0, QColor(226, 30, 52));
            g.setColorAt(1, QColor(110, 6, 20));
            p.setBrush(g);
            p.drawRoundedRect(card, 3.5, 3.5);
            p.setPen(QPen(pal::gold, 1));
            p.setBrush(Qt::NoBrush);
            p.drawRoundedRect(card.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
        } else {
            p.setBrush(pal::ivory);
            p.drawRoundedRect(card, 3.5, 3.5);
            const QPainterPath v = fittedText(fonts.font(fonts.heavy, 60, QFont::Black), "V",
                                              card.adjusted(5, 6, -5, -10));
            // The transparent shadow colour makes paintSignText leave the shadow out.
            paintSignText(p, v, pal::gold, pal::goldDeep, pal::crimsonDeep, 0.8, Qt::transparent,
                          QPointF());
        }
        p.restore();
    }
    return img;
}

QImage makeGlyphOk() {
    QImage img = transparentImage(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath tick;
    tick.moveTo(3, 10.5);
    tick.lineTo(8, 15.5);
    tick.lineTo(17, 4.5);
    // The same line is stroked twice, 4.2 wide in dark green and then 2.6 wide in bright green,
    // which leaves a dark border of 0.8 on each side. The painter's default brush is empty, so the
    // open path is not filled.
    p.setPen(QPen(QColor(0, 60, 10), 4.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    p.setPen(QPen(QColor(40, 200, 70), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.drawPath(tick);
    return img;
}

QImage makeGlyphCancel() {
    QImage img = transparentImage(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Both dark strokes are drawn before either bright one; finishing one diagonal at a time would
    // run a dark border across the middle of the cross.
    for (const auto& [pen, w] :
         {std::pair{QColor(90, 0, 0), 4.2}, std::pair{QColor(230, 40, 40), 2.6}}) {
        p.setPen(QPen(pen, w, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(QPointF(4.5, 4.5), QPointF(15.5, 15.5));
        p.drawLine(QPointF(15.5, 4.5), QPointF(4.5, 15.5));
    }
    return img;
}

QImage makeGlyphContinue() {
    QImage img = transparentImage(20, 20);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath arrow;
    arrow.moveTo(2.5, 7);
    arrow.lineTo(10, 7);
    arrow.lineTo(10, 2.5);
    arrow.lineTo(17.5, 10);
    arrow.lineTo(10, 17.5);
    arrow.lineTo(10, 13);
    arrow.lineTo(2.5, 13);
    arrow.closeSubpath();
    QLinearGradient g(0, 2, 0, 18);
    g.setColorAt(0, QColor(120, 240, 140));
    g.setColorAt(1, QColor(20, 150, 50));
    // A single pass is enough for a closed shape: the pen gives the border and the brush the
    // inside.
    p.setPen(QPen(QColor(0, 60, 10), 1.2, Qt::SolidLine, Qt::SquareCap, Qt::RoundJoin));
    p.setBrush(g);
    p.drawPath(arrow);
    return img;
}

// The names become file names as they stand, "Ovals" being written as bitmaps/Ovals.bmp, so
// changing one renames the resource.
std::vector<Picture> makeAllBitmaps(const ArtFonts& fonts) {
    return {
        {"PokerGraphics", makePokerGraphics(fonts)},
        {"Ovals", makeOvals(fonts)},
        {"DigitalNumbers", makeDigitalNumbers()},
        {"CorvishBtns", makeButtons(fonts)},
        {"GameTyps", makeGameLogos(fonts)},
        {"Picker1", makePicker()},
        {"Value", makeCreditValues(fonts)},
        {"SuiteName", makeSuiteName(fonts)},
        {"Credits1", makeCreditsSign(fonts)},
        {"Win1", makeWinSign(fonts)},
        {"Pays", makePaysSign(fonts)},
        {"Border", makeBorder()},
        {"InfoArea", makeInfoArea(fonts)},
        {"BillsIn", makeBillsIn(fonts)},
        {"AboutEmblem", makeAboutEmblem()},
        {"MenuHelpEmblem", makeMenuHelpEmblem(fonts)},
        {"GameHelpEmblem", makeGameHelpEmblem(fonts)},
    };
}

std::vector<Picture> makeAllIcons(const ArtFonts& fonts) {
    std::vector<Picture> icons{
        {"vexley", makeProgramIcon(fonts, 256)},
        {"ok", makeGlyphOk()},
        {"cancel", makeGlyphCancel()},
        {"continue", makeGlyphContinue()},
    };
    // The program icon drawn again at each size the desktop's icon theme
    // asks for, installed as "vexley-<size>" (vexley.png is the 256 one).
    for (const int size : {16, 24, 32, 48, 64, 128}) {
        // Size 16 is stored as "vexley-16" and ends up in icons/vexley-16.png.
        icons.push_back({QStringLiteral("vexley-%1").arg(size), makeProgramIcon(fonts, size)});
    }
    return icons;
}
