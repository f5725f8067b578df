#pragma once

#include <QColor>

// One palette for every built-in picture: the navy of the game screen, casino
// gold, crimson and ivory, with silver for the second bet level.
namespace pal {

inline const QColor navy{0, 0, 85};
inline const QColor nightBlue{6, 10, 46};
inline const QColor royalBlue{28, 64, 170};
inline const QColor skyBlue{90, 150, 255};
inline const QColor gold{255, 213, 0};
inline const QColor goldLight{255, 242, 160};
inline const QColor goldDeep{184, 122, 0};
inline const QColor goldShadow{110, 66, 0};
inline const QColor orange{255, 128, 0};
inline const QColor crimson{200, 16, 36};
inline const QColor crimsonDeep{112, 4, 18};
inline const QColor maroon{128, 0, 0};
inline const QColor ivory{253, 252, 246};
inline const QColor cardEdge{92, 96, 110};
inline const QColor ink{20, 20, 26};
inline const QColor silver{192, 192, 192};
inline const QColor silverLight{240, 242, 248};
inline const QColor silverDeep{112, 116, 128};
inline const QColor ledRed{255, 40, 28};
inline const QColor emerald{16, 168, 72};
inline const QColor purple{118, 40, 170};
inline const QColor teal{0, 150, 160};
inline const QColor skin{246, 212, 176};
inline const QColor skinShade{222, 170, 130};

} // namespace pal
