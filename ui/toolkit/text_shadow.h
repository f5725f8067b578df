#pragma once

// The game's captions stand on a black shadow one pixel right and one pixel
// down; this gives any widget's drawing that shadow.

class QWidget;

namespace vexley {

void addTextShadow(QWidget* widget);

} // namespace vexley
