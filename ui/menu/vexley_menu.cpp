/*
 * Builds the menu window out of child controls and stands between them and the MenuController.
 * Mouse and key input, popup choices, timer ticks and banner scrolling go to controller_, which
 * acts on the window through the MenuView methods. Those methods dereference the controls, so the
 * constructor makes them all before it calls open(). A popup is built from the controller's entry
 * list, and its actions carry command and value as properties that runAction reads back. Two event
 * filters work side by side: one sits on the credit meter alone, the other on the whole
 * application and can be taken out.
 */
#include "ui/menu/vexley_menu.h"

#include "resources/builtin_fonts.h"
#include "session/corvish_session.h"
#include "ui/menu/banner.h"
#include "ui/menu/menu_geometry.h"
#include "ui/menu/menu_look.h"
#include "ui/menu/menu_panel.h"
#include "ui/menu/url_label.h"
#include "ui/toolkit/dialog_look.h"
#include "ui/toolkit/fit_text.h"
#include "ui/toolkit/paint_box_widget.h"

#include <QActionGroup>
#include <QApplication>
#include <QContextMenuEvent>
#include <QKeyEvent>
#include <QLabel>
#include <QMenu>
#include <QMessageBox>
#include <QPainter>
#include <QPushButton>
#include <QScreen>
#include <QToolTip>
#include <qdrawutil.h>

#include <map>

