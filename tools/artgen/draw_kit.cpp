/*
 * Builds the vector outlines and shared paint effects that the picture makers draw with. Suits and
 * text are first laid out in neutral coordinates (a unit square, or the origin) and then mapped to
 * the place the caller asks for. The path functions return an outline and paint nothing. The paint
 * functions take a painter, save its state and restore it at the end, so the caller's pen, brush
 * and render hints survive. Nothing is kept between calls.
 */
#include "tools/artgen/draw_kit.h"

#include <QFontMetricsF>
#include <QLinearGradient>
#include <QPainter>
#include <QRadialGradient>
#include <QTransform>

#include <cmath>
#include <numbers>

namespace {

// Suit outlines in a unit square, (0, 0) top left.
QPainterPath unitHeart() {
    // Runs from the bottom tip up the left side and back down the right. The right half mirrors
    // the left about x = 0.5 (0.36 against 0.64, 0.13 against 0.87), so a change to one side needs
    // its twin.
    QPainterPath p;
    p.moveTo(0.5, 1.0);
    p.cubicTo(0.36, 0.80, 0.0, 0.60, 0.0, 0.30);
    p.cubicTo(0.0, 0.11, 0.13, 0.0, 0.27, 0.0);
    p.cubicTo(0.39, 0.0, 0.47, 0.07, 0.5, 0.19);
    p.cubicTo(0.53, 0.07, 0.61, 0.0, 0.73, 0.0);
    p.cubicTo(0.87, 0.0, 1.0, 0.11, 1.0, 0.30);
    p.cubicTo(1.0, 0.60, 0.64, 0.80, 0.5, 1.0);
    p.closeSubpath();
    return p;
}

QPainterPath unitDiamond() {
    QPainterPath p;
    p.moveTo(0.5, 0.0);
    // The side corners stop at 0.08 and 0.92, so the diamond is narrower than the box it is mapped
    // to. With the aspect of 0.86 in suitPath it comes out about 0.72 times as wide as it is high.
    p.quadTo(0.64, 0.28, 0.92, 0.5);
    p.quadTo(0.64, 0.72, 0.5, 1.0);
    p.quadTo(0.36, 0.72, 0.08, 0.5);
    p.quadTo(0.36, 0.28, 0.5, 0.0);
    p.closeSubpath();
    return p;
}

// The foot shared by clubs and spades; its base at y = 1.0 is the lowest edge of both symbols.
QPainterPath unitStem() {
    QPainterPath p;
    p.moveTo(0.455, 0.62);
    p.quadTo(0.44, 0.90, 0.26, 1.0);
    p.lineTo(0.74, 1.0);
    p.quadTo(0.56, 0.90, 0.545, 0.62);
    p.closeSubpath();
    return p;
}

QPainterPath unitClub() {
    QPainterPath p;
    const qreal r = 0.215;
    p.addEllipse(QPointF(0.5, 0.25), r, r);
    p.addEllipse(QPointF(0.265, 0.58), r, r);
    p.addEllipse(QPointF(0.735, 0.58), r, r);
    // The two lower lobes are 0.47 apart with radii of 0.215, so they do not touch; this core
    // circle closes the gap between the three lobes.
    QPainterPath core;
    core.addEllipse(QPointF(0.5, 0.52), 0.16, 0.16);
    p.addPath(core);
    p.addPath(unitStem());
    // Set before simplified(), which follows the fill rule when it merges the outlines. Under the
    // default odd-even rule the places where two circles overlap would become holes.
    p.setFillRule(Qt::WindingFill);
    return p.simplified();
}

QPainterPath unitSpade() {
    QPainterPath body;
    body.moveTo(0.5, 0.0);
    body.cubicTo(0.60, 0.17, 1.0, 0.34, 1.0, 0.60);
    body.cubicTo(1.0, 0.77, 0.88, 0.85, 0.75, 0.85);
    body.cubicTo(0.63, 0.85, 0.55, 0.79, 0.5, 0.71);
    body.cubicTo(0.45, 0.79, 0.37, 0.85, 0.25, 0.85);
    body.cubicTo(0.12, 0.85, 0.0, 0.77, 0.0, 0.60);
    body.cubicTo(0.0, 0.34, 0.40, 0.17, 0.5, 0.0);
    body.closeSubpath();
    body.addPath(unitStem());
    body.setFillRule(Qt::WindingFill);
    return body.simplified();
}

} // namespace

