/*
 * Draws the card pictures and packs them onto one sheet at fixed places, and builds a small strip
 * with two bet ovals and their mask. A face or back is painted freely by a callback, then cut to
 * the rounded outline pixel by pixel with the same test that makes the mask, so picture and mask
 * agree exactly. The jack, queen and king share a robe and a head helper and are layered from back
 * to front, since later shapes cover earlier ones. The sheet offsets are a contract: the contact
 * sheet code cuts pictures out with the same numbers, so both must move together.
 */
#include "tools/artgen/art_pictures.h"
#include "tools/artgen/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <cmath>
#include <numbers>

namespace {

// The contact sheet repeats these two sizes as plain numbers when it cuts cards out, so they have
// to change together.
constexpr int kCardW = 95;
constexpr int kCardH = 136;
constexpr double kCornerRadius = 6.5;

// Whether the pixel (x, y) of a w × h card lies inside its rounded outline.
bool insideCard(int x, int y, int w, int h, double r) {
    // Tests the pixel centre against the nearest point of the rectangle shrunk by r, which turns
    // the corners into arcs and leaves the sides straight. With r = 6.5, pixel (3, 0) is 3 and 6
    // away, and 9 + 36 = 45 exceeds 42.25, so it is outside; pixel (4, 0) gives 4 + 36 = 40 and is
    // inside.
    const double cx = x + 0.5;
    const double cy = y + 0.5;
    const double nx = cx < r ? r : (cx > w - r ? w - r : cx);
    const double ny = cy < r ? r : (cy > h - r ? h - r : cy);
    const double dx = cx - nx;
    const double dy = cy - ny;
    return dx * dx + dy * dy <= r * r;
}

// An edge pixel is inside the outline while at least one of its four direct neighbours is not,
// which gives a ring that follows the corner arcs. Neighbours may have coordinates such as -1,
// because insideCard is plain arithmetic and reads no image.
bool onCardEdge(int x, int y, int w, int h, double r) {
    if (!insideCard(x, y, w, h, r)) {
        return false;
    }
    return !insideCard(x - 1, y, w, h, r) || !insideCard(x + 1, y, w, h, r) ||
           !insideCard(x, y - 1, w, h, r) || !insideCard(x, y + 1, w, h, r) || x == 0 || y == 0 ||
           x == w - 1 || y == h - 1;
}

// Draws a card-sized picture through `paint`, then keeps only the pixels inside
// the rounded outline and rings them with the card edge colour.
template <typename Paint> QImage cardPicture(const QColor& outside, Paint paint) {
    QImage art = blankImage(kCardW, kCardH, pal::ivory);
    {
        // The painter lives in its own block so that it has finished with the image before pixels
        // are set directly.
        QPainter p(&art);
        p.setRenderHint(QPainter::Antialiasing);
        paint(p);
    }
    // Setting whole pixels after the antialiased painting gives a hard outline without blended
    // colours, which matches the two-colour mask.
    for (int y = 0; y < kCardH; ++y) {
        for (int x = 0; x < kCardW; ++x) {
            if (!insideCard(x, y, kCardW, kCardH, kCornerRadius)) {
                art.setPixelColor(x, y, outside);
            } else if (onCardEdge(x, y, kCardW, kCardH, kCornerRadius)) {
                art.setPixelColor(x, y, pal::cardEdge);
            }
        }
    }
    return art;
}

// Black inside and white outside, from the same size and radius as cardPicture. There are no
// shades in between, and the contact sheet relies on that when it compares mask pixels with pure
// white.
QImage cardMask() {
    QImage mask = blankImage(kCardW, kCardH, Qt::white);
    for (int y = 0; y < kCardH; ++y) {
        for (int x = 0; x < kCardW; ++x) {
            if (insideCard(x, y, kCardW, kCardH, kCornerRadius)) {
                mask.setPixelColor(x, y, Qt::black);
            }
        }
    }
    return mask;
}

// A diagonal lattice of thin lines over `area`.
void lattice(QPainter& p, const QRectF& area, qreal step, const QColor& line, qreal width) {
    // The clip is needed because the lines run well past the area; save and restore keep the clip
    // and the pen from reaching the caller's later drawing.
    p.save();
    p.setClipRect(area);
    p.setPen(QPen(line, width));
    // A line moves sideways by as much as it drops, so it runs at 45 degrees and can start up to
    // one height left of the area and still cross it. For the 83 × 124 area of plainBack, offsets
    // from -124 to 83 matter, and a span of 207 covers them. The step must be above zero, or d
    // never reaches span.
    const qreal span = area.width() + area.height();
    for (qreal d = -span; d < span; d += step) {
        p.drawLine(QPointF(area.left() + d, area.top()),
                   QPointF(area.left() + d + area.height(), area.bottom()));
        p.drawLine(QPointF(area.right() - d, area.top()),
                   QPointF(area.right() - d - area.height(), area.bottom()));
    }
    p.restore();
}

QImage plainBack() {
    return cardPicture(Qt::black, [](QPainter& p) {
        const QRectF field(4, 4, kCardW - 8, kCardH - 8);
        p.fillRect(QRectF(0, 0, kCardW, kCardH), QColor(236, 238, 244));
        QLinearGradient g(field.topLeft(), field.bottomRight());
        g.setColorAt(0, QColor(70, 84, 116));
        g.setColorAt(1, QColor(44, 54, 80));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(field, 3, 3);
        lattice(p, field.adjusted(2, 2, -2, -2), 7, QColor(112, 128, 164), 1.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(QColor(140, 152, 180), 1.0));
        // The inset of 2.5 from the field's edge at 4 puts the line's centre at 6.5, so the
        // 1-pixel pen fills column 6 exactly instead of smearing over two columns.
        p.drawRoundedRect(field.adjusted(2.5, 2.5, -2.5, -2.5), 2, 2);
    });
}

QImage pictureBack(const ArtFonts& fonts) {
    return cardPicture(Qt::black, [&fonts](QPainter& p) {
        const QRectF field(4, 4, kCardW - 8, kCardH - 8);
        p.fillRect(QRectF(0, 0, kCardW, kCardH), pal::ivory);
        QRadialGradient g(field.center(), field.height() * 0.7);
        g.setColorAt(0, QColor(226, 30, 52));
        g.setColorAt(1, QColor(120, 6, 22));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(field, 3, 3);
        lattice(p, field.adjusted(2, 2, -2, -2), 8, QColor(255, 190, 60, 110), 1.0);
        p.setBrush(Qt::NoBrush);
        p.setPen(QPen(pal::gold, 1.4));
        p.drawRoundedRect(field.adjusted(2.5, 2.5, -2.5, -2.5), 2.5, 2.5);
        p.setPen(QPen(QColor(255, 213, 0, 150), 0.8));
        p.drawRoundedRect(field.adjusted(5.5, 5.5, -5.5, -5.5), 2, 2);

        // The medallion: a gold ring holding the four suits around a V.
        const QPointF c = field.center();
        // The gradient's centre is moved up and left of the disc's centre, so the metal looks lit
        // from that side. The inner disc is shifted the same way to keep the light consistent.
        QRadialGradient ring(c - QPointF(6, 8), 34);
        ring.setColorAt(0, pal::goldLight);
        ring.setColorAt(0.6, pal::gold);
        ring.setColorAt(1, pal::goldDeep);
        p.setPen(QPen(pal::goldShadow, 1.2));
        p.setBrush(ring);
        p.drawEllipse(c, 30, 30);
        QRadialGradient inner(c - QPointF(4, 6), 30);
        inner.setColorAt(0, QColor(40, 40, 120));
        inner.setColorAt(1, QColor(8, 8, 50));
        p.setBrush(inner);
        p.setPen(QPen(pal::goldShadow, 1.0));
        p.drawEllipse(c, 24, 24);
        // Listed clockwise from the top, so suits 0 and 1 land at the top and right and get red,
        // the same split as in suitSymbol. A symbol's box spans 11.5 to 21.5 from the centre along
        // its axis, which keeps it inside the disc of radius 24 and clear of the V, whose box
        // reaches 9 to the side.
        const QPointF spots[4] = {c + QPointF(0, -16.5), c + QPointF(16.5, 0), c + QPointF(0, 16.5),
                                  c + QPointF(-16.5, 0)};
        for (int s = 0; s < 4; ++s) {
            const QRectF box(spots[s] - QPointF(5, 5), QSizeF(10, 10));
            p.setPen(Qt::NoPen);
            p.setBrush(s < 2 ? QColor(255, 70, 80) : QColor(235, 235, 245));
            p.drawPath(suitPath(s, box));
        }
        const QPainterPath v = fittedText(fonts.font(fonts.heavy, 40, QFont::Black), "V",
                                          QRectF(c.x() - 9, c.y() - 10, 18, 20));
        paintSignText(p, v, pal::goldLight, pal::gold, pal::goldShadow, 0.6, Qt::transparent,
                      QPointF());
    });
}

// Plain ivory, marked just by the edge ring and black corners that cardPicture adds. Rank, court
// and suit pictures are laid over it when a card is composed.
QImage blankFace() {
    return cardPicture(Qt::black,
                       [](QPainter& p) { p.fillRect(0, 0, kCardW, kCardH, pal::ivory); });
}

// ---- Court pictures (59 × 74) --------------------------------------------

void drawRobe(QPainter& p, const QColor& robe, const QColor& trim) {
    // The body runs down to y = 74, the foot of the canvas, so no gap shows below the portrait. It
    // is centred on x = 29.5, half of the 59-wide canvas, and the face uses the same axis.
    QPainterPath body;
    body.moveTo(3, 74);
    body.lineTo(3, 67);
    body.cubicTo(5, 57, 15, 53, 22, 52);
    body.lineTo(37, 52);
    body.cubicTo(44, 53, 54, 57, 56, 67);
    body.lineTo(56, 74);
    body.closeSubpath();
    QLinearGradient g(0, 52, 0, 74);
    g.setColorAt(0, robe.lighter(125));
    g.setColorAt(1, robe.darker(130));
    p.setPen(QPen(robe.darker(180), 0.8));
    p.setBrush(g);
    p.drawPath(body);
    QPainterPath vee;
    vee.moveTo(21, 52);
    vee.lineTo(29.5, 66);
    vee.lineTo(38, 52);
    vee.closeSubpath();
    p.setBrush(trim);
    p.setPen(QPen(trim.darker(150), 0.7));
    p.drawPath(vee);
}

// The lashes flag just thickens the brow and mouth strokes. Pen and brush are left changed on
// return, so callers set both again before they draw on.
void drawHead(QPainter& p, bool lashes) {
    p.setPen(Qt::NoPen);
    p.setBrush(pal::skinShade);
    // The neck goes first so that the face, whose lower edge is at 33 + 12.5 = 45.5, covers its
    // top from y = 42.
    p.drawRect(QRectF(25.5, 42, 8, 11));
    QRadialGradient face(QPointF(27, 30), 15);
    face.setColorAt(0, pal::skin.lighter(106));
    face.setColorAt(1, pal::skin);
    p.setBrush(face);
    p.setPen(QPen(pal::skinShade.darker(120), 0.8));
    p.drawEllipse(QPointF(29.5, 33), 10.5, 12.5);
    // Cheeks, eyes, brows, nose and mouth.
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(240, 150, 150, 90));
    p.drawEllipse(QPointF(23.5, 38), 2.6, 1.8);
    p.drawEllipse(QPointF(35.5, 38), 2.6, 1.8);
    p.setBrush(Qt::white);
    p.drawEllipse(QPointF(25.3, 32.2), 2.2, 1.5);
    p.drawEllipse(QPointF(33.7, 32.2), 2.2, 1.5);
    p.setBrush(QColor(40, 70, 140));
    p.drawEllipse(QPointF(25.6, 32.3), 1.25, 1.35);
    p.drawEllipse(QPointF(33.9, 32.3), 1.25, 1.35);
    p.setBrush(pal::ink);
    p.drawEllipse(QPointF(25.6, 32.3), 0.6, 0.6);
    p.drawEllipse(QPointF(33.9, 32.3), 0.6, 0.6);
    p.setPen(QPen(QColor(90, 50, 20), lashes ? 1.0 : 0.9, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    // drawArc takes sixteenths of a degree, counted counter-clockwise from three o'clock, so 30 *
    // 16 with a sweep of 130 * 16 traces the upper part of the ellipse.
    p.drawArc(QRectF(22.5, 28.2, 6, 3), 30 * 16, 130 * 16);
    p.drawArc(QRectF(31, 28.2, 6, 3), 20 * 16, 130 * 16);
    p.setPen(QPen(pal::skinShade.darker(140), 0.8, Qt::SolidLine, Qt::RoundCap));
    QPainterPath nose;
    nose.moveTo(29.6, 33);
    nose.lineTo(28.5, 37.3);
    nose.lineTo(30.4, 37.6);
    p.drawPath(nose);
    p.setPen(QPen(QColor(196, 40, 56), lashes ? 1.5 : 1.1, Qt::SolidLine, Qt::RoundCap));
    // Starting at 200 degrees and sweeping 140 more traces the lower part of the ellipse, which
    // reads as a smile.
    p.drawArc(QRectF(26.5, 38.6, 6, 3.2), 200 * 16, 140 * 16);
}

// The drawing order carries the picture: the hair goes before the head so that the face hides its
// middle, while the fringe and the beret go after it to cover the forehead.
void drawJack(QPainter& p) {
    drawRobe(p, pal::royalBlue, pal::gold);
    // Page-boy hair behind the face.
    p.setPen(QPen(QColor(70, 36, 10), 0.8));
    p.setBrush(QColor(120, 66, 24));
    QPainterPath hair;
    hair.moveTo(17.5, 44);
    hair.cubicTo(16, 30, 19, 20, 29.5, 20);
    hair.cubicTo(40, 20, 43, 30, 41.5, 44);
    hair.cubicTo(39, 46, 37, 44, 37, 40);
    hair.lineTo(22, 40);
    hair.cubicTo(22, 44, 20, 46, 17.5, 44);
    p.drawPath(hair);
    drawHead(p, false);
    // Fringe and a thin moustache.
    p.setPen(QPen(QColor(70, 36, 10), 0.8));
    p.setBrush(QColor(120, 66, 24));
    QPainterPath tache;
    tache.moveTo(25.5, 39.6);
    tache.cubicTo(27.5, 37.8, 29, 38.4, 29.5, 39);
    tache.cubicTo(30, 38.4, 31.5, 37.8, 33.5, 39.6);
    tache.cubicTo(31.5, 39.2, 30.5, 39.6, 29.5, 40);
    tache.cubicTo(28.5, 39.6, 27.5, 39.2, 25.5, 39.6);
    p.drawPath(tache);
    QPainterPath fringe;
    fringe.moveTo(19, 29);
    fringe.cubicTo(20, 22, 39, 22, 40, 29);
    fringe.cubicTo(35, 26, 26, 26, 19, 29);
    p.drawPath(fringe);
    // Beret with band and feather.
    p.setPen(QPen(pal::crimsonDeep, 0.8));
    QLinearGradient cap(0, 12, 0, 24);
    cap.setColorAt(0, QColor(236, 50, 60));
    cap.setColorAt(1, pal::crimsonDeep);
    p.setBrush(cap);
    p.drawEllipse(QRectF(13, 12, 32, 12));
    p.setBrush(pal::gold);
    p.setPen(QPen(pal::goldDeep, 0.7));
    p.drawRoundedRect(QRectF(17, 19.5, 25, 4), 2, 2);
    QPainterPath plume;
    plume.moveTo(38, 19);
    plume.cubicTo(44, 12, 48, 6, 54, 3);
    plume.cubicTo(52, 9, 47, 16, 39, 21);
    plume.closeSubpath();
    p.setBrush(QColor(250, 250, 240));
    p.setPen(QPen(QColor(150, 150, 140), 0.7));
    p.drawPath(plume);
    p.setPen(QPen(QColor(170, 160, 130), 0.6));
    p.drawLine(QPointF(39, 20), QPointF(53, 4));
    // Buttons down the tunic.
    p.setPen(Qt::NoPen);
    p.setBrush(pal::gold);
    // The robe's trim ends in a point at y = 66, so a button at 69 sits on the cloth below it.
    p.drawEllipse(QPointF(29.5, 69), 1.3, 1.3);
}

void drawQueen(QPainter& p) {
    drawRobe(p, pal::crimson, pal::ivory);
    // Long hair falling to the shoulders.
    p.setPen(QPen(QColor(140, 70, 10), 0.8));
    // The gradient is tied to canvas heights and not to one shape, so the fringe painted later
    // with it has the same tone as the long hair at that height.
    QLinearGradient hg(0, 18, 0, 62);
    hg.setColorAt(0, QColor(236, 168, 58));
    hg.setColorAt(1, QColor(180, 100, 24));
    p.setBrush(hg);
    QPainterPath hair;
    hair.moveTo(15, 60);
    hair.cubicTo(13, 44, 14, 20, 29.5, 19);
    hair.cubicTo(45, 20, 46, 44, 44, 60);
    hair.cubicTo(41, 62, 38, 58, 37.5, 52);
    hair.lineTo(21.5, 52);
    hair.cubicTo(21, 58, 18, 62, 15, 60);
    p.drawPath(hair);
    drawHead(p, true);
    p.setPen(QPen(QColor(140, 70, 10), 0.8));
    p.setBrush(hg);
    QPainterPath fringe;
    fringe.moveTo(19, 31);
    fringe.cubicTo(19, 22, 29, 21, 31, 24);
    fringe.cubicTo(33, 21, 41, 23, 40, 31);
    fringe.cubicTo(37, 26, 33, 25, 29.5, 27);
    fringe.cubicTo(26, 25, 22, 26, 19, 31);
    p.drawPath(fringe);
    // Tiara.
    QPainterPath tiara;
    tiara.moveTo(19, 22);
    tiara.lineTo(21, 15);
    tiara.lineTo(24.5, 19);
    tiara.lineTo(29.5, 10);
    tiara.lineTo(34.5, 19);
    tiara.lineTo(38, 15);
    tiara.lineTo(40, 22);
    tiara.closeSubpath();
    QLinearGradient tg(0, 10, 0, 22);
    tg.setColorAt(0, pal::goldLight);
    tg.setColorAt(1, pal::goldDeep);
    p.setBrush(tg);
    p.setPen(QPen(pal::goldShadow, 0.7));
    p.drawPath(tiara);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 120, 255));
    p.drawEllipse(QPointF(29.5, 17.5), 1.8, 1.8);
    p.setBrush(QColor(230, 30, 60));
    p.drawEllipse(QPointF(22, 19.5), 1.1, 1.1);
    p.drawEllipse(QPointF(37, 19.5), 1.1, 1.1);
    // Pearl necklace.
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(170, 170, 180), 0.4));
    for (int i = 0; i < 7; ++i) {
        // The angles run from 0.15π to 0.85π, 27 to 153 degrees. Since y grows downward the string
        // hangs: the first pearl is near (22.4, 52.3), the middle one at (29.5, 55) and the last
        // near (36.6, 52.3).
        const double a = std::numbers::pi * (0.15 + 0.7 * i / 6.0);
        p.drawEllipse(QPointF(29.5 - 8 * std::cos(a), 50 + 5 * std::sin(a)), 1.1, 1.1);
    }
}

