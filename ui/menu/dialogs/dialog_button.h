#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// The look shared by the shell's dialog buttons: a face at a pixel size, a
// coloured caption, the hand cursor, a fixed place in its parent.

namespace vexley {

QPushButton* makeDialogButton(const QString& caption, const QRect& geometry, const QFont& font,
                              QColor captionColour, QWidget* parent);

} // namespace vexley
