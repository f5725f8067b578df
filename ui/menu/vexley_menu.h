#pragma once

// The menu screen's window: a borderless 800 x 600 window, centred, titled
// "Vexley", with the nine game slots, the credit meter and credit value, the
// info line and the banner, the bottom panel with its web area, the Help and
// Exit buttons and the right-button menu. It draws what the menu controller
// tells it and hands every input to it.
//
// The application makes the session and a game launcher first, wires the
// session's dialogs (insert credits, about, statistics), makes this window
// with the menu help, and shows it; closing it ends the program.

#include "ui/menu/menu_controller.h"
#include "ui/menu/menu_view.h"

#include <QTimer>
#include <QWidget>

#include <functional>
#include <memory>

class QLabel;
class QMenu;
class QPushButton;

namespace vexley {

class GameLauncher;
class MenuPanel;
class PaintBoxWidget;
class TBanner;
class TCorvishSession;
class TURLLabel;

// What the application lends the menu window.
struct MenuWindowHooks {
    // Shows the menu help modally (F1, the Help item and the Help button);
    // empty: nothing opens.
    std::function<void()> menuHelp;
    // Shows a failure (a scheme picture, a game screen that failed); empty:
    // the standard error box.
    std::function<void(const QString&)> showError;
};

class TVexleyMenu : public QWidget, private MenuView {
  public:
    // The session and the launcher must outlive the window.
    TVexleyMenu(TCorvishSession& session, GameLauncher& launcher, MenuWindowHooks hooks = {},
                QWidget* parent = nullptr);
    ~TVexleyMenu() override;

    MenuController& controller() { return controller_; }

    // The right-button menu and the credit-value popup as they would pop up
    // now; a chosen action's item goes to runAction.
    std::unique_ptr<QMenu> makePopupMenu();
    std::unique_ptr<QMenu> makeCreditValueMenu();
    void runAction(const QAction* action);

    // The controls, for the tests and the screenshots.
    QWidget* logoBoxWidget() const;
    QWidget* creditValueWidget() const;
    QWidget* creditMeterWidget() const;
    QWidget* creditsPictureWidget() const;
    QLabel* infoLine() const { return infoLine_; }
    TBanner* banner() const { return banner_; }
    TURLLabel* webArea() const { return webArea_; }
    TURLLabel* suiteWebArea() const { return suiteWebArea_; }
    QPushButton* helpButton() const { return helpButton_; }
    QPushButton* exitButton() const { return exitButton_; }
    MenuPanel* creditPanel() const { return creditPanel_; }
    MenuPanel* exitPanel() const { return exitPanel_; }
    bool timerRunning() const { return timer_.isActive(); }
    bool hooksInstalled() const { return hooksInstalled_; }

  protected:
    void paintEvent(QPaintEvent* event) override;
    void keyPressEvent(QKeyEvent* event) override;
    void contextMenuEvent(QContextMenuEvent* event) override;
    bool eventFilter(QObject* watched, QEvent* event) override;

  private:
    class Hooks;

    void buildSlotArea();
    void buildBottomPanel();
    void popUp(std::unique_ptr<QMenu> menu, QPoint globalPosition);

    // MenuView
    PaintBox& creditBox() override;
    void logoBoxChanged(const QRect& area) override;
    void showCreditValue(const QImage& picture) override;
    void applyLook(const MenuLook& look) override;
    void setInfoLine(const QString& text, QColor colour) override;
    void setInfoLineVisible(bool visible) override;
    int bannerTextWidth(const QString& text) const override;
    void setBannerText(const QString& text) override;
    void startBanner() override;
    void stopBanner() override;
    void setCreditHint(const QString& hint) override;
    void setTimerEnabled(bool enabled) override;
    void setHooksInstalled(bool installed) override;
    void showWindow(bool shown) override;
    void closeWindow() override;
    void minimizeApplication() override;
    void showMenuHelp() override;
    void showError(const QString& message) override;

    MenuWindowHooks windowHooks_;
    MenuPanel* slotArea_ = nullptr;
    MenuPanel* logoBox_ = nullptr;
    MenuPanel* suiteName_ = nullptr;
    TURLLabel* suiteWebArea_ = nullptr;
    MenuPanel* creditValue_ = nullptr;
    QLabel* infoLine_ = nullptr;
    TBanner* banner_ = nullptr;
    MenuPanel* bottomPanel_ = nullptr;
    TURLLabel* webArea_ = nullptr;
    MenuPanel* creditPanel_ = nullptr;
    PaintBoxWidget* creditMeter_ = nullptr;
    MenuPanel* creditsPicture_ = nullptr;
    MenuPanel* exitPanel_ = nullptr;
    QPushButton* helpButton_ = nullptr;
    QPushButton* exitButton_ = nullptr;
    QTimer timer_;
    std::unique_ptr<Hooks> hooks_;
    bool hooksInstalled_ = false;
    // Declared last: it is opened once every control exists.
    MenuController controller_;
};

} // namespace vexley
