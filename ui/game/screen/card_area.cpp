/*
 * Keeps the picture of the three hands and draws it on request. Card faces and backs are painted
 * straight into a backing image, while ovals and HELD captions are kept as plain values and drawn
 * over it in paintEvent. Each change asks for a repaint of just the part it touches. Mouse input
 * is handed to the owner's callbacks in the area's own coordinates.
 */
#include "ui/game/screen/card_area.h"

#include "resources/builtin_fonts.h"
#include "ui/game/round/game_view.h"
#include "ui/game/screen/screen_colours.h"
#include "ui/game/screen/win_panel.h"

#include <QMouseEvent>
#include <QPaintEvent>
#include <QPainter>

namespace vexley {

namespace {

// The strip above the bottom row that carries the HELD captions.
constexpr int kHeldTop = 296;
constexpr int kHeldHeight = 23;
constexpr int kHeldLeft = 26;
constexpr int kCardPitch = 102;

// The hands' win panels, over the middle of each row.
constexpr std::array<QPoint, kHandCount> kWinPanelAt{QPoint(146, 391), QPoint(146, 220),
                                                     QPoint(146, 71)};

} // namespace

CardArea::CardArea(const QImage& cardGraphics, const QImage& ovals, QWidget* parent)
    : QWidget(parent), art_(cardGraphics, ovals),
      backing_(kCardAreaWidth, kCardAreaHeight, QImage::Format_RGB32),
      background_(screen_colours::designedBackground()) {
    // Qt no longer erases the widget before a paint, so paintEvent has to cover the whole
    // requested rectangle; the backing image does that.
    setAttribute(Qt::WA_OpaquePaintEvent);
    // Without tracking, moves would arrive only while a button is down.
    setMouseTracking(true);
    resize(kCardAreaWidth, kCardAreaHeight);
    // A new QImage holds undefined pixels until it is filled.
    backing_.fill(background_);
    for (int h = 0; h < kHandCount; ++h) {
        layout_[h] = layoutSlots(standardCardRects(h));
        // The area is the parent, so Qt deletes the panels with it and the plain pointers need no
        // cleanup.
        winPanels_[h] = new WinPanel(this);
        winPanels_[h]->move(kWinPanelAt[h]);
        winPanels_[h]->hide();
    }
    heldStyle_.font = gameFont(GameFace::ArialBlack, 15);
    heldStyle_.face = screen_colours::designedCaptionFace();
    heldStyle_.shadow = screen_colours::designedCaptionShadow();
    heldStyle_.alignment = Qt::AlignHCenter | Qt::AlignVCenter;
    ovalNumberStyle_.font = gameFont(GameFace::Arial, 11, true);
    ovalNumberStyle_.face = Qt::black;
    ovalNumberStyle_.shadow = Qt::transparent;
    ovalNumberStyle_.shadowOffset = QPoint(0, 0);
    ovalNumberStyle_.alignment = Qt::AlignCenter;
}

CardArea::~CardArea() = default;

// The captions' strip changes colour at once; the backing image keeps its old pixels until clear()
// fills it again.
void CardArea::setBackground(const QColor& colour) {
    background_ = colour;
    update(QRect(0, kHeldTop, kCardAreaWidth, kHeldHeight));
}

void CardArea::clear() {
    backing_.fill(background_);
    // An image of -1 makes paintEvent skip the oval. The HELD flags are left as they are.
    for (OvalShown& oval : ovals_) {
        oval = OvalShown{};
    }
    update();
}

void CardArea::compose() {
    art_.compose(backing_);
}

QRect CardArea::cardRect(int hand, int position) const {
    const SlotRect& r = layout_[hand][position].cardRect;
    return QRect(r.left, r.top, r.width(), r.height());
}

QRect CardArea::ovalRect(int hand) const {
    const QRect fifth = cardRect(hand, kHandSize - 1);
    return QRect(fifth.left() + kOvalLeftOnCard, fifth.top() + kOvalTopOnCard, kOvalSide,
                 kOvalSide);
}

QRect CardArea::heldRect(int position) const {
    // The caption is centred over its card, starting near x = 26 + 102 k.
    return QRect(kCardPitch * position, kHeldTop, kCardWidth, kHeldHeight);
}

// The inner block ends the painter on the backing image before the repaint is requested. update()
// only queues a paint event, so the turned card appears once events are processed.
void CardArea::paintFace(int hand, int position, Card card) {
    {
        QPainter painter(&backing_);
        art_.paintFace(painter, layout_[hand][position], card);
    }
    update(cardRect(hand, position));
}

void CardArea::paintBack(int hand, int position, CardBack back) {
    {
        QPainter painter(&backing_);
        art_.paintBack(painter, layout_[hand][position].cardRect, back);
    }
    update(cardRect(hand, position));
}

// The backing image is not touched, so painting the fifth card again does not wipe out the oval:
// paintEvent puts it back on top.
void CardArea::paintOval(int hand, int image, std::int32_t bet) {
    ovals_[hand] = OvalShown{image, bet};
    update(ovalRect(hand));
}

void CardArea::showHeld(int position, bool held) {
    // Clearing the holds sends false for all five positions, and captions that were already off
    // cost no repaint.
    if (held_[position] != held) {
        held_[position] = held;
        update(heldRect(position));
    }
}

void CardArea::setHeldColours(const QColor& face, const QColor& shadow) {
    heldStyle_.face = face;
    heldStyle_.shadow = shadow;
    update(QRect(0, kHeldTop, kCardAreaWidth, kHeldHeight));
}

WinPanel& CardArea::winPanel(int hand) {
    return *winPanels_[hand];
}

void CardArea::paintEvent(QPaintEvent* event) {
    QPainter painter(this);
    painter.drawImage(event->rect(), backing_, event->rect());
    for (int h = 0; h < kHandCount; ++h) {
        const OvalShown& oval = ovals_[h];
        if (oval.image < 0 || !art_.isComposed()) {
            continue;
        }
        const QRect at = ovalRect(h);
        if (!event->rect().intersects(at)) {
            continue;
        }
        painter.drawImage(at.topLeft(), art_.oval(oval.image));
        painter.setFont(ovalNumberStyle_.font);
        painter.setPen(ovalNumberStyle_.face);
        painter.drawText(at, Qt::AlignCenter, QString::number(oval.bet));
    }
    // The captions' strip lies between the middle and the bottom row, in the
    // screen's colour.
    const QRect strip(0, kHeldTop, kCardAreaWidth, kHeldHeight);
    if (event->rect().intersects(strip)) {
        // The fill covers the backing image here and wipes captions that are no longer held, so it
        // comes before the text.
        painter.fillRect(strip, background_);
        for (int k = 0; k < kHandSize; ++k) {
            if (held_[k]) {
                drawShadowText(painter, heldRect(k), heldStyle_, QStringLiteral("HELD"));
            }
        }
    }
}

void CardArea::mousePressEvent(QMouseEvent* event) {
    // An empty std::function throws when called, so the owner may leave the callback unset.
    if (onPress) {
        onPress(event->button(), event->position().toPoint());
    }
    // A press of another button is reported too, but then left unaccepted, so Qt offers it to the
    // parent widget.
    event->setAccepted(event->button() == Qt::LeftButton);
}

void CardArea::mouseMoveEvent(QMouseEvent* event) {
    if (onMove) {
        // A move carries the set of buttons held down; button() is always NoButton for it.
        onMove(event->buttons(), event->position().toPoint());
    }
    event->accept();
}

} // namespace vexley
