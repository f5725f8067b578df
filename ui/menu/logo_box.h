#pragma once

// The picture of the menu's slot area: the nine game logos, the picker frame
// around the current game and, when the scheme shows them, a label under
// each logo. It is composed off screen, so the menu's widget only shows it
// and the tests read it back pixel by pixel.

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

namespace vexley {

class LogoBox {
  public:
    LogoBox();

    // The logos, the picker and the labels of a scheme; repaint() shows them.
    void setLook(const QImage& logos, const QImage& picker, bool labelsShown, QColor labelColour);

    // Everything afresh around the current game.
    void repaint(int current);

    // The picker from slot `from` to slot `to`: the old frame is erased and
    // its logo put back, then the new frame and logo are drawn (and the labels
    // written again, as a frame may cover one). Answers the area that changed.
    QRect movePicker(int from, int to);

    // The two steps of the choosing animation of slot `id`: the slot, grown
    // by a pixel, pressed one pixel right and down; then released back as it
    // was. Answer the area that changed.
    QRect pressSlot(int id);
    QRect releaseSlot();

    const QImage& image() const { return image_; }

  private:
    void drawFrame(int id);
    void drawLogo(int id);
    void writeLabels();

    QImage image_;
    QImage logos_;
    QImage picker_;
    bool labelsShown_ = false;
    QColor labelColour_{255, 255, 0};
    QFont labelFont_;
    // What the pressed slot covered, to put it back.
    QImage pressedArea_;
    QRect pressedRect_;
};

// The picture of credit value 0, 1, 2 from the credit-value picture: its
// 89 x 55 cell, black where a scheme's picture is too small to hold it.
QImage creditValuePicture(const QImage& values, int creditValue);

} // namespace vexley
