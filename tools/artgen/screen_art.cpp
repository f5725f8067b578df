/*
 * Paints three lettered signs and a pair of stacked frames, each into an image of its own. The
 * functions are independent and work from back to front, with any plate first and the lettering
 * last. Lettering is a painter path made for a given box, which shared helpers then colour.
 */
#include "tools/artgen/art_pictures.h"
#include "tools/artgen/palette.h"

#include <QLinearGradient>
#include <QPainter>

QImage makeCreditsSign(const ArtFonts& fonts) {
    QImage img = blankImage(201, 39);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    // The box leaves equal margins, 8 pixels at the sides and 6 above and below, as room for
    // effects around the letters.
    const QPainterPath word = fittedText(fonts.font(fonts.heavy, 60, QFont::Black), "CREDITS",
                                         QRectF(8, 6, 185, 27), 1.12);
    paintSignText(p, word, pal::goldLight, pal::goldDeep, pal::crimsonDeep, 1.3,
                  QColor(255, 60, 0, 70), QPointF(0, 2));
    return img;
}

QImage makeWinSign(const ArtFonts& fonts) {
    QImage img = blankImage(76, 40);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient rim(0, 0, 0, 40);
    rim.setColorAt(0, pal::goldLight);
    rim.setColorAt(1, pal::goldDeep);
    p.setPen(QPen(pal::goldShadow, 1));
    p.setBrush(rim);
    p.drawRoundedRect(QRectF(0.5, 0.5, 75, 39), 3, 3);
    QLinearGradient g(0, 3, 0, 37);
    g.setColorAt(0, QColor(200, 20, 40));
    g.setColorAt(1, QColor(80, 0, 12));
    // The pen is still the dark gold of the rim, so the red plate gets the same outline. Its
    // 3-pixel inset leaves the gold visible around it.
    p.setBrush(g);
    p.drawRoundedRect(QRectF(3, 3, 70, 34), 2, 2);
    const QPainterPath word =
        fittedText(fonts.font(fonts.heavy, 60, QFont::Black), "WIN", QRectF(10, 8, 56, 24), 1.15);
    paintSignText(p, word, Qt::white, pal::gold, QColor(60, 0, 0), 1.0, QColor(0, 0, 0, 140),
                  QPointF(1.5, 1.5));
    return img;
}

QImage makePaysSign(const ArtFonts& fonts) {
    QImage img = blankImage(77, 37, QColor(0, 0, 64));
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    QLinearGradient g(0, 0, 0, 37);
    g.setColorAt(0, QColor(16, 30, 120));
    g.setColorAt(1, QColor(0, 0, 50));
    p.fillRect(img.rect(), g);
    p.setPen(QPen(QColor(120, 150, 230), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRoundedRect(QRectF(0.5, 0.5, 76, 36), 5, 5);
    const QPainterPath word =
        fittedText(fonts.font(fonts.heavy, 60, QFont::Black), "Pays", QRectF(7, 4, 63, 28));
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(0, 0, 0, 150));
    // The shifted dark copy must be drawn before the chrome letters, or it would cover them
    // instead of looking like a shadow.
    p.drawPath(word.translated(1.5, 1.5));
    paintChromeText(p, word, QColor(10, 14, 40));
    return img;
}

// The frames span y 0.5 to 25.5 and 26.5 to 51.5. With a 1-pixel pen these half-pixel edges fill
// rows 0 to 25 and 26 to 51, so the frames touch without overlapping.
QImage makeBorder() {
    QImage img = blankImage(113, 52, pal::navy);
    QPainter p(&img);
    p.setRenderHint(QPainter::Antialiasing);
    auto box = [&p](const QRectF& r, const QColor& frame, const QColor& light, const QColor& fill) {
        QLinearGradient g(0, r.top(), 0, r.bottom());
        g.setColorAt(0, light);
        g.setColorAt(1, frame);
        p.setPen(QPen(frame.darker(170), 1));
        p.setBrush(g);
        p.drawRoundedRect(r, 4, 4);
        p.setPen(QPen(Qt::white, 1));
        p.setBrush(fill);
        p.drawRoundedRect(r.adjusted(2.5, 2.5, -2.5, -2.5), 2.5, 2.5);
    };
    box(QRectF(0.5, 0.5, 112, 25), QColor(30, 70, 200), QColor(120, 170, 255), QColor(0, 10, 70));
    box(QRectF(0.5, 26.5, 112, 25), pal::goldDeep, pal::goldLight, QColor(20, 14, 0));
    return img;
}
