#include "ui/menu/menu_geometry.h"

#include "engine/game_catalogue.h"

#include <algorithm>
#include <array>

namespace vexley::menu {

namespace {

// Top-left corners of the slots, by place on the page.
constexpr std::array<QPoint, kSlotsPerPage> kSlotCorners{{
    {38, 48},
    {222, 48},
    {406, 48},
    {592, 48},
    {130, 172},
    {316, 172},
    {502, 172},
    {38, 295},
    {592, 295},
}};

constexpr std::array<int, 3> kValueCellTops{0, 68, 141};

constexpr int kLeftColumnGames = 5;

// Either side of the credit value (344..432), clear of the menu's name above
// it and of the picker frames of the slots beside and above.
constexpr QRect kBackPlate{228, 330, kPageTurnSize.width(), kPageTurnSize.height()};
constexpr QRect kForwardPlate{445, 330, kPageTurnSize.width(), kPageTurnSize.height()};

} // namespace

QRect slotRect(int id) {
    return QRect(kSlotCorners.at(static_cast<std::size_t>(id % kSlotsPerPage)), kSlotSize);
}

QRect frameRect(int id) {
    const QRect slot = slotRect(id);
    return QRect(QPoint(slot.left() - 38, slot.top() - 48),
                 QPoint(slot.right() + 38, slot.bottom() + 40));
}

QRect logoCell(int id) {
    const bool leftColumn = id < kLeftColumnGames;
    const int row = leftColumn ? id : id - kLeftColumnGames;
    return QRect(QPoint(leftColumn ? 1 : 143, 1 + kSlotSize.height() * row), kSlotSize);
}

QPoint labelPoint(int id) {
    const QRect slot = slotRect(id);
    // Under the slot: 54 pixels in from its left edge, 5 below its bottom
    // edge (the design's bottom edge is exclusive).
    return QPoint(slot.left() + 54, slot.top() + slot.height() + 5);
}

int slotAt(QPoint point, int page, int games) {
    const int first = page * kSlotsPerPage;
    for (int id = first; id < std::min(first + kSlotsPerPage, games); ++id) {
        if (slotRect(id).contains(point)) {
            return id;
        }
    }
    return -1;
}

QRect backPlateRect() {
    return kBackPlate;
}

QRect forwardPlateRect() {
    return kForwardPlate;
}

QRect valueCell(int creditValue) {
    return QRect(QPoint(0, kValueCellTops.at(static_cast<std::size_t>(creditValue))),
                 kValuePictureSize);
}

} // namespace vexley::menu