void drawKing(QPainter& p) {
    drawRobe(p, pal::purple, pal::gold);
    // Ermine collar.
    QPainterPath collar;
    collar.moveTo(10, 60);
    collar.cubicTo(16, 52, 22, 51, 29.5, 54);
    collar.cubicTo(37, 51, 43, 52, 49, 60);
    collar.cubicTo(43, 58, 36, 58, 29.5, 60);
    collar.cubicTo(23, 58, 16, 58, 10, 60);
    p.setBrush(Qt::white);
    p.setPen(QPen(QColor(170, 170, 180), 0.6));
    p.drawPath(collar);
    p.setPen(Qt::NoPen);
    p.setBrush(pal::ink);
    for (const QPointF& d :
         {QPointF(16, 57), QPointF(22, 55.5), QPointF(37, 55.5), QPointF(43, 57)}) {
        p.drawRect(QRectF(d.x() - 0.5, d.y() - 1, 1, 2));
    }
    // Grey hair at the sides.
    p.setBrush(QColor(214, 214, 222));
    p.setPen(QPen(QColor(150, 150, 160), 0.7));
    // The ellipse spans x from 16.5 to 42.5 and the face from 19 to 40, so once drawHead has
    // painted over it a rim of hair remains at the sides.
    p.drawEllipse(QRectF(16.5, 24, 26, 20));
    drawHead(p, false);
    // Beard and moustache.
    QPainterPath beard;
    beard.moveTo(19, 34);
    beard.cubicTo(19, 44, 23, 54, 29.5, 56);
    beard.cubicTo(36, 54, 40, 44, 40, 34);
    beard.cubicTo(38, 40, 35, 42, 29.5, 42.5);
    beard.cubicTo(24, 42, 21, 40, 19, 34);
    QLinearGradient bg(0, 34, 0, 56);
    bg.setColorAt(0, QColor(244, 244, 248));
    bg.setColorAt(1, QColor(196, 196, 206));
    p.setBrush(bg);
    p.setPen(QPen(QColor(140, 140, 152), 0.7));
    p.drawPath(beard);
    QPainterPath tache;
    tache.moveTo(23.5, 40.5);
    tache.cubicTo(26, 37.2, 28.5, 37.8, 29.5, 39);
    tache.cubicTo(30.5, 37.8, 33, 37.2, 35.5, 40.5);
    tache.cubicTo(33, 39.8, 31, 40.2, 29.5, 41);
    tache.cubicTo(28, 40.2, 26, 39.8, 23.5, 40.5);
    p.setBrush(QColor(226, 226, 232));
    p.drawPath(tache);
    p.setPen(QPen(QColor(150, 40, 50), 1.0, Qt::SolidLine, Qt::RoundCap));
    // On the centre line the beard begins at y = 42.5, so this lip line at 43.4 has to be drawn
    // after it to be seen.
    p.drawLine(QPointF(28, 43.4), QPointF(31, 43.4));
    // Crown.
    QPainterPath crown;
    crown.moveTo(17, 24);
    crown.lineTo(16, 10);
    crown.lineTo(22, 16);
    crown.lineTo(29.5, 5);
    crown.lineTo(37, 16);
    crown.lineTo(43, 10);
    crown.lineTo(42, 24);
    crown.closeSubpath();
    QLinearGradient cg(0, 5, 0, 24);
    cg.setColorAt(0, pal::goldLight);
    cg.setColorAt(0.6, pal::gold);
    cg.setColorAt(1, pal::goldDeep);
    p.setBrush(cg);
    p.setPen(QPen(pal::goldShadow, 0.8));
    p.drawPath(crown);
    p.setBrush(pal::crimson);
    p.drawRoundedRect(QRectF(17, 20, 25, 4), 1, 1);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(40, 200, 90));
    p.drawEllipse(QPointF(29.5, 22), 1.4, 1.4);
    p.setBrush(QColor(60, 120, 255));
    p.drawEllipse(QPointF(22, 22), 1.2, 1.2);
    p.drawEllipse(QPointF(37, 22), 1.2, 1.2);
    p.setBrush(pal::goldLight);
    // These are the crown path's three upper points, so a change to the path has to be repeated
    // here.
    for (const QPointF& tip : {QPointF(16, 10), QPointF(29.5, 5), QPointF(43, 10)}) {
        p.drawEllipse(tip, 1.6, 1.6);
    }
}

