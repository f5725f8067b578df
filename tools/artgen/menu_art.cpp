/*
 * Draws the pictures for choosing and framing a game: the sheet of game logos, the credit values,
 * the name sign, the picker frame and the wide information panel. Small helpers paint cards,
 * badges, chips and emblems around a given point, and the image makers place them at fixed
 * coordinates. Painting runs from back to front, so the order of calls decides what covers what. A
 * game's number ties together its row in kLogos, its emblem in logoEmblem and its cell in
 * makeGameLogos, and these have to stay in step.
 */
#include "tools/artgen/art_pictures.h"
#include "tools/artgen/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>

#include <array>
#include <cmath>
#include <numbers>

namespace {

// The lines are plain pointers to string literals and are read as Latin-1, so other characters
// would come out wrong.
struct LogoStyle {
    const char* line1;
    const char* line2;
    QColor plate;
};

// Catalogue names, split over two lines, and the colour of each plate.
const std::array<LogoStyle, 9> kLogos = {{
    {"Jacks", "or Better", QColor(30, 70, 190)},
    {"Bonus", "Poker", QColor(14, 140, 70)},
    {"Bonus", "Deluxe", QColor(190, 14, 40)},
    {"Deuces", "Wild", QColor(0, 130, 140)},
    {"Double", "Bonus", QColor(120, 40, 180)},
    {"Double Double", "Bonus", QColor(200, 90, 10)},
    {"Super Double", "Bonus", QColor(180, 20, 130)},
    {"Triple Double", "Bonus", QColor(40, 40, 150)},
    {"Super Aces", "Bonus", QColor(30, 30, 40)},
}};

void miniCard(QPainter& p, const QRectF& r, qreal angle, const QString& rank, int suit,
              const ArtFonts& fonts) {
    p.save();
    // With the origin at the card's centre the tilt turns it in place, and the rank and pip follow
    // because they are placed relative to `c`.
    p.translate(r.center());
    p.rotate(angle);
    const QRectF c(-r.width() / 2, -r.height() / 2, r.width(), r.height());
    p.setPen(QPen(QColor(60, 60, 70), 0.8));
    p.setBrush(pal::ivory);
    p.drawRoundedRect(c, 2.5, 2.5);
    const QColor colour = suit < 2 ? QColor(210, 18, 36) : pal::ink;
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // The rank goes in the top left. On a card of 22 by 31 its box is 11 wide and about 9.9 high,
    // with a margin of 2 on the left and 2.5 at the top.
    p.drawPath(fittedText(fonts.font(fonts.heavy, 30, QFont::Black), rank,
                          QRectF(c.left() + 2, c.top() + 2.5, c.width() * 0.5, c.height() * 0.32)));
    // The pip is centred across the card and starts just above the middle. On a card of 22 by 31
    // its box is about 12.3 by 14 and ends 2.5 above the bottom edge.
    p.drawPath(suitPath(suit, QRectF(c.center().x() - c.width() * 0.28, c.center().y() - 1,
                                     c.width() * 0.56, c.height() * 0.45)));
    p.restore();
}

// A gold disc with a coloured one, 4 smaller in radius, on top; what still shows of the first is
// the ring. The text is fitted into a box of 2r - 14 by 0.84r, 28 by about 17.6 for radius 21, so
// the radius must be well above 7.
void badge(QPainter& p, const QPointF& c, qreal r, const QString& text, const QColor& inner,
           const ArtFonts& fonts) {
    // Both gradients are centred up and to the left of the badge, so the ring and the inner disc
    // seem lit from the same side.
    QRadialGradient ring(c - QPointF(r * 0.3, r * 0.4), r * 1.4);
    ring.setColorAt(0, pal::goldLight);
    ring.setColorAt(0.6, pal::gold);
    ring.setColorAt(1, pal::goldDeep);
    p.setPen(QPen(pal::goldShadow, 1));
    p.setBrush(ring);
    p.drawEllipse(c, r, r);
    QRadialGradient in(c - QPointF(r * 0.3, r * 0.4), r);
    in.setColorAt(0, inner.lighter(150));
    in.setColorAt(1, inner.darker(140));
    p.setBrush(in);
    p.drawEllipse(c, r - 4, r - 4);
    const QPainterPath t =
        fittedText(fonts.font(fonts.heavy, 40, QFont::Black), text,
                   QRectF(c.x() - r + 7, c.y() - r * 0.42, 2 * r - 14, r * 0.84));
    paintSignText(p, t, Qt::white, pal::goldLight, QColor(0, 0, 0, 160), 0.7, Qt::transparent,
                  QPointF());
}

// Paints the symbol for one game, centred near `c`; an id outside 0 to 7 gets the last one.
// Several branches leave their pen and brush set on the painter, which paintLogo undoes with its
// own save and restore.
void logoEmblem(QPainter& p, int id, const QPointF& c, const ArtFonts& fonts) {
    switch (id) {
    case 0: // Jacks or Better: a fan of court cards
        // Painted from left to right, so each card covers part of the one before. The centres are
        // 9 apart and the middle card sits 2 higher, which gives the arc of a fan.
        miniCard(p, QRectF(c.x() - 20, c.y() - 16, 22, 31), -16, "J", 3, fonts);
        miniCard(p, QRectF(c.x() - 11, c.y() - 18, 22, 31), 0, "Q", 0, fonts);
        miniCard(p, QRectF(c.x() - 2, c.y() - 16, 22, 31), 16, "K", 2, fonts);
        break;
    case 1: { // Bonus Poker: a gold star
        QRadialGradient g(c - QPointF(4, 6), 26);
        g.setColorAt(0, pal::goldLight);
        g.setColorAt(0.6, pal::gold);
        g.setColorAt(1, pal::goldDeep);
        p.setPen(QPen(pal::goldShadow, 1));
        p.setBrush(g);
        p.drawPath(starPath(c, 22, 9.5, 5));
        break;
    }
    case 2: { // Bonus Deluxe: a cut jewel
        QPainterPath gem;
        // The outline runs from the left corner over the flat top to the right corner and down to
        // the point at (0, 19). The facet lines below reuse these corners, so both must be moved
        // together.
        gem.moveTo(c + QPointF(-20, -6));
        gem.lineTo(c + QPointF(-11, -17));
        gem.lineTo(c + QPointF(11, -17));
        gem.lineTo(c + QPointF(20, -6));
        gem.lineTo(c + QPointF(0, 19));
        gem.closeSubpath();
        QLinearGradient g(c + QPointF(-20, -17), c + QPointF(20, 19));
        g.setColorAt(0, QColor(200, 240, 255));
        g.setColorAt(0.5, QColor(90, 190, 255));
        g.setColorAt(1, QColor(20, 80, 200));
        p.setPen(QPen(QColor(230, 250, 255), 1));
        p.setBrush(g);
        p.drawPath(gem);
        p.setPen(QPen(QColor(255, 255, 255, 170), 0.8));
        // The facets: a line across the widest part at y = -6, then edges from it up to the flat
        // top and down to the point.
        p.drawLine(c + QPointF(-20, -6), c + QPointF(20, -6));
        p.drawLine(c + QPointF(-11, -17), c + QPointF(-6, -6));
        p.drawLine(c + QPointF(11, -17), c + QPointF(6, -6));
        p.drawLine(c + QPointF(-6, -6), c + QPointF(0, 19));
        p.drawLine(c + QPointF(6, -6), c + QPointF(0, 19));
        p.drawLine(c + QPointF(-6, -6), c + QPointF(0, -17));
        p.drawLine(c + QPointF(6, -6), c + QPointF(0, -17));
        break;
    }
    case 3: // Deuces Wild: two deuces
        miniCard(p, QRectF(c.x() - 19, c.y() - 17, 23, 32), -12, "2", 1, fonts);
        miniCard(p, QRectF(c.x() - 4, c.y() - 16, 23, 32), 12, "2", 3, fonts);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::gold);
        p.drawPath(starPath(c + QPointF(16, -15), 6, 2.4, 4));
        break;
    case 4:
        // The badge colours repeat the plate colours of the same games in kLogos, here (120, 40,
        // 180) for entry 4. Nothing links them, so a new plate colour has to be entered here too.
        badge(p, c, 21, QStringLiteral("2\u00d7"), QColor(120, 40, 180), fonts);
        break;
    case 5:
        badge(p, c, 21, QStringLiteral("2\u00d72"), QColor(200, 90, 10), fonts);
        break;
    case 6: { // Super Double Bonus: a lightning bolt
        QPainterPath bolt;
        bolt.moveTo(c + QPointF(6, -22));
        bolt.lineTo(c + QPointF(-12, 3));
        bolt.lineTo(c + QPointF(-1, 3));
        bolt.lineTo(c + QPointF(-7, 22));
        bolt.lineTo(c + QPointF(13, -5));
        bolt.lineTo(c + QPointF(2, -5));
        bolt.closeSubpath();
        // Runs over the bolt's full height, from -22 to 22, so the tips get the pure end colours.
        QLinearGradient g(c + QPointF(0, -22), c + QPointF(0, 22));
        g.setColorAt(0, pal::goldLight);
        g.setColorAt(1, pal::orange);
        p.setPen(QPen(pal::goldShadow, 1.2));
        p.setBrush(g);
        p.drawPath(bolt);
        break;
    }
    case 7:
        badge(p, c, 21, QStringLiteral("3\u00d7"), QColor(40, 40, 150), fonts);
        break;
    default: // Super Aces Bonus: the ace of spades
        miniCard(p, QRectF(c.x() - 14, c.y() - 20, 28, 40), -6, "A", 3, fonts);
        p.setPen(Qt::NoPen);
        p.setBrush(pal::gold);
        p.drawPath(starPath(c + QPointF(15, -16), 6, 2.4, 5));
        break;
    }
}

