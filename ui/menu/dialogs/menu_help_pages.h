#pragma once

#include <QString>

// The three pages of instructions of the menu help, as rich text for a
// label: white lines, the key words in yellow, a gap between paragraphs.

namespace vexley {

inline constexpr int kMenuHelpPageCount = 3;

// Page `index` 0..2.
QString menuHelpPageText(int index);

} // namespace vexley