void drawAce(QPainter& p, const ArtFonts& fonts) {
    const QPointF c(29.5, 31);
    // Sunburst.
    p.setPen(Qt::NoPen);
    // A ray fills 7.5 degrees of a 15-degree step, so rays and gaps are equally wide. The length
    // of 40 runs past the canvas, for example to x = 29.5 - 40 on the left, and courtPicture's
    // clip cuts it off.
    for (int i = 0; i < 24; ++i) {
        const double a0 = 2 * std::numbers::pi * i / 24;
        const double a1 = a0 + std::numbers::pi / 24;
        QPainterPath ray;
        ray.moveTo(c);
        ray.lineTo(c + QPointF(40 * std::cos(a0), 40 * std::sin(a0)));
        ray.lineTo(c + QPointF(40 * std::cos(a1), 40 * std::sin(a1)));
        ray.closeSubpath();
        p.setBrush(QColor(255, 222, 120, 110));
        p.drawPath(ray);
    }
    // Laurel leaves along both sides.
    for (int side = -1; side <= 1; side += 2) {
        for (int i = 0; i < 7; ++i) {
            // An angle of π/2 points straight down because y grows downward, and side sends the
            // leaves up to the left or right. They start 0.35 radians, about 20 degrees, from the
            // bottom and end at 0.35 + 6 * 0.36 = 2.51, about 144 degrees, which leaves the wreath
            // open at the top.
            const double a = std::numbers::pi / 2 + side * (0.35 + i * 0.36);
            const QPointF at = c + QPointF(20.5 * std::cos(a), 20.5 * std::sin(a));
            // Without save and restore the shifts and turns would add up from leaf to leaf.
            p.save();
            p.translate(at);
            // rotate takes degrees, hence the conversion from radians. The extra 60 degrees
            // changes sign with side, so the two halves of the wreath mirror each other.
            p.rotate(a * 180 / std::numbers::pi + (side > 0 ? 60 : -60));
            p.setBrush(QColor(30, 140, 60));
            p.setPen(QPen(QColor(10, 80, 30), 0.5));
            p.drawEllipse(QPointF(0, 0), 4.2, 1.8);
            p.restore();
        }
    }
    // Medallion with a star.
    QRadialGradient ring(c - QPointF(4, 5), 20);
    ring.setColorAt(0, pal::goldLight);
    ring.setColorAt(0.7, pal::gold);
    ring.setColorAt(1, pal::goldDeep);
    p.setBrush(ring);
    p.setPen(QPen(pal::goldShadow, 0.9));
    p.drawEllipse(c, 15, 15);
    QRadialGradient inner(c - QPointF(3, 4), 14);
    inner.setColorAt(0, QColor(236, 40, 60));
    inner.setColorAt(1, pal::crimsonDeep);
    p.setBrush(inner);
    p.drawEllipse(c, 11.5, 11.5);
    p.setBrush(QColor(255, 250, 230));
    p.setPen(QPen(pal::goldDeep, 0.6));
    p.drawPath(starPath(c, 9.5, 3.9, 5));
    // Ribbon.
    QPainterPath ribbon;
    // The middle points at y = 62 lie 3 units further in than the corners, which cuts the notched
    // ends.
    ribbon.moveTo(6, 56);
    ribbon.lineTo(53, 56);
    ribbon.lineTo(50, 62);
    ribbon.lineTo(53, 68);
    ribbon.lineTo(6, 68);
    ribbon.lineTo(9, 62);
    ribbon.closeSubpath();
    QLinearGradient rg(0, 56, 0, 68);
    rg.setColorAt(0, QColor(60, 90, 200));
    rg.setColorAt(1, QColor(16, 30, 110));
    p.setBrush(rg);
    p.setPen(QPen(pal::goldDeep, 0.8));
    p.drawPath(ribbon);
    // The box from 17 to 42 is centred on 29.5 and keeps the word between the notches at 9 and 50.
    const QPainterPath word =
        fittedText(fonts.font(fonts.heavy, 20, QFont::Black), "ACE", QRectF(17, 57.8, 25, 8.6));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::gold);
    p.drawPath(word);
}

