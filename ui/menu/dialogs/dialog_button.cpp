/*
 * Makes push buttons with one shared look, and centres a window on the primary screen.
 */
#include "ui/menu/dialogs/dialog_button.h"

#include <QGuiApplication>
#include <QPalette>
#include <QPushButton>
#include <QScreen>

namespace vexley {

QPushButton* makeDialogButton(const QString& caption, const QRect& geometry, const QFont& font,
                              QColor captionColour, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    // Starting from the button's own palette keeps its other colours as they were.
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, captionColour);
    button->setPalette(palette);
    return button;
}

void centreOnScreen(QWidget& window) {
    if (const QScreen* screen = QGuiApplication::primaryScreen()) {
        // rect() starts at 0,0, so its centre is the distance from the window's corner to its
        // middle.
        window.move(screen->availableGeometry().center() - window.rect().center());
    }
}

} // namespace vexley