// Fits by height first and falls back to the width, so the symbol keeps its proportions and stays
// centred. A heart in a box 10 wide and 11 high would need a width of 11, so it becomes 10 by 10.
// An index other than 0 to 2 gives a spade.
QPainterPath suitPath(int suit, const QRectF& box) {
    QPainterPath unit;
    qreal aspect = 1.0; // width / height of the symbol
    switch (suit) {
    case 0:
        unit = unitHeart();
        aspect = 1.0;
        break;
    case 1:
        unit = unitDiamond();
        aspect = 0.86;
        break;
    case 2:
        unit = unitClub();
        aspect = 1.0;
        break;
    default:
        unit = unitSpade();
        aspect = 0.92;
        break;
    }
    qreal h = box.height();
    qreal w = h * aspect;
    if (w > box.width()) {
        w = box.width();
        h = w / aspect;
    }
    const QRectF target(box.center().x() - w / 2, box.center().y() - h / 2, w, h);
    QTransform t;
    // QTransform applies the last call first: the unit shape is scaled and then moved.
    t.translate(target.left(), target.top());
    t.scale(target.width(), target.height());
    return t.map(unit);
}

QPainterPath fittedText(const QFont& font, const QString& text, const QRectF& box, qreal stretch) {
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QRectF r = raw.boundingRect();
    // Empty or blank text has no outline to measure; returning here avoids dividing by zero below.
    if (r.isEmpty()) {
        return raw;
    }
    // The stretch counts towards the width, so widened text still fits. An outline of 100 by 20 in
    // a box of 160 by 26 with stretch 1.25 gives sx = 1.28 and sy = 1.3; the smaller one wins and
    // the result is 160 wide and 25.6 high.
    const qreal sx = box.width() / (r.width() * stretch);
    const qreal sy = box.height() / r.height();
    const qreal s = std::min(sx, sy);
    QTransform t;
    t.translate(box.center().x(), box.center().y());
    t.scale(s * stretch, s);
    t.translate(-r.center().x(), -r.center().y());
    return t.map(raw);
}

QPainterPath centredText(const QFont& font, const QString& text, qreal centreX, qreal baseline) {
    QPainterPath raw;
    raw.addText(0, 0, font, text);
    const QFontMetricsF fm(font);
    // Centres on the advance width, which includes the side bearings, and not on the visible
    // outline as fittedText does.
    const qreal w = fm.horizontalAdvance(text);
    return QTransform::fromTranslate(centreX - w / 2, baseline).map(raw);
}

QImage blankImage(int width, int height, const QColor& fill) {
    QImage img(width, height, QImage::Format_RGB32);
    // A new QImage holds uninitialised pixels, so the fill is required.
    img.fill(fill);
    return img;
}

QPainterPath starPath(const QPointF& c, qreal outer, qreal inner, int points) {
    QPainterPath star;
    for (int i = 0; i < points * 2; ++i) {
        // Starts at -90 degrees, which is straight up because y grows downwards, and advances half
        // a point at a time: five points give ten corners 36 degrees apart. Even corners are tips,
        // odd ones inner corners.
        const double a = -std::numbers::pi / 2 + std::numbers::pi * i / points;
        const double r = (i % 2 == 0) ? outer : inner;
        const QPointF pt = c + QPointF(r * std::cos(a), r * std::sin(a));
        if (i == 0) {
            star.moveTo(pt);
        } else {
            star.lineTo(pt);
        }
    }
    star.closeSubpath();
    return star;
}