// The value of which is 0 for the jack, 1 for the queen and 2 for the king; anything else gives
// the ace, for which makePokerGraphics passes 3.
QImage courtPicture(int which, const ArtFonts& fonts) {
    // The rank glyph is painted after the picture and covers the picture's
    // left seven columns, so the framed portrait starts right of them.
    QImage img = blankImage(59, 74, pal::ivory);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF frame(7.5, 1.5, 50.5, 71);
    QLinearGradient bg(frame.topLeft(), frame.bottomLeft());
    bg.setColorAt(0, QColor(226, 236, 252));
    bg.setColorAt(1, QColor(196, 210, 238));
    p.setPen(Qt::NoPen);
    p.setBrush(bg);
    p.drawRoundedRect(frame, 3, 3);
    p.save();
    QPainterPath clip;
    clip.addRoundedRect(frame, 3, 3);
    p.setClipPath(clip);
    // Portraits are drawn on a 59 x 74 canvas and shrunk into the frame.
    constexpr qreal scale = 0.92;
    // Centres the canvas in the frame and sets its foot slightly below it: the frame ends at 72.5,
    // so y shifts by 72.5 - 68.08 + 0.5 = 4.92 and canvas height 74 lands at 73. The extra half
    // pixel is clipped and keeps a strip of background from showing under the robe.
    p.translate(frame.center().x() - 29.5 * scale, frame.bottom() - 74 * scale + 0.5);
    p.scale(scale, scale);
    switch (which) {
    case 0:
        drawJack(p);
        break;
    case 1:
        drawQueen(p);
        break;
    case 2:
        drawKing(p);
        break;
    default:
        drawAce(p, fonts);
        break;
    }
    // Clip, scale and shift must end before the frame is stroked, or the outer half of the gold
    // line would be cut off and both lines would land in the wrong place.
    p.restore();
    p.setBrush(Qt::NoBrush);
    p.setPen(QPen(pal::goldDeep, 1.4));
    p.drawRoundedRect(frame, 3, 3);
    p.setPen(QPen(QColor(255, 240, 190), 0.8));
    p.drawRoundedRect(frame.adjusted(1.6, 1.6, -1.6, -1.6), 2, 2);
    return img;
}

