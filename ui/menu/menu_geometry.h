#pragma once

// Where things lie on the menu: the nine game slots of a page in the logo
// box, the picker's frame around a slot, the plates that turn the pages, the
// first page's logo cells in the logo picture, the place of each logo label
// and the cell of each credit value in the credit-value picture. Rectangles
// are QRect (left, top, width, height).
//
// The games fill pages of nine in id order: page 0 holds games 0 to 8, page
// 1 games 9 to 17, and so on; a game's slot on its page is its id modulo
// nine, so every page has the first page's layout.

#include <QPoint>
#include <QRect>
#include <QSize>

namespace vexley::menu {

inline constexpr QSize kWindowSize{800, 600};
inline constexpr QSize kLogoBoxSize{780, 403};
inline constexpr QSize kSlotSize{141, 68};

// Game slots on one page of the menu.
inline constexpr int kSlotsPerPage = 9;
inline constexpr QSize kPageTurnSize{104, 55};
inline constexpr QSize kPickerSize{217, 157};
inline constexpr QSize kValuePictureSize{89, 55};
inline constexpr int kBannerWidth = 618;
inline constexpr int kBannerStep = 2;
inline constexpr int kBannerInterval = 20;
inline constexpr int kTimerInterval = 500;

// The page game `id` is on, and how many pages `games` games fill (at
// least one).
constexpr int pageOf(int id) {
    return id / kSlotsPerPage;
}
constexpr int pageCount(int games) {
    return games <= kSlotsPerPage ? 1 : (games + kSlotsPerPage - 1) / kSlotsPerPage;
}

// The slot of game `id` (any page) in the logo box.
QRect slotRect(int id);

// The picker's frame around slot `id`: the slot grown by 38 pixels left and
// right, 48 above and 40 below (217 x 156). The picker picture is drawn
// inside it and cut off at its edge, so filling the frame erases the whole
// picker.
QRect frameRect(int id);

// The cell of game `id`'s logo in the logo picture; only the first page's
// games (0..8) have one.
QRect logoCell(int id);
inline constexpr int kLogoCells = kSlotsPerPage;

// Where the label under slot `id` is written (its text's top left).
QPoint labelPoint(int id);

// The game whose slot is under a point of the logo box while page `page`
// of `games` games shows, or -1 (an empty slot of the last page is no slot).
int slotAt(QPoint point, int page, int games);

// The plates that turn the page, either side of the credit value under the
// menu's name: back on the left, forward on the right. Each shows only when
// there is a page that way.
QRect backPlateRect();
QRect forwardPlateRect();

// The cell of credit value 0, 1, 2 in the credit-value picture.
QRect valueCell(int creditValue);

} // namespace vexley::menu