namespace vexley {

namespace {

const QColor kNavy(0, 0, 128);
const QColor kYellow(255, 255, 0);
const QColor kMaroon(128, 0, 0);

// Where the parts of the window lie (left, top, width, height).
constexpr QRect kSlotArea{14, 8, 780, 403};
// Relative to the slot area, as is the credit value below: in the window this one starts at 14 +
// 283 = 297, 8 + 281 = 289.
constexpr QRect kSuiteName{283, 281, 204, 41};
constexpr QRect kCreditValue{344, 330, 89, 55};
constexpr QRect kInfoLine{91, 417, 618, 25};
constexpr QRect kBanner{91, 417, 618, 28};
constexpr QRect kBottomPanel{3, 444, 793, 150};
// Relative to the bottom panel, as is the exit panel: in the window it starts at 3 + 211 = 214,
// 444 + 65 = 509.
constexpr QRect kCreditPanel{211, 65, 371, 48};
// Relative to the credit panel. The meter ends at 1 + 165 = 166, just where the credits picture
// begins, so a change of one width has to move the other.
constexpr QRect kCreditMeter{1, 3, 165, 42};
constexpr QRect kCreditsPicture{166, 4, 201, 40};
constexpr QRect kExitPanel{5, 105, 43, 43};
// Relative to the exit panel, like the Exit button. Help takes rows 3 to 19 and Exit rows 22 to 38
// of the panel's 43.
constexpr QRect kHelpButton{3, 3, 36, 17};
constexpr QRect kExitButton{3, 22, 36, 17};

QFont lineFont() {
    return gameFont(GameFace::ArialRounded, 21, true);
}

QString flatButtonStyle(QColor colour) {
    return QStringLiteral("QPushButton { color: %1; border: none; padding: 0; }"
                          "QPushButton:pressed { padding: 1px 0 0 1px; }")
        .arg(colour.name());
}

QPushButton* makeFlatButton(const QString& caption, QColor colour, const QRect& place,
                            QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(place);
    button->setFlat(true);
    // Without focus the button cannot take the keyboard from the window when it is clicked, so
    // keys still reach keyPressEvent.
    button->setFocusPolicy(Qt::NoFocus);
    button->setCursor(Qt::PointingHandCursor);
    button->setFont(gameFont(GameFace::Arial, 13, true));
    button->setStyleSheet(flatButtonStyle(colour));
    return button;
}

void setTextColour(QWidget* widget, QColor colour) {
    QPalette palette = widget->palette();
    // QLabel draws its text in the WindowText role. The other roles keep their colours.
    palette.setColor(QPalette::WindowText, colour);
    widget->setPalette(palette);
}

// The item an action of the popup stands for.
struct ActionItem {
    MenuCommand command;
    int value;
};

// Turns one level of the controller's entries into actions and calls itself for each submenu. All
// levels fill the same `items` map, so the caller finds the actions of nested menus there too.
void addEntries(QMenu& menu, const std::vector<MenuEntry>& entries,
                std::map<const QAction*, ActionItem>& items) {
    QActionGroup* group = nullptr;
    for (const MenuEntry& entry : entries) {
        if (entry.command == MenuCommand::Separator) {
            menu.addSeparator();
            continue;
        }
        // Only the caption and the nested list of a submenu entry are used. Its title gets no
        // item, since it only opens the next level.
        if (entry.command == MenuCommand::Submenu) {
            QMenu* sub = menu.addMenu(entry.caption);
            addEntries(*sub, entry.submenu, items);
            continue;
        }
        QAction* action = menu.addAction(entry.caption);
        if (entry.shortcut != 0) {
            action->setShortcut(QKeySequence(entry.shortcut));
            // Shown in the menu only: the window handles the key itself.
            action->setShortcutContext(Qt::WidgetShortcut);
        }
        action->setEnabled(entry.enabled);
        action->setCheckable(entry.checkable);
        action->setChecked(entry.checked);
        if (entry.radio) {
            // Made at the first radio entry and shared by the later ones of this level, even
            // across separators. The variable is local to the call, so a submenu gets a group of
            // its own. The optional policy allows a group in which nothing is checked.
            if (group == nullptr) {
                group = new QActionGroup(&menu);
                group->setExclusionPolicy(QActionGroup::ExclusionPolicy::ExclusiveOptional);
            }
            group->addAction(action);
        }
        items[action] = ActionItem{entry.command, entry.value};
    }
}

} // namespace

// The menu's application hooks: Left and Right (and keypad 4 and 6) go to
// the menu from wherever they are pressed in its window, so no control moves
// the focus with them; and the credit meter's hint is brought up to date as
// it is about to show.
class TVexleyMenu::Hooks : public QObject {
  public:
    explicit Hooks(TVexleyMenu& menu) : menu_(menu) {}

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        auto* widget = qobject_cast<QWidget*>(watched);
        // The filter sits on the application and sees the events of every object. A popup or
        // dialog is a window of its own, so its arrow keys pass through here untouched, even when
        // the menu is its parent.
        if (widget == nullptr || widget->window() != &menu_) {
            return false;
        }
        if (event->type() == QEvent::KeyPress) {
            const auto* key = static_cast<QKeyEvent*>(event);
            // With Num Lock on, keypad 4 and 6 arrive as digits with the keypad modifier. The
            // digits of the main key row lack it and are let through.
            const bool keypad = key->modifiers().testFlag(Qt::KeypadModifier);
            int arrow = 0;
            if (key->key() == Qt::Key_Left || (keypad && key->key() == Qt::Key_4)) {
                arrow = Qt::Key_Left;
            } else if (key->key() == Qt::Key_Right || (keypad && key->key() == Qt::Key_6)) {
                arrow = Qt::Key_Right;
            }
            if (arrow != 0) {
                // The held modifiers are dropped, so Shift+Left counts as plain Left. Returning
                // true ends the event here, and neither the focused control nor keyPressEvent sees
                // the key.
                menu_.controller_.keyDown(arrow, Qt::NoModifier);
                return true;
            }
        } else if (event->type() == QEvent::ToolTip && watched == menu_.creditMeter_) {
            // The filter runs before the meter handles the event, and it returns false below, so
            // the tooltip that now opens already has the new text.
            menu_.creditMeter_->setToolTip(menu_.controller_.cashValueHint());
        }
        return false;
    }

  private:
    TVexleyMenu& menu_;
};