// ---- Index glyphs and suit symbols ---------------------------------------

QImage rankGlyph(int rank, const QColor& colour, const ArtFonts& fonts) {
    // Index 0 is the ace and 12 the king. The rank is not checked, so it must stay within 0 to 12.
    static const char* const kRanks[13] = {"A", "2", "3",  "4", "5", "6", "7",
                                           "8", "9", "10", "J", "Q", "K"};
    QImage img = blankImage(37, 30, pal::ivory);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    const QFont font = fonts.font(fonts.heavy, 100, QFont::Black);
    // The 8 sets one vertical scale for the whole set: its height becomes 24 pixels, and the other
    // glyphs keep their natural proportions to it instead of each being stretched to fit.
    QPainterPath ref;
    ref.addText(0, 0, font, "8");
    const qreal capHeight = ref.boundingRect().height();
    const qreal scale = 24.0 / capHeight;
    QPainterPath glyph;
    glyph.addText(0, 0, font, QString::fromLatin1(kRanks[rank]));
    const QRectF r = glyph.boundingRect();
    qreal sx = scale;
    // A glyph that is too wide is squeezed sideways and keeps its height. One that would come out
    // 42 pixels wide, for example, is narrowed to 35, which leaves a pixel free on either side of
    // the 37-wide image.
    if (r.width() * sx > 35) {
        sx = 35 / r.width();
    }
    QTransform t;
    // QTransform applies the step added last first, so points are scaled and then moved. The top
    // of the 8 lands at y = 3 and the baseline is the same for each rank, while sideways a glyph
    // is centred on 18.5 by its own bounds.
    t.translate(18.5 - r.center().x() * sx, 3 - ref.boundingRect().top() * scale);
    t.scale(sx, scale);
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(t.map(glyph));
    return img;
}

