/*
 * Draws two picture strips: seven-segment digits with a comma, and button faces in released and
 * pressed form. For a digit, a string of letters selects which of seven polygons are painted into
 * its cell. For a button, a lookup by number yields caption, colour and kind, which one routine
 * paints twice. Positions are fixed pixel arithmetic, so image size, cell size and shapes must
 * change together.
 */
#include "tools/artgen/art_pictures.h"
#include "tools/artgen/palette.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPolygonF>
#include <QRadialGradient>

#include <array>

namespace {

// ---- Seven-segment digits --------------------------------------------------

constexpr qreal kSlant = 0.08; // the readout leans a little to the right
constexpr qreal kMidY = 20.5;

// Shifts x in proportion to the height above kMidY, where the shift is zero. At the top bar, y
// 4.5, it is 16 * 0.08 = 1.28 to the right; at the bottom bar, y 36.5, 1.28 to the left.
QPointF slanted(qreal x, qreal y) {
    return {x + (kMidY - y) * kSlant, y};
}

// Six-point bar of full thickness t with pointed ends. Each tip stops g short of the given end,
// which keeps a thin gap where bars meet at a corner.
QPolygonF horizontalSegment(qreal x1, qreal x2, qreal y, qreal t) {
    const qreal g = 0.9;
    return QPolygonF({slanted(x1 + g, y), slanted(x1 + g + t / 2, y - t / 2),
                      slanted(x2 - g - t / 2, y - t / 2), slanted(x2 - g, y),
                      slanted(x2 - g - t / 2, y + t / 2), slanted(x1 + g + t / 2, y + t / 2)});
}

QPolygonF verticalSegment(qreal x, qreal y1, qreal y2, qreal t) {
    const qreal g = 0.9;
    return QPolygonF({slanted(x, y1 + g), slanted(x + t / 2, y1 + g + t / 2),
                      slanted(x + t / 2, y2 - g - t / 2), slanted(x, y2 - g),
                      slanted(x - t / 2, y2 - g - t / 2), slanted(x - t / 2, y1 + g + t / 2)});
}

// Segments a (top), b, c (right), d (bottom), e, f (left), g (middle).
std::array<QPolygonF, 7> segments(qreal left) {
    // With half the thickness, the slant and half the halo pen, the right-hand bars reach about
    // 19.4 + 2.1 + 1.04 + 1.3 = 23.8 of the 25-pixel cell, so there is little room for thicker
    // bars.
    const qreal t = 4.2;
    const qreal l = left + 4.6;
    const qreal r = left + 19.4;
    const qreal top = 4.5;
    const qreal bottom = 36.5;
    return {horizontalSegment(l, r, top, t),      verticalSegment(r, top, kMidY, t),
            verticalSegment(r, kMidY, bottom, t), horizontalSegment(l, r, bottom, t),
            verticalSegment(l, kMidY, bottom, t), verticalSegment(l, top, kMidY, t),
            horizontalSegment(l, r, kMidY, t)};
}

// Indexed by digit. Subtracting 'a' turns each letter into an index into segments(), so only a to
// g are valid; their order is just the painting order.
constexpr std::array<const char*, 10> kLitSegments = {
    "abcdef", "bc", "abged", "abgcd", "fgbc", "afgcd", "afgedc", "abc", "abcdefg", "abcdfg"};

// The translucent outline has to come first: the solid body then covers its inner part and leaves
// the rest as a glow around the shape.
void paintLed(QPainter& p, const QPolygonF& shape) {
    // Halo, body and hot core of a lit segment.
    p.setPen(QPen(QColor(255, 30, 10, 70), 2.6, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPolygon(shape);
    p.setPen(QPen(QColor(255, 60, 30), 0.6));
    p.setBrush(pal::ledRed);
    p.drawPolygon(shape);
}

} // namespace

QImage makeDigitalNumbers() {
    QImage img = blankImage(266, 41);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    for (int d = 0; d < 10; ++d) {
        p.save();
        p.setClipRect(25 * d, 0, 25, 41);
        const auto segs = segments(25 * d);
        for (const char* s = kLitSegments[d]; *s; ++s) {
            paintLed(p, segs[static_cast<size_t>(*s - 'a')]);
        }
        p.restore();
    }
    // Thousands separator: a comma sitting on the baseline.
    p.setClipRect(250, 0, 11, 41);
    QPolygonF comma({slanted(253.5, 33.5), slanted(257.5, 33.5), slanted(257.5, 37.5),
                     slanted(254.5, 40.5), slanted(253.2, 40.5), slanted(254.8, 37.5),
                     slanted(253.5, 37.5)});
    paintLed(p, comma);
    return img;
}

// ---- Button strip images --------------------------------------------------

namespace {

struct ButtonLook {
    const char* caption; // nullptr: no caption
    QColor colour;
    enum Kind { Lit, Idle, Dark, Empty } kind;
};

// n is the row in the button strip. Any number not listed gets the MAX BET look, which is how the
// last row, 18, is reached.
ButtonLook buttonLook(int n) {
    const QColor yellow(255, 206, 20);
    const QColor green(40, 200, 80);
    const QColor orange(255, 140, 20);
    const QColor blue(60, 140, 255);
    switch (n) {
    case 0:
        return {nullptr, QColor(150, 150, 158), ButtonLook::Idle};
    case 1:
        return {"HELP", blue, ButtonLook::Lit};
    case 2:
    case 7:
    case 8:
        return {nullptr, QColor(40, 44, 64), ButtonLook::Dark};
    case 3:
        return {"SEE PAYS", QColor(20, 200, 210), ButtonLook::Lit};
    case 4:
        return {"SPEED >", orange, ButtonLook::Lit};
    case 5:
        return {"SPEED >>", orange, ButtonLook::Lit};
    case 6:
        return {"SPEED >>>", orange, ButtonLook::Lit};
    case 9:
        return {"DEAL", green, ButtonLook::Lit};
    case 10:
        return {"GAMES", QColor(170, 90, 255), ButtonLook::Lit};
    case 11:
    case 12:
        return {nullptr, Qt::black, ButtonLook::Empty};
    case 13:
        return {"Return to Game", blue, ButtonLook::Lit};
    case 14:
        return {"DRAW", green, ButtonLook::Lit};
    case 15:
        return {"BET UP", yellow, ButtonLook::Lit};
    case 16:
        return {"BET DOWN", yellow, ButtonLook::Lit};
    case 17:
        return {"BET 1", yellow, ButtonLook::Lit};
    default:
        return {"MAX BET", QColor(240, 40, 40), ButtonLook::Lit};
    }
}

// The cell supplies only the position and the black background; the rest is sized for 107 by 28
// pixels. Drawing after the translate is relative to the cell's corner, and the final restore lets
// the next cell be given in strip coordinates again.
void paintButton(QPainter& p, const QRect& cell, const ButtonLook& look, bool pressed,
                 const ArtFonts& fonts) {
    p.fillRect(cell, Qt::black);
    if (look.kind == ButtonLook::Empty) {
        return;
    }
    p.save();
    p.translate(cell.topLeft());
    p.setRenderHint(QPainter::Antialiasing);
    const QRectF outer(0.5, 0.5, 106, 27);
    const QRectF body = outer.adjusted(1.5, 1.5, -1.5, -1.5);

    // Chrome bezel around the lamp.
    QLinearGradient bezel(0, 0, 0, 28);
    bezel.setColorAt(0, pressed ? QColor(70, 72, 80) : QColor(220, 224, 232));
    bezel.setColorAt(1, pressed ? QColor(170, 174, 184) : QColor(70, 72, 80));
    p.setPen(QPen(Qt::black, 1));
    p.setBrush(bezel);
    p.drawRoundedRect(outer, 6, 6);

    QColor base = look.colour;
    if (pressed) {
        // A factor of 150 divides the brightness by 1.5, so a green of value 200 drops to about
        // 133. The body's gradient and outline are all derived from this darkened base.
        base = base.darker(150);
    }
    QLinearGradient fill(0, body.top(), 0, body.bottom());
    if (look.kind == ButtonLook::Lit) {
        fill.setColorAt(0, mix(base, Qt::white, pressed ? 0.15 : 0.55));
        fill.setColorAt(0.5, base);
        fill.setColorAt(1, base.darker(pressed ? 120 : 135));
    } else if (look.kind == ButtonLook::Idle) {
        fill.setColorAt(0, base.lighter(115));
        fill.setColorAt(1, base.darker(140));
    } else {
        fill.setColorAt(0, base.lighter(130));
        fill.setColorAt(1, base.darker(160));
    }
    p.setPen(QPen(base.darker(220), 1));
    p.setBrush(fill);
    p.drawRoundedRect(body, 4.5, 4.5);

    if (look.kind == ButtonLook::Lit && !pressed) {
        // The lamp behind the plastic glows in the middle.
        QRadialGradient glow(body.center() + QPointF(0, 3), body.width() * 0.55);
        // The radius is 103 * 0.55, about 57, so at the left and right ends, 51.5 away, the white
        // has faded from alpha 90 to about 8.
        glow.setColorAt(0, QColor(255, 255, 255, 90));
        glow.setColorAt(1, QColor(255, 255, 255, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(glow);
        p.drawRoundedRect(body, 4.5, 4.5);
    }
    if (!pressed) {
        // Gloss on the upper half.
        const QRectF gloss(body.left() + 3, body.top() + 1.5, body.width() - 6,
                           body.height() * 0.42);
        QLinearGradient g(0, gloss.top(), 0, gloss.bottom());
        g.setColorAt(0, QColor(255, 255, 255, look.kind == ButtonLook::Lit ? 170 : 70));
        g.setColorAt(1, QColor(255, 255, 255, 10));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawRoundedRect(gloss, 3.5, 3.5);
    } else {
        // Pushed in: a shadow falls from the top edge of the bezel.
        QLinearGradient shade(0, body.top(), 0, body.top() + 8);
        // Beyond 8 pixels the gradient keeps its last, transparent colour, so filling the whole
        // body darkens only its top.
        shade.setColorAt(0, QColor(0, 0, 0, 150));
        shade.setColorAt(1, QColor(0, 0, 0, 0));
        p.setPen(Qt::NoPen);
        p.setBrush(shade);
        p.drawRoundedRect(body, 4.5, 4.5);
    }

    if (look.caption != nullptr) {
        const QFont font = fonts.font(fonts.heavy, 14, QFont::Black);
        QPainterPath text = centredText(font, QString::fromLatin1(look.caption), 0, 0);
        const QRectF r = text.boundingRect();
        const qreal maxW = 90;
        // Wide captions are squeezed sideways but never enlarged: a width of 120 gives a scale of
        // 0.75 at unchanged height.
        const qreal sx = r.width() > maxW ? maxW / r.width() : 1.0;
        const qreal capTop = -10.0; // cap height of the 14-pixel face
        QTransform t;
        // QTransform applies the last call first: the caption is centred on x 0, scaled about that
        // point, then moved to the button's middle at 53.5. The vertical offset is 14 + 5 + 0.5 =
        // 19.5 for each caption, plus one when pressed.
        t.translate(53.5 + (pressed ? 1 : 0), 14 - capTop / 2 + (pressed ? 1 : 0) + 0.5);
        t.scale(sx, 1.0);
        t.translate(-r.center().x(), 0);
        text = t.map(text);
        p.setPen(Qt::NoPen);
        p.setBrush(QColor(255, 255, 255, pressed ? 40 : 110));
        p.drawPath(text.translated(0, 1));
        p.setBrush(pressed ? QColor(10, 10, 14) : QColor(14, 14, 24));
        p.drawPath(text);
    }
    p.restore();
}

} // namespace

// Row n starts at y 28 * n, with the released face at x 0 and the pressed one at x 108. The 19
// rows end at y 532, so the strip's last 33 pixel rows are not painted here.
QImage makeButtons(const ArtFonts& fonts) {
    QImage img = blankImage(219, 565);
    QPainter p(&img);
    for (int n = 0; n < 19; ++n) {
        const ButtonLook look = buttonLook(n);
        paintButton(p, QRect(0, 28 * n, 107, 28), look, false, fonts);
        paintButton(p, QRect(108, 28 * n, 107, 28), look, true, fonts);
    }
    return img;
}
