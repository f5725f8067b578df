#include "ui/toolkit/dialog_look.h"

#include "resources/builtin_fonts.h"
#include "ui/toolkit/dialog_placement.h"

#include <QDialog>
#include <QEvent>
#include <QFrame>
#include <QMenu>
#include <QPainter>
#include <QWidget>

#include <cmath>
#include <utility>

namespace vexley {

namespace {

QString css(const QColor& colour) {
    return colour.name(QColor::HexRgb);
}

// The edge over a window's rim: it lets the mouse through and keeps itself
// the size of the window and above its children.
class WindowEdge : public QWidget {
  public:
    WindowEdge(QWidget& window, const QColor& colour) : QWidget(&window), colour_(colour) {
        setAttribute(Qt::WA_TransparentForMouseEvents);
        setAttribute(Qt::WA_NoSystemBackground);
        setFocusPolicy(Qt::NoFocus);
        setGeometry(window.rect());
        window.installEventFilter(this);
    }

  protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == parent()) {
            if (event->type() == QEvent::Resize) {
                setGeometry(parentWidget()->rect());
            } else if (event->type() == QEvent::Show || event->type() == QEvent::ChildAdded) {
                raise();
            }
        }
        return false;
    }

    void paintEvent(QPaintEvent*) override {
        QPainter painter(this);
        painter.setPen(QPen(colour_, 1));
        painter.setBrush(Qt::NoBrush);
        painter.drawRect(rect().adjusted(0, 0, -1, -1));
        painter.setPen(QPen(colour_.darker(170), 1));
        painter.drawRect(rect().adjusted(1, 1, -2, -2));
    }

  private:
    QColor colour_;
};

double channelLight(int value) {
    const double c = value / 255.0;
    return c <= 0.04045 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
}

double luminance(const QColor& colour) {
    return 0.2126 * channelLight(colour.red()) + 0.7152 * channelLight(colour.green()) +
           0.0722 * channelLight(colour.blue());
}

QColor mixed(const QColor& from, const QColor& to, double share) {
    const auto mix = [share](int a, int b) {
        return static_cast<int>(std::lround(a + (b - a) * share));
    };
    return QColor(mix(from.red(), to.red()), mix(from.green(), to.green()),
                  mix(from.blue(), to.blue()));
}

} // namespace

QPalette gameDialogPalette() {
    using namespace dialog_colour;
    QPalette palette;
    palette.setColor(QPalette::Window, kNavy);
    palette.setColor(QPalette::WindowText, kText);
    palette.setColor(QPalette::Base, kDeepNavy);
    palette.setColor(QPalette::AlternateBase, kRowNavy);
    palette.setColor(QPalette::Text, kText);
    palette.setColor(QPalette::PlaceholderText, kMuted);
    palette.setColor(QPalette::Button, kButton);
    palette.setColor(QPalette::ButtonText, kGold);
    palette.setColor(QPalette::BrightText, Qt::white);
    palette.setColor(QPalette::Highlight, kGold);
    palette.setColor(QPalette::HighlightedText, kDeepNavy);
    palette.setColor(QPalette::Link, kGold);
    palette.setColor(QPalette::ToolTipBase, kDeepNavy);
    palette.setColor(QPalette::ToolTipText, kText);
    palette.setColor(QPalette::Light, QColor(96, 96, 200));
    palette.setColor(QPalette::Midlight, QColor(48, 48, 160));
    palette.setColor(QPalette::Mid, QColor(0, 0, 100));
    palette.setColor(QPalette::Dark, QColor(0, 0, 40));
    palette.setColor(QPalette::Shadow, Qt::black);
    for (const QPalette::ColorRole role :
         {QPalette::WindowText, QPalette::Text, QPalette::ButtonText}) {
        palette.setColor(QPalette::Disabled, role, kMuted);
    }
    return palette;
}

