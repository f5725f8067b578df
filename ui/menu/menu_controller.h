#pragma once

// The menu screen: the game slots, their pages and the picker, the credit value, the
// info line's blink and the banner's start and end, the right-button menu and
// its keys, scheme switches, and the protocol by which a game screen is
// launched and the menu comes back. It tells the window what to show through
// MenuView and waits through the session's pause service, so the tests drive
// the whole menu without a display.

#include "ui/menu/logo_box.h"
#include "ui/menu/menu_look.h"
#include "ui/menu/menu_popup.h"

#include <QColor>
#include <QPoint>
#include <QString>
#include <QStringList>
#include <Qt>

#include <vector>

namespace vexley {

class GameLauncher;
class MenuView;
class TCorvishSession;
class TrainerLink;

class MenuController {
  public:
    // The session, view and launcher must outlive the controller.
    MenuController(TCorvishSession& session, MenuView& view, GameLauncher& launcher);
    MenuController(const MenuController&) = delete;
    MenuController& operator=(const MenuController&) = delete;

    // Brings the menu up: binds the credit meter, lists the Scheme submenu,
    // applies the current scheme (the built-in look, with a message, when one
    // of its pictures cannot be read), installs the hooks and starts the
    // timer.
    void open();

    // --- Input ------------------------------------------------------------
    // A key of the window (keys reach it before its controls). Answers
    // whether the key was the menu's. Every key is ignored while busy.
    bool keyDown(int key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void logoBoxMouseDown(QPoint point, bool leftButton);
    // Whether the pointer shows a hand over this point of the logo box.
    bool handCursorAt(QPoint point) const;
    // F2, or a click on the credit meter or the CREDITS picture.
    void insertCredits();
    // The menu as it pops up now, and the credit-value popup; a chosen item
    // of either.
    std::vector<MenuEntry> popupEntries() const;
    std::vector<MenuEntry> creditValueEntries() const;
    void runCommand(MenuCommand command, int value = 0);

    // The trainer that opens the session report; without one the item is
    // disabled. Must outlive the controller.
    void setTrainer(TrainerLink* trainer) { trainer_ = trainer; }

    // --- Time ---------------------------------------------------------------
    void timerTick();
    void bannerScrolled(int offset);

    // --- Commands -----------------------------------------------------------
    void launchGame(int id);
    // The game before or after the current one, in id order across the
    // pages, wrapping round at either end.
    void selectPrevious();
    void selectNext();
    // The page before (step -1) or after (+1), wrapping round; the game in
    // the same slot there becomes the current one, or that page's last game
    // when the slot is empty.
    void turnPage(int step);
    void changeCreditValue(int creditValue);
    void switchScheme(int index);
    void showMenuHelp();

    // The credit meter's hint: the bank's cash value, "$37.50".
    QString cashValueHint() const;

    // --- What the menu holds --------------------------------------------------
    bool busy() const { return busy_; }
    int blinkCounter() const { return blink_; }
    int tickCounter() const { return ticks_; }
    bool bannerRunning() const { return bannerRunning_; }
    int bannerEnd() const { return bannerEnd_; }
    const QString& infoText() const { return infoText_; }
    QColor infoColour() const { return infoColour_; }
    const LogoBox& logoBox() const { return logoBox_; }
    // The page of game slots shown (0 first).
    int page() const { return logoBox_.page(); }
    const MenuLook& look() const { return look_; }
    const QStringList& schemeCaptions() const { return schemeCaptions_; }

  private:
    class HooksAway;

    void applyLook(MenuLook look);
    void setBannerText(const QString& text);
    void stopBanner();
    void refreshInfoLine();
    void showInfo(const QString& text, QColor colour);
    void chooseSlot(int id);
    void moveSelection(int id);
    // -1 or 1 when a point of the logo box is on the plate that turns back
    // or forward (and it shows), else 0.
    int pageTurnAt(QPoint point) const;
    void comeBack();
    void showStatistics();
    void showAbout();
    void cashOut();
    void showSessionReport();

    TCorvishSession& session_;
    MenuView& view_;
    GameLauncher& launcher_;
    TrainerLink* trainer_ = nullptr;
    LogoBox logoBox_;
    MenuLook look_;
    QColor labelColour_{255, 255, 0};
    QStringList schemeCaptions_;

    bool busy_ = false;
    int blink_ = 0;
    int ticks_ = 0;
    bool bannerRunning_ = false;
    int bannerEnd_ = 0;
    QString infoText_;
    QColor infoColour_;
};

// The info line's texts.
QString noCreditsInfoText();
QString creditsInfoText();
// What the info line says when a game without a screen is chosen.
QString comingSoonText(const QString& gameName);

} // namespace vexley