TVexleyMenu::TVexleyMenu(TCorvishSession& session, GameLauncher& launcher, MenuWindowHooks hooks,
                         QWidget* parent)
    : QWidget(parent, Qt::Window | Qt::FramelessWindowHint), windowHooks_(std::move(hooks)),
      hooks_(std::make_unique<Hooks>(*this)), controller_(session, *this, launcher) {
    // Up to here the control pointers are still null. controller_ has been given this window as
    // its view, but must not use it before open().
    setWindowTitle(QStringLiteral("Vexley"));
    setFixedSize(menu::kWindowSize);
    setAutoFillBackground(true);
    QPalette palette = this->palette();
    palette.setColor(QPalette::Window, Qt::black);
    setPalette(palette);
    setFocusPolicy(Qt::StrongFocus);

    buildSlotArea();

    infoLine_ = new QLabel(QStringLiteral("Touch a Screen Button and Select a Game"), this);
    infoLine_->setGeometry(kInfoLine);
    infoLine_->setAlignment(Qt::AlignCenter);
    infoLine_->setFont(lineFont());
    infoLine_->setAttribute(Qt::WA_TranslucentBackground);
    setTextColour(infoLine_, kYellow);

    banner_ = new TBanner(this);
    banner_->setGeometry(kBanner);
    banner_->setFont(lineFont());
    banner_->setInterval(menu::kBannerInterval);
    banner_->setStep(menu::kBannerStep);
    banner_->hide();
    // A newer child lies above its older siblings, so the banner has to be put behind the info
    // line by hand.
    banner_->stackUnder(infoLine_);
    connect(banner_, &TBanner::scrolled, this,
            [this](int offset) { controller_.bannerScrolled(offset); });

    buildBottomPanel();

    // Only the interval is set here; the timer starts when setTimerEnabled(true) is called.
    timer_.setInterval(menu::kTimerInterval);
    connect(&timer_, &QTimer::timeout, this, [this] { controller_.timerTick(); });

    // The available geometry leaves out task bars and docks. With 1920 x 1040 available, an 800 x
    // 600 window lands at 560, 220. Without a screen the position is left to the system.
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        QRect place(QPoint(0, 0), menu::kWindowSize);
        place.moveCenter(screen->availableGeometry().center());
        move(place.topLeft());
    }

    // Must stay last: the view calls this can bring, such as creditBox, use the controls made
    // above.
    controller_.open();
}

TVexleyMenu::~TVexleyMenu() {
    // The filter has to go while the window is whole. Members are destroyed in reverse order,
    // controller_ first, and a key event reaching Hooks after that would use a dead controller.
    setHooksInstalled(false);
}

void TVexleyMenu::buildSlotArea() {
    slotArea_ = new MenuPanel(Qt::black, this);
    slotArea_->setGeometry(kSlotArea);

    logoBox_ = new MenuPanel(Qt::black, slotArea_);
    logoBox_->setGeometry(QRect(QPoint(0, 0), menu::kLogoBoxSize));
    // Without tracking, Qt reports moves only while a button is held, and the cursor could not
    // follow the picture under a hovering mouse.
    logoBox_->setMouseTracking(true);
    logoBox_->onMousePress = [this](QMouseEvent* event) {
        // Every button is passed on, with a flag for the left one; the position is relative to the
        // logo box. The controller decides what the press means.
        controller_.logoBoxMouseDown(event->position().toPoint(),
                                     event->button() == Qt::LeftButton);
    };
    logoBox_->onMouseMove = [this](QMouseEvent* event) {
        // While the controller is busy the cursor keeps the shape it had.
        if (!controller_.busy()) {
            logoBox_->setCursor(controller_.handCursorAt(event->position().toPoint())
                                    ? Qt::PointingHandCursor
                                    : Qt::ArrowCursor);
        }
    };

    suiteName_ = new MenuPanel(Qt::black, slotArea_);
    suiteName_->setGeometry(kSuiteName);
    // Made after the suite-name picture and laid over the same rectangle, so it lies on top and
    // gets the mouse first.
    suiteWebArea_ = new TURLLabel(slotArea_);
    suiteWebArea_->setGeometry(kSuiteName);
    suiteWebArea_->setAddress(builtInWebAddress());
    suiteWebArea_->setHint(kBuiltInWebHint);

    creditValue_ = new MenuPanel(Qt::black, slotArea_);
    creditValue_->setGeometry(kCreditValue);
    creditValue_->setCursor(Qt::PointingHandCursor);
    creditValue_->setToolTip(QStringLiteral("Click to change Credit Value"));
    creditValue_->onMousePress = [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton && !controller_.busy()) {
            popUp(makeCreditValueMenu(), event->globalPosition().toPoint());
        }
    };
}

