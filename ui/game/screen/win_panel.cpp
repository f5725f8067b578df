/*
 * Paints a small raised panel with a caption box and an amount box. showWin stores what to display
 * and makes the panel visible, while the panel colour and the gold or silver box are set
 * separately and keep their values from one win to the next. Each change asks for a repaint, and
 * paintEvent draws everything again from the stored state.
 */
#include "ui/game/screen/win_panel.h"

#include "resources/builtin_fonts.h"
#include "session/number_format.h"
#include "ui/game/screen/screen_colours.h"

#include <QPainter>

namespace vexley {

namespace {
const QRect kWinCaptionBox(5, 5, 130, 35);
const QRect kWinBox(139, 5, 69, 35);
} // namespace

WinPanel::WinPanel(QWidget* parent)
    : QWidget(parent), panelColour_(screen_colours::designedBackground()) {
    resize(kWidth, kHeight);
    // Clicks go to whatever lies beneath, as if the panel were not there.
    setAttribute(Qt::WA_TransparentForMouseEvents);
    captionStyle_.font = gameFont(GameFace::Arial, 13, true);
    captionStyle_.alignment = Qt::AlignCenter;
    amountFont_ = gameFont(GameFace::Arial, 16, true);
}

void WinPanel::showWin(const HandWinDisplay& display) {
    display_ = display;
    update();
    show();
}

void WinPanel::setPanelColour(const QColor& colour) {
    panelColour_ = colour;
    update();
}

void WinPanel::setGoldBox(bool gold) {
    if (goldBox_ != gold) {
        goldBox_ = gold;
        update();
    }
}

void WinPanel::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    const QRect all = rect();
    painter.fillRect(all, panelColour_);
    // A raised edge around the panel, sunken edges around its two boxes.
    painter.setPen(panelColour_.lighter(170));
    // Light at the top and left, dark at the bottom and right, looks raised. Both shades follow
    // the panel colour: a blue of 85 gives about 144 and 34.
    painter.drawLine(all.topLeft(), all.topRight());
    painter.drawLine(all.topLeft(), all.bottomLeft());
    painter.setPen(panelColour_.darker(250));
    painter.drawLine(all.bottomLeft(), all.bottomRight());
    painter.drawLine(all.topRight(), all.bottomRight());
    for (const QRect& box : {kWinCaptionBox, kWinBox}) {
        // The edge lies one pixel outside the box, so the fills below do not paint over it.
        const QRect edge = box.adjusted(-1, -1, 1, 1);
        painter.setPen(Qt::black);
        painter.drawLine(edge.topLeft(), edge.topRight());
        painter.drawLine(edge.topLeft(), edge.bottomLeft());
        painter.setPen(panelColour_.lighter(170));
        painter.drawLine(edge.bottomLeft(), edge.bottomRight());
        painter.drawLine(edge.topRight(), edge.bottomRight());
    }
    painter.fillRect(kWinCaptionBox, QColor(8, 8, 24));
    painter.fillRect(kWinBox, goldBox_ ? screen_colours::kGold : screen_colours::kSilver);

    // Two lines share a box 35 high: the strips are 17 high, the first from y = 6 and the second
    // 16 lower, from 22. A count below two draws the first line alone.
    if (display_.lineCount >= 2) {
        const QRect top(kWinCaptionBox.left(), kWinCaptionBox.top() + 1, kWinCaptionBox.width(),
                        kWinCaptionBox.height() / 2);
        const QRect bottom = top.translated(0, kWinCaptionBox.height() / 2 - 1);
        drawShadowText(painter, top, captionStyle_, display_.lines[0]);
        drawShadowText(painter, bottom, captionStyle_, display_.lines[1]);
    } else {
        drawShadowText(painter, kWinCaptionBox, captionStyle_, display_.lines[0]);
    }
    painter.setFont(amountFont_);
    painter.setPen(Qt::black);
    painter.drawText(kWinBox, Qt::AlignCenter, formatCount(display_.win));
}

} // namespace vexley