QImage suitSymbol(int suit, int w, int h, qreal inset) {
    QImage img = blankImage(w, h, pal::ivory);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Suits 0 and 1 are red, 2 and 3 black; sampleCard uses the same split to pick the row of rank
    // glyphs.
    const QColor colour = suit < 2 ? QColor(210, 18, 36) : pal::ink;
    const QPainterPath path = suitPath(suit, QRectF(inset, inset, w - 2 * inset, h - 2 * inset));
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    p.drawPath(path);
    // A soft highlight on the upper left gives the symbol a little body.
    QLinearGradient shine(path.boundingRect().topLeft(), path.boundingRect().bottomRight());
    // The white fades to nothing at 45 percent of the diagonal and stays transparent beyond it, so
    // the lower right keeps the plain suit colour.
    shine.setColorAt(0, QColor(255, 255, 255, suit < 2 ? 70 : 55));
    shine.setColorAt(0.45, QColor(255, 255, 255, 0));
    p.setBrush(shine);
    p.drawPath(path);
    return img;
}

} // namespace

QImage makePokerGraphics(const ArtFonts& fonts) {
    QImage sheet = blankImage(518, 349);
    QPainter p(&sheet);
    // The three cards stand 98 pixels apart, 95 for the card and 3 for the gap, which lets
    // maskedBack reach them by index.
    p.drawImage(0, 1, blankFace());
    p.drawImage(98, 1, plainBack());
    p.drawImage(196, 1, pictureBack(fonts));
    p.drawImage(409, 128, cardMask());
    // The order here is jack, queen, king, ace, so the ace comes last although it is rank 0 in the
    // glyph rows.
    const int faceX[4] = {6, 72, 138, 204};
    for (int i = 0; i < 4; ++i) {
        p.drawImage(faceX[i], 147, courtPicture(i, fonts));
    }
    // Black glyphs go in the row at 284 and red ones at 316. The king's column ends at 12 * 39 + 3
    // + 37 = 508, inside the 518-wide sheet.
    for (int rank = 0; rank < 13; ++rank) {
        p.drawImage(rank * 39 + 3, 284, rankGlyph(rank, pal::ink, fonts));
        p.drawImage(rank * 39 + 3, 316, rankGlyph(rank, QColor(210, 18, 36), fonts));
    }
    // The small symbols begin at x = 223, right of the large ones, the last of which ends at 3 +
    // 54 * 3 + 53 = 218.
    for (int suit = 0; suit < 4; ++suit) {
        p.drawImage(223 + 38 * suit, 227, suitSymbol(suit, 35, 34, 3));
        p.drawImage(3 + 54 * suit, 227, suitSymbol(suit, 53, 52, 3));
    }
    return sheet;
}

