#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPushButton;
class QWidget;

// What the shell's dialogs share: the look of their buttons (a face at a
// pixel size, a coloured caption, the hand cursor, a fixed place in the
// parent).

namespace vexley {

QPushButton* makeDialogButton(const QString& caption, const QRect& geometry, const QFont& font,
                              QColor captionColour, QWidget* parent);

} // namespace vexley
