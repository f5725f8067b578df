#include "ui/toolkit/dialog_look.h"

#include "resources/builtin_fonts.h"
#include "ui/toolkit/dialog_placement.h"

#include <QDialog>
#include <QEvent>
#include <QPainter>
#include <QWidget>

#include <cmath>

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
    palette.setColor(QPalette::Button, QColor(0, 0, 128));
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
    return QStringLiteral(
               "QDialog { background: %8; }"
               "QLabel, QRadioButton, QCheckBox, QGroupBox { color: %9; }"
               "QPushButton { color: %1; background: %2; border: 2px solid %1;"
               " border-radius: 4px; padding: 3px 10px; font-weight: bold; }"
               "QPushButton:hover { background: %3; }"
               "QPushButton:pressed, QPushButton:checked { background: %1; color: %4; }"
               "QPushButton:disabled { color: %5; border-color: %5; }"
               "QAbstractItemView { color: %9; background: %4; alternate-background-color: %6;"
               " border: 1px solid %1; gridline-color: %7; }"
               "QHeaderView::section { background: %2; color: %1; font-weight: bold;"
               " border: none; border-right: 1px solid %7; border-bottom: 1px solid %1;"
               " padding: 2px 4px; }"
               "QTableCornerButton::section { background: %2; border: none; }"
               "QGraphicsView { background: %4; border: none; }"
               "QRadioButton::indicator { width: 10px; height: 10px; border: 2px solid %1;"
               " border-radius: 7px; background: %4; }"
               "QRadioButton::indicator:checked { background: %1; }")
        .arg(css(kGold), css(QColor(0, 0, 128)), css(QColor(0, 0, 170)), css(kDeepNavy),
             css(kMuted), css(kRowNavy), css(QColor(48, 48, 120)))
        .arg(css(kNavy), css(kText));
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
