/*
 * Shows one of three pages in a fixed 256 x 53 area. The two captions and the win meter exist from
 * the start; showPage() and showWinPicture() change the page state, layoutPage() turns it into
 * child visibility, and paintEvent() draws what lies behind. Texts may be set while their page is
 * hidden and appear once it is chosen.
 */
#include "ui/game/screen/info_area.h"

#include "resources/builtin_fonts.h"
#include "ui/toolkit/paint_box_widget.h"
#include "ui/game/screen/screen_colours.h"

#include <QPainter>

namespace vexley {

namespace {
const QRect kPanel(0, 0, InfoArea::kWidth, InfoArea::kHeight);
const QRect kWinPictureArea(0, 6, 86, 41);
const QRect kWinMeterArea(96, 6, 152, 41);

CaptionStyle messageStyle(const QColor& face) {
    CaptionStyle style;
    style.font = gameFont(GameFace::Arial, 16, true);
    style.face = face;
    style.alignment = Qt::AlignCenter;
    return style;
}
} // namespace

InfoArea::InfoArea(QWidget* parent)
    : QWidget(parent), background_(screen_colours::designedBackground()),
      message_(new ShadowCaption(messageStyle(Qt::white), this)),
      possible_(new ShadowCaption(messageStyle(screen_colours::kPayYellow), this)),
      winMeter_(new PaintBoxWidget(Qt::black, this)) {
    resize(kWidth, kHeight);
    // Qt does not clear the widget before painting, so both branches of paintEvent() must fill the
    // whole rect.
    setAttribute(Qt::WA_OpaquePaintEvent);
    message_->setGeometry(kPanel.adjusted(3, 3, -3, -3));
    possible_->setGeometry(kPanel.adjusted(3, 3, -3, -3));
    winMeter_->setGeometry(kWinMeterArea);
    winMeter_->box().resize(kWinMeterArea.size());
    layoutPage();
}

void InfoArea::showPage(InfoPage page) {
    page_ = page;
    layoutPage();
}

void InfoArea::setMessage(const QString& text, const QColor& colour) {
    message_->setColours(colour, Qt::black);
    message_->setText(text);
}

void InfoArea::setPossible(const QString& name) {
    possible_->setText(name);
}

void InfoArea::setWinPicture(const QImage& picture) {
    winPicture_ = picture;
    update();
}

// Showing the picture also switches to the WonCredits page. Hiding it leaves the page alone, so
// WonCredits then shows just the background colour.
void InfoArea::showWinPicture(bool shown) {
    winShown_ = shown;
    if (shown) {
        page_ = InfoPage::WonCredits;
    }
    layoutPage();
}

void InfoArea::setBackground(const QColor& colour) {
    background_ = colour;
    update();
}

// Must run after each change of page_ or winShown_: the meter needs both the WonCredits page and a
// shown picture.
void InfoArea::layoutPage() {
    message_->setVisible(page_ == InfoPage::Info);
    possible_->setVisible(page_ == InfoPage::Possible);
    winMeter_->setVisible(page_ == InfoPage::WonCredits && winShown_);
    update();
}

void InfoArea::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    if (page_ == InfoPage::WonCredits) {
        painter.fillRect(rect(), background_);
        if (winShown_) {
            // Centre minus centre gives the top left corner: the area's centre is (42, 26), so an
            // 80 x 35 picture, centre (39, 17), lands at (3, 9).
            painter.drawImage(kWinPictureArea.center() - winPicture_.rect().center(), winPicture_);
        }
        return;
    }
    // A black panel, lowered: dark edges at the top left, light ones at the
    // bottom right.
    painter.fillRect(rect(), Qt::black);
    painter.setPen(QColor(64, 64, 64));
    painter.drawLine(kPanel.topLeft(), kPanel.topRight());
    painter.drawLine(kPanel.topLeft(), kPanel.bottomLeft());
    painter.setPen(QColor(160, 160, 160));
    painter.drawLine(kPanel.bottomLeft(), kPanel.bottomRight());
    painter.drawLine(kPanel.topRight(), kPanel.bottomRight());
}

} // namespace vexley