void TVexleyMenu::buildBottomPanel() {
    bottomPanel_ = new MenuPanel(kNavy, this);
    bottomPanel_->setGeometry(kBottomPanel);

    // Made before the credit and exit panels, so it lies beneath them: where a scheme's web area
    // overlaps them, they still get the clicks. It has no address yet and stays inactive until
    // applyLook supplies one.
    webArea_ = new TURLLabel(bottomPanel_);
    webArea_->setGeometry(kBuiltInWebArea);

    creditPanel_ = new MenuPanel(Qt::black, bottomPanel_);
    creditPanel_->setGeometry(kCreditPanel);
    creditPanel_->setCursor(Qt::PointingHandCursor);

    creditMeter_ = new PaintBoxWidget(Qt::black, creditPanel_);
    creditMeter_->setGeometry(kCreditMeter);
    creditMeter_->setCursor(Qt::PointingHandCursor);
    // The meter's left clicks are caught in this window's eventFilter. That filter is independent
    // of the application hooks and keeps working while they are taken out.
    creditMeter_->installEventFilter(this);

    creditsPicture_ = new MenuPanel(Qt::black, creditPanel_);
    creditsPicture_->setGeometry(kCreditsPicture);
    creditsPicture_->setCursor(Qt::PointingHandCursor);
    creditsPicture_->setToolTip(QStringLiteral("Click to add credits"));
    creditsPicture_->onMousePress = [this](QMouseEvent* event) {
        if (event->button() == Qt::LeftButton) {
            controller_.insertCredits();
        }
    };

    exitPanel_ = new MenuPanel(kMaroon, bottomPanel_);
    exitPanel_->setGeometry(kExitPanel);
    exitPanel_->setBevel(PanelBevel::Lowered);
    helpButton_ = makeFlatButton(QStringLiteral("Help"), kYellow, kHelpButton, exitPanel_);
    helpButton_->setToolTip(QStringLiteral("Help for the program"));
    // This colour holds until applyLook sets the scheme's own.
    exitButton_ = makeFlatButton(QStringLiteral("Exit"), readableOn(Qt::red, kMaroon), kExitButton,
                                 exitPanel_);
    connect(helpButton_, &QPushButton::clicked, this,
            [this] { controller_.runCommand(MenuCommand::Help); });
    connect(exitButton_, &QPushButton::clicked, this,
            [this] { controller_.runCommand(MenuCommand::Exit); });
}

QWidget* TVexleyMenu::logoBoxWidget() const {
    return logoBox_;
}

QWidget* TVexleyMenu::creditValueWidget() const {
    return creditValue_;
}

QWidget* TVexleyMenu::creditMeterWidget() const {
    return creditMeter_;
}

QWidget* TVexleyMenu::creditsPictureWidget() const {
    return creditsPicture_;
}

// --- Painting and input ---------------------------------------------------------

void TVexleyMenu::paintEvent(QPaintEvent*) {
    QPainter painter(this);
    painter.fillRect(rect(), Qt::black);
    // A raised edge around the window and a sunken one two pixels inside it.
    QPalette palette;
    // These fixed shades keep the two bevels the same whatever palette the desktop uses.
    palette.setColor(QPalette::Light, Qt::white);
    palette.setColor(QPalette::Midlight, QColor(192, 192, 192));
    palette.setColor(QPalette::Dark, QColor(128, 128, 128));
    palette.setColor(QPalette::Shadow, QColor(64, 64, 64));
    qDrawWinPanel(&painter, rect(), palette, false);
    qDrawWinPanel(&painter, rect().adjusted(2, 2, -2, -2), palette, true);
}

