#pragma once

// What the menu controller tells the menu window. The window draws what it
// is told and hands its input to the controller; every call may come in the
// middle of a command that waits (the choosing animation), so the window
// paints at once and never calls back into the controller from these calls.

#include <QColor>
#include <QImage>
#include <QRect>
#include <QString>

namespace vexley {

class PaintBox;
struct MenuLook;

class MenuView {
  public:
    virtual ~MenuView() = default;

    // The box the session paints the credit meter into.
    virtual PaintBox& creditBox() = 0;

    // The controller's logo box picture changed in `area`.
    virtual void logoBoxChanged(const QRect& area) = 0;
    // The credit-value picture (89 x 55) to show.
    virtual void showCreditValue(const QImage& picture) = 0;
    // A scheme's pictures, colours and web area for the bottom panel, the
    // credit panel, the exit panel and the suite-name picture.
    virtual void applyLook(const MenuLook& look) = 0;

    // The info line.
    virtual void setInfoLine(const QString& text, QColor colour) = 0;
    virtual void setInfoLineVisible(bool visible) = 0;

    // The banner: the width of a text in its font; a new text (which stops
    // it); start (scroll offset 0, shown in front of the info line) and stop
    // (hidden and put behind).
    virtual int bannerTextWidth(const QString& text) const = 0;
    virtual void setBannerText(const QString& text) = 0;
    virtual void startBanner() = 0;
    virtual void stopBanner() = 0;

    // The credit meter's hint: the bank's cash value.
    virtual void setCreditHint(const QString& hint) = 0;

    // The 500 ms timer that drives MenuController::timerTick.
    virtual void setTimerEnabled(bool enabled) = 0;
    // The menu's application hooks: the arrow keys go to the menu and never
    // move the focus, and the credit meter's hint is brought up to date as
    // it shows. Given back while another window is in front.
    virtual void setHooksInstalled(bool installed) = 0;

    // The window itself.
    virtual void showWindow(bool shown) = 0;
    virtual void closeWindow() = 0;
    virtual void minimizeApplication() = 0;

    // The menu help, shown modally.
    virtual void showMenuHelp() = 0;

    // A failure the menu cannot hand to a caller (a scheme picture that
    // cannot be read, a game screen that failed).
    virtual void showError(const QString& message) = 0;
};

} // namespace vexley
