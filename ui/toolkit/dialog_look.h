#pragma once

// The one look of the game's own dialogs: the dark navy and gold of the
// casino screens, the game's fonts, and text that stays readable on them.
// Every dialog, the insert-credits form and the right-button menus take it
// from here (their buttons, tabs, lists, scroll bars and menu items), so it
// is set in this one place.

#include <QColor>
#include <QPalette>
#include <QString>

class QDialog;
class QFrame;
class QMenu;
class QWidget;

namespace vexley {

namespace dialog_colour {
inline const QColor kNavy{0, 0, 96};           // the dialog's ground
inline const QColor kDeepNavy{0, 0, 56};       // lists, tables, charts
inline const QColor kRowNavy{0, 0, 80};        // every other row of a table
inline const QColor kGold{255, 204, 0};        // headings, borders, the chosen row
inline const QColor kLightGold{255, 224, 112}; // a scroll bar handle under the mouse
inline const QColor kButton{0, 0, 128};        // buttons, tabs, headers, panels
inline const QColor kHover{0, 0, 170};         // a button or tab under the mouse
inline const QColor kGrid{48, 48, 120};        // grid lines and menu separators
inline const QColor kText{240, 240, 240};      // body text
inline const QColor kMuted{176, 176, 208};     // notes and disabled text
inline const QColor kRed{255, 110, 110};       // hearts and diamonds, costs
inline const QColor kGreen{110, 230, 110};     // the best hold, gains
inline const QColor kMarkedRow{64, 48, 0};     // the player's own row
} // namespace dialog_colour

// The palette and the style sheet of a game dialog.
QPalette gameDialogPalette();
QString gameDialogStyleSheet();

// Gives `dialog` the game's look, the game's face for its text, a visible
// edge (there may be no window manager to draw one) and a place centred on
// the window it belongs to.
void applyGameDialogLook(QDialog& dialog);

// Gives a right-button menu, and the submenus it opens, the dialogs' look.
void applyGameMenuLook(QMenu& menu);

// A panel for a group of controls in a window that takes the dialogs' look:
// navy inside a gold edge.
QFrame* makeGamePanel(QWidget* parent);

// A `colour` edge two pixels wide drawn over the rim of `window`, above its
// children, for windows that have a look of their own but no edge.
void addWindowEdge(QWidget& window, const QColor& colour);

// WCAG contrast ratio of two colours, 1 to 21.
double contrastRatio(const QColor& a, const QColor& b);

// `text` itself when it reads on `background` with at least `minimum`
// contrast; otherwise the same hue made lighter (on a dark ground) or darker
// (on a light one) until it does.
QColor readableOn(const QColor& text, const QColor& background, double minimum = 4.5);

} // namespace vexley
