/*
 * Converts between slot numbers, row and column pairs and screen positions by arithmetic alone,
 * with no stored table. The row is worked out first, and the column, position and rim tests build
 * on it. The danger test measures the resulting position against the centre.
 */
#include "game/world/BoardGeometry.h"

#include "frw/math/exact.h"

namespace BoardGeometry {

namespace {

constexpr float kFirstRowY = 71.0f;
constexpr float kEvenRowX = 36.0f;
constexpr float kOddRowX = 51.0f;

bool validSlot(int slot) { return slot >= 0 && slot < kSlotCount; }

}  // namespace

int slotsInRow(int row) {
    if (row < 0 || row >= kRows) return 0;
    return row % 2 == 0 ? 9 : 8;
}

int firstSlotOfRow(int row) {
    if (row <= 0) return 0;
    // Row 13 gives 6 * 17 + 9 = 111, one past the last slot.
    if (row > kRows) row = kRows;
    // Every pair of rows holds 17 slots.
    return (row / 2) * 17 + (row % 2) * 9;
}

int rowOfSlot(int slot) {
    if (!validSlot(slot)) return -1;
    // Slot 30: 30 / 17 gives row 2, and remainder 13 is past its 9 slots, so row 3.
    int row = (slot / 17) * 2;
    if (slot % 17 >= 9) ++row;
    return row;
}

int columnOfSlot(int slot) {
    const int row = rowOfSlot(slot);
    return row < 0 ? -1 : slot - firstSlotOfRow(row);
}

int slotAt(int row, int column) {
    // An invalid row has zero slots, so this rejects it too.
    if (column < 0 || column >= slotsInRow(row)) return -1;
    return firstSlotOfRow(row) + column;
}

engine::Point slotPosition(int slot) {
    const int row = rowOfSlot(slot);
    if (row < 0) return engine::Point();
    const float left = row % 2 == 0 ? kEvenRowX : kOddRowX;
    return engine::Point(left + kSlotSpacing * static_cast<float>(columnOfSlot(slot)),
                         kFirstRowY + kRowSpacing * static_cast<float>(row));
}

bool isRimSlot(int slot) {
    const int row = rowOfSlot(slot);
    if (row < 0) return false;
    if (row == 0 || row == kRows - 1) return true;
    const int column = columnOfSlot(slot);
    return row % 2 == 0 && (column == 0 || column == slotsInRow(row) - 1);
}

float distanceFromCentre(int slot) {
    // An invalid slot is measured from (0, 0), about 288 points away.
    const engine::Point p = slotPosition(slot);
    return frw::math::length(p.x - kCentreX, p.y - kCentreY);
}

bool startsInDanger(int slot) {
    return validSlot(slot) && distanceFromCentre(slot) <= kDangerDistance + kBallHalfWidth;
}

}  // namespace BoardGeometry