// Linear blend per channel: t = 0 gives a, t = 1 gives b, and 0.2 to 0.6 at t = 0.25 gives 0.3.
// Alpha is not blended, so the result is opaque. Nothing clamps t.
QColor mix(const QColor& a, const QColor& b, qreal t) {
    return QColor::fromRgbF(static_cast<float>(a.redF() + (b.redF() - a.redF()) * t),
                            static_cast<float>(a.greenF() + (b.greenF() - a.greenF()) * t),
                            static_cast<float>(a.blueF() + (b.blueF() - a.blueF()) * t));
}

void paintSignText(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& bottom,
                   const QColor& outline, qreal outlineWidth, const QColor& shadow,
                   const QPointF& shadowOffset) {
    // The order matters: shadow, outline, then fill, each covering part of the one before. A
    // shadow colour with alpha 0 turns the shadow off.
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    if (shadow.alpha() > 0) {
        p.setPen(QPen(shadow, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(shadow);
        p.drawPath(path.translated(shadowOffset));
    }
    if (outlineWidth > 0) {
        // The stroke is centred on the edge, so it is drawn at twice the width and the fill then
        // hides its inner half. A width of 0 must be skipped, because Qt draws such a pen as a
        // one-pixel line.
        p.setPen(QPen(outline, outlineWidth * 2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
        p.setBrush(Qt::NoBrush);
        p.drawPath(path);
    }
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, top);
    g.setColorAt(1.0, bottom);
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void paintChromeText(QPainter& p, const QPainterPath& path, const QColor& outline) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(QPen(outline, 2.2, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(Qt::NoBrush);
    p.drawPath(path);
    const QRectF r = path.boundingRect();
    QLinearGradient g(r.topLeft(), r.bottomLeft());
    g.setColorAt(0.0, QColor(255, 255, 255));
    // The quick drop from light to dark between 0.45 and 0.52 forms the horizon line that makes
    // the letters look like polished metal.
    g.setColorAt(0.45, QColor(200, 208, 224));
    g.setColorAt(0.52, QColor(96, 104, 124));
    g.setColorAt(0.70, QColor(170, 180, 200));
    g.setColorAt(1.0, QColor(250, 252, 255));
    p.setPen(Qt::NoPen);
    p.setBrush(g);
    p.drawPath(path);
    p.restore();
}

void paintLamps(QPainter& p, const QRectF& rect, qreal spacing, qreal radius, const QColor& lit) {
    p.save();
    p.setRenderHint(QPainter::Antialiasing);
    QPainterPath track;
    track.addRoundedRect(rect, radius * 3, radius * 3);
    const qreal length = track.length();
    // Rounds to a whole number of lamps, so the real gap differs slightly from `spacing` but is
    // even all round. A rectangle of 173 by 100 with radius 2.4 and spacing 12 has a track of
    // about 534 and gets 44 lamps. Spacing must not be zero.
    const int count = std::max(4, static_cast<int>(std::round(length / spacing)));
    for (int i = 0; i < count; ++i) {
        // i / count stays below 1, since the end of the closed track is its start and would carry
        // a second lamp.
        const QPointF c = track.pointAtPercent(static_cast<qreal>(i) / count);
        QRadialGradient g(c, radius * 1.9);
        g.setColorAt(0.0, QColor(255, 255, 235, 255));
        g.setColorAt(0.35, lit);
        g.setColorAt(0.6, QColor(lit.red(), lit.green(), lit.blue(), 90));
        g.setColorAt(1.0, QColor(lit.red(), lit.green(), lit.blue(), 0));
        p.setPen(Qt::NoPen);
        p.setBrush(g);
        p.drawEllipse(c, radius * 1.9, radius * 1.9);
    }
    p.restore();
}
