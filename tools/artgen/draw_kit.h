#pragma once

#include <QColor>
#include <QFont>
#include <QImage>
#include <QPainterPath>
#include <QRectF>
#include <QString>

#include <vector>

class QPainter;

// A finished picture and the resource name it is stored under.
struct Picture {
    QString name;
    QImage image;
};

// Suit index as the cards count it: 0 Hearts, 1 Diamonds, 2 Clubs, 3 Spades.
QPainterPath suitPath(int suit, const QRectF& box);

// Text as a vector outline scaled to fit `box` (keeping its proportions) and
// centred in it; `stretch` widens (> 1) or narrows (< 1) the letters.
QPainterPath fittedText(const QFont& font, const QString& text, const QRectF& box,
                        qreal stretch = 1.0);

// Text outline at its natural size with its baseline at `baseline`, centred on x.
QPainterPath centredText(const QFont& font, const QString& text, qreal centreX, qreal baseline);

// A black picture of the given size, in the 32-bit format every drawing uses.
QImage blankImage(int width, int height, const QColor& fill = Qt::black);

// Fills `path` with a vertical metallic ramp, outlines it and lays a soft drop
// shadow under it: the look of the lettering on every sign.
void paintSignText(QPainter& p, const QPainterPath& path, const QColor& top, const QColor& bottom,
                   const QColor& outline, qreal outlineWidth, const QColor& shadow,
                   const QPointF& shadowOffset);

// A star of `points` points around `c`, its tips at radius `outer` (the first
// straight up) and its inner corners at radius `inner`.
QPainterPath starPath(const QPointF& c, qreal outer, qreal inner, int points);

QColor mix(const QColor& a, const QColor& b, qreal t);

// A chrome ramp (light, dark, light) for lettering.
void paintChromeText(QPainter& p, const QPainterPath& path, const QColor& outline);

// Strings of small round lamps along a rounded rectangle (marquee lights).
void paintLamps(QPainter& p, const QRectF& rect, qreal spacing, qreal radius, const QColor& lit);
