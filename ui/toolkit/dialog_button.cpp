/*
 * Builds a push button with a fixed place, font and caption colour; the parent owns it.
 */
#include "ui/toolkit/dialog_button.h"

#include <QPalette>
#include <QPushButton>

namespace vexley {

QPushButton* makeDialogButton(const QString& caption, const QRect& geometry, const QFont& font,
                              QColor captionColour, QWidget* parent) {
    auto* button = new QPushButton(caption, parent);
    button->setGeometry(geometry);
    button->setFont(font);
    button->setCursor(Qt::PointingHandCursor);
    // Changing a copy of the button's own palette keeps its other colours as they were.
    QPalette palette = button->palette();
    palette.setColor(QPalette::ButtonText, captionColour);
    button->setPalette(palette);
    return button;
}

} // namespace vexley