// The strip has three cells of 20 × 20: silver at x = 0, gold at 20 and the mask at 40. The fonts
// parameter is unnamed because nothing here draws text.
QImage makeOvals(const ArtFonts&) {
    QImage img = blankImage(60, 20);
    // One hard-edged disc of radius 9.9 serves both the cutting and the mask, so the two agree. In
    // row 0 the vertical distance is 9.5, which leaves 98.01 - 90.25 = 7.76 for the horizontal
    // square, so columns 7 to 12 are kept.
    auto inside = [](int x, int y) {
        const double dx = x + 0.5 - 10;
        const double dy = y + 0.5 - 10;
        return dx * dx + dy * dy <= 9.9 * 9.9;
    };
    for (int k = 0; k < 2; ++k) {
        // This orange stays visible as a ring between the metal disc's radius of 8.2 and the cut
        // at 9.9.
        QImage oval = blankImage(20, 20, pal::orange.darker(115));
        {
            QPainter p(&oval);
            p.setRenderHint(QPainter::Antialiasing);
            const QColor light = k == 0 ? QColor(252, 252, 255) : QColor(255, 246, 170);
            const QColor body = k == 0 ? pal::silver : QColor(240, 200, 0);
            const QColor deep = k == 0 ? pal::silverDeep : pal::goldDeep;
            QRadialGradient g(QPointF(7, 6), 13);
            g.setColorAt(0, light);
            g.setColorAt(0.55, body);
            g.setColorAt(1, deep);
            p.setPen(Qt::NoPen);
            p.setBrush(g);
            p.drawEllipse(QPointF(10, 10), 8.2, 8.2);
        }
        for (int y = 0; y < 20; ++y) {
            for (int x = 0; x < 20; ++x) {
                img.setPixelColor(20 * k + x, y, inside(x, y) ? oval.pixelColor(x, y) : Qt::black);
            }
        }
    }
    for (int y = 0; y < 20; ++y) {
        for (int x = 0; x < 20; ++x) {
            img.setPixelColor(40 + x, y, inside(x, y) ? Qt::black : Qt::white);
        }
    }
    return img;
}