// The controller is asked first, and only a key it declines goes on to QWidget. While the hooks
// are installed, Left and Right do not get this far; without them they arrive here with their real
// modifiers.
void TVexleyMenu::keyPressEvent(QKeyEvent* event) {
    if (!controller_.keyDown(event->key(), event->modifiers())) {
        QWidget::keyPressEvent(event);
    }
}

void TVexleyMenu::contextMenuEvent(QContextMenuEvent* event) {
    if (!controller_.busy()) {
        popUp(makePopupMenu(), event->globalPos());
    }
}

// The event type is tested before the cast, because only a mouse event may be read as one.
// Returning true keeps the press from the meter itself.
bool TVexleyMenu::eventFilter(QObject* watched, QEvent* event) {
    if (watched == creditMeter_ && event->type() == QEvent::MouseButtonPress &&
        static_cast<QMouseEvent*>(event)->button() == Qt::LeftButton) {
        controller_.insertCredits();
        return true;
    }
    return QWidget::eventFilter(watched, event);
}

namespace {
const char* const kCommandProperty = "vexleyCommand";
const char* const kValueProperty = "vexleyValue";

// Builds the menu, then copies each item from the map onto its action as two properties. The map
// ends with this function, while the properties live as long as the actions, so runAction needs
// nothing but the action.
std::unique_ptr<QMenu> menuOf(const std::vector<MenuEntry>& entries, QWidget* parent) {
    auto menu = std::make_unique<QMenu>(parent);
    applyGameMenuLook(*menu);
    std::map<const QAction*, ActionItem> items;
    addEntries(*menu, entries, items);
    for (const auto& [action, item] : items) {
        auto* writable = const_cast<QAction*>(action);
        writable->setProperty(kCommandProperty, static_cast<int>(item.command));
        writable->setProperty(kValueProperty, item.value);
    }
    return menu;
}
} // namespace

// Each call reads the controller's entries afresh, so checks and enabled states are those of this
// moment. The window is the menu's parent and would delete it too, so the caller has to drop the
// pointer before the window goes.
std::unique_ptr<QMenu> TVexleyMenu::makePopupMenu() {
    return menuOf(controller_.popupEntries(), this);
}

std::unique_ptr<QMenu> TVexleyMenu::makeCreditValueMenu() {
    return menuOf(controller_.creditValueEntries(), this);
}

void TVexleyMenu::runAction(const QAction* action) {
    // exec returns null when the popup is dismissed without a choice. An action without the
    // property did not come from menuOf's items, and is ignored as well.
    if (action == nullptr || !action->property(kCommandProperty).isValid()) {
        return;
    }
    controller_.runCommand(static_cast<MenuCommand>(action->property(kCommandProperty).toInt()),
                           action->property(kValueProperty).toInt());
}

void TVexleyMenu::popUp(std::unique_ptr<QMenu> menu, QPoint globalPosition) {
    // The chosen item runs once the popup has closed.
    const QAction* chosen = menu->exec(globalPosition);
    // The action belongs to the menu, which this function owns until it returns, so `chosen` stays
    // valid here.
    runAction(chosen);
}

// --- MenuView -----------------------------------------------------------------

PaintBox& TVexleyMenu::creditBox() {
    return creditMeter_->box();
}

void TVexleyMenu::logoBoxChanged(const QRect& area) {
    // The picture is shared until the controller paints on it again.
    logoBox_->setPicture(controller_.logoBox().image(), false);
    // The image is handed over again on each change, because once the controller paints on a
    // shared QImage the two part, and the panel would keep the old pixels.
    logoBox_->update(area);
}

void TVexleyMenu::showCreditValue(const QImage& picture) {
    creditValue_->setPicture(picture, false);
}