// Paints one complete logo. The id must be a valid index into kLogos, because it is used
// unchecked. Just the top left corner of `cell` is used; the plate has a fixed size of 139 by 66
// with a margin of 1, so a cell needs 141 by 68.
void paintLogo(QPainter& p, const QRect& cell, int id, const ArtFonts& fonts) {
    const LogoStyle& style = kLogos[static_cast<size_t>(id)];
    p.save();
    p.translate(cell.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF plate(1, 1, 139, 66);
    QLinearGradient rim(0, 0, 0, 68);
    rim.setColorAt(0, pal::goldLight);
    rim.setColorAt(0.5, pal::gold);
    rim.setColorAt(1, pal::goldDeep);
    p.setPen(QPen(pal::goldShadow, 1));
    p.setBrush(rim);
    p.drawRoundedRect(plate, 9, 9);
    // The rim is no separate stroke: the gold plate stays visible for 3 units around this smaller
    // face.
    const QRectF face = plate.adjusted(3, 3, -3, -3);
    QLinearGradient g(0, face.top(), 0, face.bottom());
    g.setColorAt(0, style.plate.lighter(150));
    g.setColorAt(0.45, style.plate);
    g.setColorAt(1, style.plate.darker(200));
    p.setPen(QPen(pal::goldShadow, 1));
    p.setBrush(g);
    p.drawRoundedRect(face, 7, 7);
    // Sheen across the top.
    QLinearGradient sheen(0, face.top(), 0, face.top() + 24);
    sheen.setColorAt(0, QColor(255, 255, 255, 90));
    sheen.setColorAt(1, QColor(255, 255, 255, 0));
    p.setPen(Qt::NoPen);
    p.setBrush(sheen);
    // The shape ends 30 below the top of the face, but the gradient is fully clear after 24, so
    // the sheen fades out and shows no lower edge.
    p.drawRoundedRect(face.adjusted(2, 1, -2, -face.height() / 2), 6, 6);

    // Centred on the plate's height. The name is centred on x = 97 and at most 72 wide, so it
    // starts at 61 or later and leaves room for emblems reaching about 22 to each side of x = 31.
    logoEmblem(p, id, QPointF(31, 34), fonts);

    // The name, both lines at one size, fitted into the right-hand part.
    const QFont font = fonts.font(fonts.heavy, 20, QFont::Black);
    const QString l1 = QString::fromLatin1(style.line1);
    const QString l2 = QString::fromLatin1(style.line2);
    // Both lines are set around the origin, so the scaling further down moves neither their centre
    // nor their baseline.
    QPainterPath a = centredText(font, l1, 0, 0);
    QPainterPath b = centredText(font, l2, 0, 0);
    const qreal widest = std::max(a.boundingRect().width(), b.boundingRect().width());
    // One scale for both lines, taken from the wider, and never above 1: short names keep their
    // natural size. A widest line of 90 gives 0.8.
    const qreal scale = std::min(1.0, 72.0 / widest);
    const qreal cx = 97;
    QTransform ta;
    ta.translate(cx, 31);
    ta.scale(scale, scale);
    QTransform tb;
    // The gap between the lines shrinks with the text, but not below 0.8 of 19. At scale 0.8 and
    // at 0.6 alike the second baseline is 15.2 under the first.
    tb.translate(cx, 31 + 19 * std::max(scale, 0.8));
    tb.scale(scale, scale);
    // The path is scaled before it is painted, so the outline and shadow keep the same strength on
    // every plate, however small the lettering.
    paintSignText(p, ta.map(a), Qt::white, pal::goldLight, QColor(0, 0, 0, 200), 1.1,
                  QColor(0, 0, 0, 120), QPointF(1, 1.5));
    paintSignText(p, tb.map(b), pal::goldLight, pal::gold, QColor(0, 0, 0, 200), 1.1,
                  QColor(0, 0, 0, 120), QPointF(1, 1.5));
    p.restore();
}

// A chip seen from above, built up from the rim inwards. It leaves the pen and brush changed for
// the caller.
void chip(QPainter& p, const QPointF& c, qreal r, const QColor& colour, const QColor& stripe) {
    p.setPen(QPen(colour.darker(200), 1));
    p.setBrush(colour);
    p.drawEllipse(c, r, r);
    // Edge stripes.
    p.setPen(Qt::NoPen);
    p.setBrush(stripe);
    for (int i = 0; i < 8; ++i) {
        p.save();
        p.translate(c);
        p.rotate(i * 45.0);
        // Each stripe is drawn at the top of the chip and turned into place, eight times 45
        // degrees. It starts 0.8 inside the edge; for radius 15.5 it ends about 10.4 from the
        // centre, just outside the dashed ring at 10.2.
        p.drawRect(QRectF(-r * 0.12, -r + 0.8, r * 0.24, r * 0.28));
        p.restore();
    }
    p.setPen(QPen(stripe, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(c, r * 0.66, r * 0.66);
    QRadialGradient g(c - QPointF(r * 0.3, r * 0.3), r * 0.7);
    g.setColorAt(0, colour.lighter(140));
    g.setColorAt(1, colour);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawEllipse(c, r * 0.58, r * 0.58);
}

// A stack of chips seen from the side, `count` high, standing on `base`.
void chipStack(QPainter& p, const QPointF& base, int count, const QColor& colour,
               const QColor& stripe) {
    const qreal rx = 13;
    const qreal ry = 4.5;
    const qreal h = 3.6;
    // Works from the bottom up, because the curved lower edge of each chip has to cover the flat
    // top of the side below it.
    for (int i = 0; i < count; ++i) {
        const qreal y = base.y() - i * h;
        QPainterPath side;
        side.moveTo(base.x() - rx, y - h);
        side.lineTo(base.x() - rx, y);
        // Starts at the left end of the ellipse and sweeps 180 degrees through its lowest point to
        // the right end, giving the rounded front edge.
        side.arcTo(QRectF(base.x() - rx, y - ry, 2 * rx, 2 * ry), 180, 180);
        side.lineTo(base.x() + rx, y - h);
        side.closeSubpath();
        p.setPen(QPen(colour.darker(220), 0.8));
        p.setBrush(colour.darker(125));
        p.drawPath(side);
        p.setPen(Qt::NoPen);
        p.setBrush(stripe);
        // Left edges of three marks, each 3 wide, spread over a chip that reaches from -13 to 13.
        // Every chip has them at the same places, so they line up in columns.
        for (qreal sx : {-9.0, -2.0, 5.0}) {
            p.drawRect(QRectF(base.x() + sx, y - h + 1.2, 3, h - 0.6));
        }
    }
    // The top face lies `count` chip heights above the base: 7 chips standing on y = 96 put it at
    // 70.8. With a count of 0 it would lie flat on the base.
    const QPointF top(base.x(), base.y() - count * h);
    p.setPen(QPen(colour.darker(200), 0.8));
    p.setBrush(colour.lighter(115));
    p.drawEllipse(top, rx, ry);
    p.setPen(QPen(stripe, 1, Qt::DashLine));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(top, rx * 0.65, ry * 0.65);
}

} // namespace

QImage makeGameLogos(const ArtFonts& fonts) {
    QImage img = blankImage(288, 343);
    QPainter p(&img);
    for (int id = 0; id < 9; ++id) {
        const QRect cell =
            id < 5 ? QRect(1, 1 + 68 * id, 141, 68) : QRect(143, 1 + 68 * (id - 5), 141, 68);
        paintLogo(p, cell, id, fonts);
    }
    return img;
}

QImage makeCreditValues(const ArtFonts& fonts) {
    QImage img = blankImage(89, 195);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The rows are not evenly spaced: with pictures 54 high the black gaps are 14 and 19 rows. The
    // positions therefore come from a table and not from a fixed step.
    const int tops[3] = {0, 68, 141};
    // Decoded with fromUtf8 below, because the cent sign takes two bytes in UTF-8.
    const char* const values[3] = {"5\u00a2", "25\u00a2", "$1"};
    const QColor chips[3] = {QColor(230, 230, 236), QColor(20, 150, 70), QColor(30, 60, 200)};
    const QColor stripes[3] = {QColor(200, 20, 40), Qt::white, pal::gold};
    for (int i = 0; i < 3; ++i) {
        p.save();
        p.translate(0, tops[i]);
        // 54 rows: the last picture starts at row 141 of a 195-row bitmap.
        const QRectF plate(0.5, 0.5, 88, 53);
        QLinearGradient rim(0, 0, 0, 54);
        rim.setColorAt(0, pal::goldLight);
        rim.setColorAt(1, pal::goldDeep);
        p.setPen(QPen(pal::goldShadow, 1));
        p.setBrush(rim);
        p.drawRoundedRect(plate, 7, 7);
        QLinearGradient g(0, 3, 0, 52);
        g.setColorAt(0, QColor(20, 30, 110));
        g.setColorAt(1, pal::nightBlue);
        p.setBrush(g);
        p.drawRoundedRect(plate.adjusted(2.5, 2.5, -2.5, -2.5), 5, 5);
        // Reaches to x = 37.5, which leaves the lettering from x = 41 onwards free.
        chip(p, QPointF(22, 29.5), 15.5, chips[i], stripes[i]);
        const QPainterPath label =
            fittedText(fonts.font(fonts.heavy, 20, QFont::Black), "CREDIT", QRectF(42, 8, 40, 9));
        p.setPen(Qt::NoPen);
        p.setBrush(pal::silverLight);
        p.drawPath(label);
        const QPainterPath value = fittedText(fonts.font(fonts.heavy, 40, QFont::Black),
                                              QString::fromUtf8(values[i]), QRectF(41, 21, 43, 24));
        // A shadow with alpha 0 is skipped by paintSignText, so the value gets just its outline
        // and gradient.
        paintSignText(p, value, pal::goldLight, pal::gold, QColor(60, 30, 0), 0.8,
                      QColor(0, 0, 0, 0), QPointF());
        p.restore();
    }
    return img;
}

QImage makeSuiteName(const ArtFonts& fonts) {
    QImage img = blankImage(204, 41);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The stretch of 1.25 widens the letters by a quarter relative to their height; fittedText
    // allows for it, so the word still stays inside the 160 units.
    const QPainterPath word = fittedText(fonts.font(fonts.heavy, 60, QFont::Black), "VEXLEY",
                                         QRectF(22, 2, 160, 26), 1.25);
    paintSignText(p, word, pal::goldLight, pal::goldDeep, pal::crimsonDeep, 1.4,
                  QColor(255, 40, 40, 90), QPointF(0, 1.5));
    // The doubled spaces are deliberate text: they widen the gaps between the words at this small
    // size.
    const QPainterPath tag = fittedText(fonts.font(fonts.heavy, 20, QFont::Black),
                                        "THREE  HAND  DRAW  POKER", QRectF(30, 32, 144, 7.5));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::silverLight);
    p.drawPath(tag);
    // Suit pips on either side of the name.
    for (int s = 0; s < 2; ++s) {
        p.setBrush(s == 0 ? QColor(230, 30, 50) : pal::silverLight);
        // A red heart on the left and a silver spade on the right. Each box has a margin of 3 to
        // its edge: 185 + 16 = 201 of 204.
        p.drawPath(suitPath(s == 0 ? 0 : 3, QRectF(s == 0 ? 3 : 185, 8, 16, 16)));
    }
    return img;
}

QImage makePicker() {
    QImage img = blankImage(217, 157);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // Has the same size, 141 by 68, as a logo cell in makeGameLogos. The frame, glow and lamps are
    // all derived from this rectangle, so they move with it.
    const QRectF hole(38, 48, 141, 68);
    // Soft gold glow behind the frame.
    for (int i = 8; i >= 1; --i) {
        // The outermost ring comes first and is the faintest: alpha is 14 for i = 8 and rises by 8
        // per step to 70 for i = 1. The rings are 1 apart but 2 wide, so they blend into an even
        // glow.
        p.setPen(QPen(QColor(255, 190, 0, 14 + 8 * (8 - i)), 2.0));
        p.setBrush(Qt::NoBrush);
        p.drawRoundedRect(hole.adjusted(-6 - i, -6 - i, 6 + i, 6 + i), 12 + i, 12 + i);
    }
    QLinearGradient g(0, 30, 0, 130);
    g.setColorAt(0, pal::goldLight);
    g.setColorAt(0.5, pal::gold);
    g.setColorAt(1, pal::goldDeep);
    p.setPen(QPen(QBrush(g), 3));
    // The empty brush set in the glow loop still applies, so this and the red line inside it are
    // drawn as bare outlines.
    p.drawRoundedRect(hole.adjusted(-6, -6, 6, 6), 12, 12);
    p.setPen(QPen(pal::crimson, 1.5));
    p.drawRoundedRect(hole.adjusted(-3, -3, 3, 3), 10, 10);
    paintLamps(p, hole.adjusted(-16, -16, 16, 16), 12, 2.4, QColor(255, 220, 80));
    // Comes last so that the opening is plain black whatever the frame has painted.
    p.fillRect(hole, Qt::black);
    return img;
}

// Builds the panel in layers: background, weave and rails, then the centre column, the cards and
// chips on the left and the plaque on the right. The centre column's boxes share the middle x =
// 396.5, half of 793; a box that gets wider must also start further left.
QImage makeInfoArea(const ArtFonts& fonts) {
    QImage img = blankImage(793, 150);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient bg(0, 0, 0, 150);
    bg.setColorAt(0, QColor(10, 18, 80));
    bg.setColorAt(0.5, QColor(4, 8, 48));
    bg.setColorAt(1, QColor(0, 0, 20));
    p.fillRect(img.rect(), bg);
    // Fine diagonal weave across the panel.
    p.setPen(QPen(QColor(255, 255, 255, 10), 1));
    // Each line moves 150 to the right on its way down, so the first one starts at -150; starting
    // at 0 would leave the lower left triangle bare.
    for (int x = -150; x < 793; x += 6) {
        p.drawLine(x, 0, x + 150, 150);
    }
    // Gold rails.
    QLinearGradient rail(0, 0, 0, 6);
    rail.setColorAt(0, pal::goldLight);
    rail.setColorAt(1, pal::goldDeep);
    p.fillRect(QRectF(0, 0, 793, 4), rail);
    p.fillRect(QRectF(0, 146, 793, 4), rail);
    p.fillRect(QRectF(0, 6, 793, 1), pal::crimson);
    // Mirrors the upper red line: rows 6 and 143 are equally far from their edges.
    p.fillRect(QRectF(0, 143, 793, 1), pal::crimson);

    // The heading over the credit meter, between suit pips.
    const QPainterPath heading = fittedText(fonts.font(fonts.heavy, 60, QFont::Black),
                                            "THREE HANDS  ONE DEAL", QRectF(276, 15, 241, 24));
    paintSignText(p, heading, pal::goldLight, pal::goldDeep, pal::crimsonDeep, 1.3,
                  QColor(0, 0, 0, 160), QPointF(2, 2));
    for (int s = 0; s < 4; ++s) {
        p.setPen(Qt::NoPen);
        p.setBrush(s < 2 ? QColor(230, 30, 50) : pal::silverLight);
        // Even suits go to the left of the heading and odd ones to the right, each pair 18 further
        // out. Hearts sit at 250, diamonds at 527, clubs at 232 and spades at 545, so each side
        // shows one red and one silver pip.
        const qreal x = s % 2 == 0 ? 250 - 18 * (s / 2) : 527 + 18 * (s / 2);
        p.drawPath(suitPath(s, QRectF(x, 19, 15, 15)));
    }
    const QPainterPath tag =
        fittedText(fonts.font(fonts.heavy, 20, QFont::Black),
                   QStringLiteral("EVERY HAND DRAWS FROM ITS OWN DECK"), QRectF(286, 45, 221, 9.5));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::silverLight);
    p.drawPath(tag);
    // Recess behind the credit meter.
    p.setPen(QPen(pal::goldDeep, 1.5));
    // Half-transparent black darkens the panel and still lets the weave show through.
    p.setBrush(QColor(0, 0, 0, 120));
    p.drawRoundedRect(QRectF(205, 61, 383, 56), 8, 8);
    const QPainterPath hint =
        fittedText(fonts.font(fonts.bold, 20, QFont::Bold), "CLICK THE CREDIT METER TO ADD CREDITS",
                   QRectF(290, 124, 213, 9));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 230, 140, 200));
    p.drawPath(hint);

    // A royal flush fanned out on the left.
    struct Fan {
        const char* rank;
        qreal angle;
    };
    // The tilt grows in even steps of 12 degrees, which keeps the fan symmetrical about the queen.
    const Fan fan[5] = {{"10", -24}, {"J", -12}, {"Q", 0}, {"K", 12}, {"A", 24}};
    for (int i = 0; i < 5; ++i) {
        p.save();
        // All five cards turn about this point below them. At the height of the rank a step of 12
        // degrees moves a card by roughly 20 units, so the next card covers its right part and
        // leaves the rank, within the first 17, in view.
        p.translate(100, 126);
        p.rotate(fan[i].angle);
        // Stands 46 to 100 above the pivot, so the upright queen covers y = 26 to 80.
        const QRectF card(-19, -100, 38, 54);
        p.setPen(QPen(QColor(40, 40, 50), 1));
        p.setBrush(pal::ivory);
        p.drawRoundedRect(card, 3.5, 3.5);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(210, 18, 36));
        p.drawPath(fittedText(fonts.font(fonts.heavy, 30, QFont::Black),
                              QString::fromLatin1(fan[i].rank),
                              QRectF(card.left() + 3, card.top() + 3, 14, 12)));
        p.drawPath(suitPath(0, QRectF(card.left() + 8, card.top() + 20, 22, 22)));
        p.restore();
    }
    // Chip stacks beside the fan.
    chipStack(p, QPointF(34, 96), 7, QColor(200, 20, 40), Qt::white);
    chipStack(p, QPointF(166, 128), 4, QColor(20, 60, 200), pal::gold);
    // Drawn after the stack at x = 166: the two overlap between 173 and 179, and this one has to
    // appear in front.
    chipStack(p, QPointF(186, 132), 2, QColor(20, 140, 60), Qt::white);

    // The web plaque on the right.
    const QRectF plaque(621, 62, 154, 70);
    QLinearGradient pg(0, plaque.top(), 0, plaque.bottom());
    pg.setColorAt(0, QColor(160, 20, 40));
    pg.setColorAt(1, QColor(70, 0, 14));
    p.setPen(QPen(pal::gold, 2));
    p.setBrush(pg);
    p.drawRoundedRect(plaque.adjusted(1, 1, -1, -1), 10, 10);
    // The string runs 5 inside the plaque on a track of about 400, which at a spacing of 11 gives
    // 36 lamps.
    paintLamps(p, plaque.adjusted(5, 5, -5, -5), 11, 1.6, QColor(255, 220, 80));
    const QPainterPath more = fittedText(fonts.font(fonts.heavy, 30, QFont::Black), "MORE SCHEMES",
                                         QRectF(636, 78, 124, 16));
    paintSignText(p, more, Qt::white, pal::goldLight, QColor(0, 0, 0), 0.8, QColor(0, 0, 0, 0),
                  QPointF());
    const QPainterPath games =
        fittedText(fonts.font(fonts.heavy, 30, QFont::Black), "& GAMES", QRectF(660, 99, 76, 14));
    paintSignText(p, games, pal::goldLight, pal::gold, QColor(0, 0, 0), 0.8, QColor(0, 0, 0, 0),
                  QPointF());
    // A marquee heading over the plaque.
    const QPainterPath visit = fittedText(fonts.font(fonts.bold, 20, QFont::Bold),
                                          "VISIT OUR WEBSITE", QRectF(640, 40, 116, 10));
    p.setPen(Qt::NoPen);
    p.setBrush(pal::silverLight);
    p.drawPath(visit);
    return img;
}
