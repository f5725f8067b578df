#include "ui/menu/menu_geometry.h"

#include "engine/game_catalogue.h"

#include <array>

namespace vexley::menu {

namespace {

// Top-left corners of the slots, by game id.
constexpr std::array<QPoint, kGameCount> kSlotCorners{{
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

} // namespace

QRect slotRect(int id) {
    return QRect(kSlotCorners.at(static_cast<std::size_t>(id)), kSlotSize);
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

int slotAt(QPoint point) {
    for (int id = 0; id < kGameCount; ++id) {
        if (slotRect(id).contains(point)) {
            return id;
        }
    }
    return -1;
}

QRect valueCell(int creditValue) {
    return QRect(QPoint(0, kValueCellTops.at(static_cast<std::size_t>(creditValue))),
                 kValuePictureSize);
}

} // namespace vexley::menu
