#pragma once

// The picture of the menu's slot area: one page of game logos, the picker
// frame around the current game, when the scheme shows them a label under
// each logo, and the plates that turn to the page before or after. The page
// shown is always the current game's. It is composed off screen, so the
// menu's widget only shows it and the tests read it back pixel by pixel.
//
// The first page's games take their logos from the scheme's logo picture;
// the games after them have no cell there and show a logo drawn from their
// definition (drawn_art.h).

#include <QColor>
#include <QFont>
#include <QImage>
#include <QRect>

#include <vector>

namespace vexley {

class LogoBox {
  public:
    LogoBox();

    // The logos, the picker and the labels of a scheme; repaint() shows them.
    void setLook(const QImage& logos, const QImage& picker, bool labelsShown, QColor labelColour);

    // Everything afresh around the current game, on its page.
    void repaint(int current);

    // The picker from game `from` to game `to`: the old frame is erased and
    // its logo put back, then the new frame and logo are drawn (and the labels
    // written again, as a frame may cover one). A game on another page shows
    // its page afresh. Answers the area that changed.
    QRect movePicker(int from, int to);

    // The two steps of the choosing animation of slot `id`: the slot, grown
    // by a pixel, pressed one pixel right and down; then released back as it
    // was. Answer the area that changed.
    QRect pressSlot(int id);
    QRect releaseSlot();

    const QImage& image() const { return image_; }
    // The page shown (0 first), and how many pages the games fill.
    int page() const { return page_; }
    int pageCount() const;

  private:
    void drawFrame(int id);
    void drawLogo(int id);
    void writeLabels();
    void drawPageTurns();
    // The games of the page shown: first and one past the last.
    int firstOnPage() const;
    int endOfPage() const;

    QImage image_;
    QImage logos_;
    QImage picker_;
    // The drawn logos of the games off the logo picture, by id, made when
    // first shown.
    std::vector<QImage> drawnLogos_;
    int page_ = 0;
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