QString gameDialogStyleSheet() {
    using namespace dialog_colour;
    // Text colours are set here too: under a style sheet the widgets do not
    // take the dialog's palette. A widget that needs another colour sets it
    // in a style sheet of its own.
    QString sheet = QStringLiteral(
        "QDialog { background: @navy; }"
        "QLabel, QRadioButton, QCheckBox, QGroupBox { color: @text; }"
        // Buttons: gold on navy, lighter under the mouse, gold when pressed.
        // Button boxes show no stock icons: theirs are drawn for a light
        // ground and would be black marks on the navy.
        "QPushButton { color: @gold; background: @button; border: 2px solid @gold;"
        " border-radius: 4px; padding: 3px 10px; font-weight: bold; }"
        "QPushButton:hover { background: @hover; }"
        "QPushButton:pressed, QPushButton:checked { background: @gold; color: @deep; }"
        "QPushButton:disabled { color: @muted; border-color: @muted; }"
        "QDialogButtonBox { dialogbuttonbox-buttons-have-icons: 0; }"
        // A panel of controls inside a window with a picture of its own (the
        // insert-credits form); its buttons are fixed small and pad less.
        "QFrame[gamePanel=\"true\"] { background: @button; border: 2px solid @gold;"
        " border-radius: 6px; }"
        "QFrame[gamePanel=\"true\"] QPushButton { padding: 1px 2px; }"
        // Lists and tables.
        "QAbstractItemView { color: @text; background: @deep; alternate-background-color: @row;"
        " border: 1px solid @gold; gridline-color: @grid; }"
        "QHeaderView::section { background: @button; color: @gold; font-weight: bold;"
        " border: none; border-right: 1px solid @grid; border-bottom: 1px solid @gold;"
        " padding: 2px 4px; }"
        "QTableCornerButton::section { background: @button; border: none; }"
        "QGraphicsView { background: @deep; border: none; }"
        "QRadioButton::indicator { width: 10px; height: 10px; border: 2px solid @gold;"
        " border-radius: 7px; background: @deep; }"
        "QRadioButton::indicator:checked { background: @gold; }"
        // Tabs: like the buttons, the chosen one gold.
        "QTabBar::tab { color: @gold; background: @button; border: 1px solid @gold;"
        " border-bottom: none; border-top-left-radius: 4px; border-top-right-radius: 4px;"
        " padding: 3px 10px; margin-right: 2px; font-weight: bold; }"
        "QTabBar::tab:hover { background: @hover; }"
        "QTabBar::tab:selected { background: @gold; color: @deep; }"
        "QTabBar::tab:disabled { color: @muted; border-color: @muted; }"
        // Scroll bars: a gold handle in a deep navy groove, without arrow
        // buttons.
        "QScrollBar:vertical { background: @deep; width: 14px; margin: 0; border: none; }"
        "QScrollBar:horizontal { background: @deep; height: 14px; margin: 0; border: none; }"
        "QScrollBar::handle { background: @gold; border-radius: 4px; margin: 2px; }"
        "QScrollBar::handle:vertical { min-height: 24px; }"
        "QScrollBar::handle:horizontal { min-width: 24px; }"
        "QScrollBar::handle:hover, QScrollBar::handle:pressed { background: @lightGold; }"
        "QScrollBar::add-line, QScrollBar::sub-line { width: 0; height: 0; border: none;"
        " background: none; }"
        "QScrollBar::add-page, QScrollBar::sub-page { background: none; }"
        "QProgressBar { color: @text; background: @deep; border: 1px solid @gold;"
        " text-align: center; }"
        "QProgressBar::chunk { background: @hover; }"
        // Right-button menus: light text on navy in a gold edge, the item
        // under the mouse gold, disabled items muted but readable.
        "QMenu { color: @text; background: @navy; border: 1px solid @gold; padding: 3px 0; }"
        "QMenu::item { background: transparent; padding: 4px 24px 4px 28px; }"
        "QMenu::item:selected { background: @gold; color: @deep; }"
        "QMenu::item:disabled { color: @muted; }"
        "QMenu::item:disabled:selected { background: @button; color: @muted; }"
        "QMenu::separator { height: 1px; background: @grid; margin: 3px 8px; }"
        // Their marks: a tick on a setting that is on (drawn by the style in
        // the item's text colour), an empty box on one that is off, a bullet
        // on the chosen one of a group.
        "QMenu::indicator { width: 10px; height: 10px; margin-left: 8px; }"
        "QMenu::indicator:non-exclusive:unchecked { border: 1px solid @text; }"
        "QMenu::indicator:non-exclusive:unchecked:selected { border-color: @deep; }"
        "QMenu::indicator:non-exclusive:unchecked:disabled { border-color: @muted; }"
        "QMenu::indicator:exclusive:checked { background: @text; border: 1px solid @text;"
        " border-radius: 5px; }"
        "QMenu::indicator:exclusive:checked:selected { background: @deep; border-color: @deep; }"
        "QMenu::indicator:exclusive:checked:disabled { background: @muted; border-color: @muted; "
        "}");
    const std::pair<const char*, QColor> colours[] = {
        {"@lightGold", kLightGold}, {"@gold", kGold}, {"@button", kButton}, {"@hover", kHover},
        {"@deep", kDeepNavy},       {"@navy", kNavy}, {"@muted", kMuted},   {"@text", kText},
        {"@row", kRowNavy},         {"@grid", kGrid},
    };
    for (const auto& [name, colour] : colours) {
        sheet.replace(QLatin1String(name), css(colour));
    }
    return sheet;
}

void applyGameDialogLook(QDialog& dialog) {
    using namespace dialog_colour;
    dialog.setPalette(gameDialogPalette());
    dialog.setAutoFillBackground(true);
    dialog.setFont(gameFont(GameFace::Arial, 13));
    dialog.setStyleSheet(gameDialogStyleSheet());
    addWindowEdge(dialog, kGold);
    keepCentredOnOwner(dialog);
}

void applyGameMenuLook(QMenu& menu) {
    // A submenu is a window of its own: it does not take its parent's
    // palette, but it does take its parent's style sheet.
    menu.setPalette(gameDialogPalette());
    menu.setStyleSheet(gameDialogStyleSheet());
}

QFrame* makeGamePanel(QWidget* parent) {
    auto* panel = new QFrame(parent);
    panel->setProperty("gamePanel", true);
    return panel;
}

void addWindowEdge(QWidget& window, const QColor& colour) {
    new WindowEdge(window, colour);
}

double contrastRatio(const QColor& a, const QColor& b) {
    const double la = luminance(a);
    const double lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QColor readableOn(const QColor& text, const QColor& background, double minimum) {
    const QColor toward = luminance(background) < 0.18 ? QColor(Qt::white) : QColor(Qt::black);
    for (int step = 0; step <= 20; ++step) {
        const QColor candidate = mixed(text, toward, step / 20.0);
        if (contrastRatio(candidate, background) >= minimum) {
            return candidate;
        }
    }
    return toward;
}

} // namespace vexley