void TVexleyMenu::applyLook(const MenuLook& look) {
    bottomPanel_->setPicture(look.infoArea, true);
    creditsPicture_->setPicture(look.credits, false);
    // The picture's own size, but no larger than the slot area; the top left corner stays where it
    // was.
    suiteName_->resize(look.suiteName.size().boundedTo(kSlotArea.size()));
    suiteName_->setPicture(look.suiteName, false);
    exitPanel_->setColour(look.exitPanelColour);
    // The scheme's caption colour, lightened where it would not read on the
    // panel (the red caption on the maroon panel).
    exitButton_->setStyleSheet(
        flatButtonStyle(readableOn(look.exitFontColour, look.exitPanelColour)));
    creditPanel_->setBevel(look.creditBorder ? PanelBevel::RaisedAndLowered : PanelBevel::None);
    // With the area disabled, the previous rectangle, address and hint stay stored but have no
    // effect. With it enabled, an address that the label rejects still leaves it inactive.
    if (look.webAreaEnabled) {
        webArea_->setGeometry(look.webAreaRect);
        webArea_->setAddress(look.webAddress);
        webArea_->setHint(look.webHint);
    }
    webArea_->setAreaEnabled(look.webAreaEnabled);
}

// The fitting starts from the full-size font each time, so a short text after a long one gets its
// normal size back.
void TVexleyMenu::setInfoLine(const QString& text, QColor colour) {
    // The whole message on the line: a long one in a smaller size of the face.
    infoLine_->setFont(fontFitting(lineFont(), text, QSize(kInfoLine.width(), 0)));
    infoLine_->setText(text);
    setTextColour(infoLine_, colour);
}

void TVexleyMenu::setInfoLineVisible(bool visible) {
    infoLine_->setVisible(visible);
}

int TVexleyMenu::bannerTextWidth(const QString& text) const {
    return banner_->textWidth(text);
}

void TVexleyMenu::setBannerText(const QString& text) {
    banner_->setText(text);
}

void TVexleyMenu::startBanner() {
    banner_->start();
    banner_->show();
    // Only the stacking changes: whether the info line is visible is left to setInfoLineVisible.
    // stopBanner undoes this order.
    infoLine_->stackUnder(banner_);
}

void TVexleyMenu::stopBanner() {
    banner_->stop();
    banner_->hide();
    banner_->stackUnder(infoLine_);
}

void TVexleyMenu::setCreditHint(const QString& hint) {
    creditMeter_->setToolTip(hint);
}

void TVexleyMenu::setTimerEnabled(bool enabled) {
    if (enabled) {
        // Starting a timer that already runs begins its interval anew, so a repeated call delays
        // the next tick.
        timer_.start();
    } else {
        timer_.stop();
    }
}

void TVexleyMenu::setHooksInstalled(bool installed) {
    // The flag keeps installing and removing in pairs and makes repeated calls harmless. qApp is
    // null once the application object is gone, which the destructor may meet.
    if (installed == hooksInstalled_ || qApp == nullptr) {
        return;
    }
    if (installed) {
        qApp->installEventFilter(hooks_.get());
    } else {
        qApp->removeEventFilter(hooks_.get());
    }
    hooksInstalled_ = installed;
}

void TVexleyMenu::showWindow(bool shown) {
    if (shown) {
        show();
        raise();
        activateWindow();
    } else {
        hide();
    }
}

void TVexleyMenu::closeWindow() {
    close();
}

void TVexleyMenu::minimizeApplication() {
    showMinimized();
}

void TVexleyMenu::showMenuHelp() {
    if (windowHooks_.menuHelp) {
        windowHooks_.menuHelp();
    }
}

void TVexleyMenu::showError(const QString& message) {
    if (windowHooks_.showError) {
        windowHooks_.showError(message);
        return;
    }
    // A window that is not visible, as during open() in the constructor, is not used as parent,
    // and the box then stands alone. The call returns only when the box is closed.
    QMessageBox::critical(isVisible() ? this : nullptr, QStringLiteral("Vexley"), message);
}

} // namespace vexley
