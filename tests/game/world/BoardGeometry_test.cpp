/*
 * Checks the slot grid of the play field as pure arithmetic, with no board or physics behind it.
 * Known slots are converted to row, column and position and back, the rim is compared with a
 * brute-force neighbour count, and the danger zone is sampled just inside and just outside its
 * radius.
 */
#include "game/world/BoardGeometry.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

using namespace BoardGeometry;

TEST(BoardGeometryTest, SlotsLieOnTheHexagonalGrid) {
    struct Case {
        int slot, row, column;
        float x, y;
    };
    // Even rows hold 9 slots and odd rows 8, shifted by 15 points; columns are 31 points apart and
    // rows 28. Slot 55 is 4 past the 51 that starts row 6, so x = 36 + 4 * 31 = 160 and y = 71 + 6
    // * 28 = 239.
    const Case cases[] = {
        {0, 0, 0, 36, 71},   {8, 0, 8, 284, 71},   {9, 1, 0, 51, 99},      {16, 1, 7, 268, 99},
        {17, 2, 0, 36, 127}, {55, 6, 4, 160, 239}, {110, 12, 8, 284, 407},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(rowOfSlot(c.slot), c.row) << c.slot;
        EXPECT_EQ(columnOfSlot(c.slot), c.column) << c.slot;
        EXPECT_EQ(slotAt(c.row, c.column), c.slot) << c.slot;
        EXPECT_EQ(slotPosition(c.slot), engine::Point(c.x, c.y)) << c.slot;
    }
    EXPECT_EQ(firstSlotOfRow(kRows), kSlotCount);
    EXPECT_EQ(rowOfSlot(kSlotCount), -1);
    // An odd row ends at column 7, so column 8 has no slot there although it has one in even rows.
    EXPECT_EQ(slotAt(1, 8), -1);
    EXPECT_EQ(slotAt(13, 0), -1);
}

// The rim is exactly the slots with fewer than 5 neighbours.
TEST(BoardGeometryTest, TheRimIsWhereSlotsLackNeighbours) {
    int rim = 0;
    for (int a = 0; a < kSlotCount; ++a) {
        int neighbours = 0;
        for (int b = 0; b < kSlotCount; ++b) {
            const engine::Point d = slotPosition(a) - slotPosition(b);
            if (a != b && std::hypot(d.x, d.y) < kNeighbourDistance) ++neighbours;
        }
        EXPECT_LE(neighbours, 6) << a;
        EXPECT_EQ(isRimSlot(a), neighbours < 5) << a;
        EXPECT_FALSE(rowOfSlot(a) % 2 == 1 && isRimSlot(a)) << a;
        rim += isRimSlot(a) ? 1 : 0;
    }
    // The top and bottom rows count whole; of the rows between, just the five even ones add their
    // two ends.
    EXPECT_EQ(rim, 9 + 9 + 2 * 5);
}

// Distances run from (160, 240): row 3, column 2 lies at (113, 155), which is 47 across and 85 up,
// so 97.1 points away.
TEST(BoardGeometryTest, TheDangerZoneReachesAHundredPointsFromTheCentre) {
    struct Case {
        int row, column;
        bool danger;
    };
    const Case cases[] = {
        {6, 4, true},    // over the hole
        {6, 1, true},    // 93 points
        {6, 0, false},   // 124 points
        {3, 2, true},    // 97.1 points
        {3, 1, false},   // 115.4 points
        {2, 4, false},   // 113 points straight up
        {9, 5, true},    // 94.9 points
        {10, 4, false},  // 111 points straight down
    };
    for (const Case& c : cases) {
        EXPECT_EQ(startsInDanger(slotAt(c.row, c.column)), c.danger) << c.row << "," << c.column;
    }
    EXPECT_FALSE(startsInDanger(-1));
}

}  // namespace
