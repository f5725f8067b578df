#pragma once

// The game screen's designed colours, and the conversion between the scheme
// files' colour integers (0x00BBGGRR: 255 red, 65535 yellow) and Qt colours.

#include "settings/scheme_data.h"

#include <QColor>

namespace vexley::screen_colours {

inline QColor fromColour(Colour value) {
    return QColor(value & 0xFF, (value >> 8) & 0xFF, (value >> 16) & 0xFF);
}

inline Colour toColour(const QColor& colour) {
    return static_cast<Colour>(colour.red() | (colour.green() << 8) | (colour.blue() << 16));
}

// The screen's background as designed, RGB (0, 0, 85).
inline QColor designedBackground() {
    return fromColour(GameScreenColours{}.background);
}
inline QColor designedCaptionFace() {
    return fromColour(GameScreenColours{}.holdFont);
}
inline QColor designedCaptionShadow() {
    return fromColour(GameScreenColours{}.holdShadowFont);
}

inline const QColor kGold{255, 213, 0};      // the gold figure boxes and win boxes
inline const QColor kSilver{192, 192, 192};  // the silver ones
inline const QColor kOvalGold{223, 223, 0};  // column ovals of the high or single level
inline const QColor kOvalPen{255, 128, 0};   // the column ovals' rim
inline const QColor kNamesPanel{0, 0, 106};  // the pay-table page's names panel
inline const QColor kPayYellow{255, 255, 0}; // pay-table page background and figures
inline const QColor kMistakePurple{96, 0, 128};

} // namespace vexley::screen_colours
