#pragma once

// Where a dialog opens: centred on the window it belongs to, exactly. Qt's
// own placement guesses a title bar and a frame for the owner (10 and 40
// pixels) even when the owner is one of the game's frameless screens, so a
// dialog would land up and to the left of it. Here the owner's real frame and
// the dialog's own frame, when a window manager has given it one, are used.

#include <QRect>

class QWidget;

namespace vexley {

// The rectangle of a frame of `frameSize` centred on `owner`.
QRect centredFrame(const QRect& owner, const QSize& frameSize);

// Centres `dialog` on its owner each time it shows: its parent's window, or
// the window it is shown over, or the one in front, or else the screen. The
// watcher is a child of the dialog and goes with it.
void keepCentredOnOwner(QWidget& dialog);

} // namespace vexley
