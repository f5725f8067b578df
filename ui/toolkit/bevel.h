#pragma once

// The classic bevelled edge of the game's panels and dialogs: a raised or
// lowered edge drawn in a light and a dark colour.

#include <QPalette>

class QPainter;
class QRect;

namespace vexley {

enum class Bevel { None, Raised, Lowered };

// White light and grey dark edges, as on the classic grey controls.
QPalette classicBevelPalette();

// Draws a raised or lowered edge of `width` pixels just inside `rect` in the
// palette's Light and Dark colours; Bevel::None draws nothing.
void drawBevel(QPainter& painter, const QRect& rect, Bevel bevel, int width,
               const QPalette& palette = classicBevelPalette());

} // namespace vexley
