#pragma once

// Where things lie on the menu: the nine game slots in the logo box, the
// picker's frame around a slot, each game's logo cell in the logo picture,
// the place of each logo label and the cell of each credit value in the
// credit-value picture. Rectangles are QRect (left, top, width, height).

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vexley::menu {

inline constexpr QSize kWindowSize{800, 600};
inline constexpr QSize kLogoBoxSize{780, 403};
inline constexpr QSize kSlotSize{141, 68};
inline constexpr QSize kPickerSize{217, 157};
inline constexpr QSize kValuePictureSize{89, 55};
inline constexpr int kBannerWidth = 618;
inline constexpr int kBannerStep = 2;
inline constexpr int kBannerInterval = 20;
inline constexpr int kTimerInterval = 500;

// The slot of game `id` (0..8) in the logo box.
QRect slotRect(int id);

// The picker's frame around slot `id`: the slot grown by 38 pixels left and
// right, 48 above and 40 below (217 x 156). The picker picture is drawn
// inside it and cut off at its edge, so filling the frame erases the whole
// picker.
QRect frameRect(int id);

// The cell of game `id`'s logo in the logo picture.
QRect logoCell(int id);

// Where the label under slot `id` is written (its text's top left).
QPoint labelPoint(int id);

// The slot under a point of the logo box, or -1.
int slotAt(QPoint point);

// The cell of credit value 0, 1, 2 in the credit-value picture.
QRect valueCell(int creditValue);

} // namespace vexley::menu
