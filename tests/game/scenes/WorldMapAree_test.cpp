/*
 * Checks that a point on the map finds the right one of eight rectangles, and that lookup by point
 * and lookup by index agree.
 */
#include "game/scenes/WorldMapAree.h"

#include <gtest/gtest.h>

namespace {

struct FindCase {
    engine::Point point;
    int expected;  // -1: no area
};

// Edges belong to no area: with y 392, x 12 and x 152 miss area 0, while 12.01 and 151.99 hit it.
TEST(WorldMapAree, FindTakesOnlyPointsStrictlyInsideARectangle) {
    const WorldMapAree aree;
    // Area 0 spans x 12..152, y 342..442; area 7 spans x 52..152, y 54..106.
    const FindCase cases[] = {
        {{82.0f, 392.0f}, 0},   {{12.0f, 392.0f}, -1},  {{12.01f, 392.0f}, 0}, {{152.0f, 392.0f}, -1},
        {{151.99f, 392.0f}, 0}, {{82.0f, 342.0f}, -1},  {{82.0f, 442.0f}, -1}, {{82.0f, 441.9f}, 0},
        {{238.0f, 422.0f}, 1},  {{168.0f, 372.0f}, -1}, {{102.0f, 80.0f}, 7},  {{52.0f, 54.0f}, -1},
        {{160.0f, 20.0f}, -1},  {{160.0f, 460.0f}, -1},
    };
    for (const FindCase& c : cases) {
        const WorldMapAree::area* found = aree.find(c.point);
        const int index = found ? found->index : -1;
        EXPECT_EQ(index, c.expected) << "at (" << c.point.x << ", " << c.point.y << ")";
    }
}

TEST(WorldMapAree, EveryAreaHoldsItsOwnAnchor) {
    const WorldMapAree aree;
    // With the size fixed at 8, the loop covers every area, and 8 and -1 below are the nearest
    // indices outside.
    ASSERT_EQ(aree._aree.size(), 8u);
    for (int index = 0; index < 8; ++index) {
        const WorldMapAree::area* area = aree.get(index);
        ASSERT_NE(area, nullptr);
        const WorldMapAree::area* found = aree.find(area->anchor());
        ASSERT_NE(found, nullptr) << "area " << index;
        EXPECT_EQ(found->index, index);
    }
    // Area 7 is 100 wide and 52 high: its anchor is at half the width, 52 + 50 = 102, and a third
    // of the height, 54 + 17.33 = 71.33.
    const engine::Point anchor = aree.get(7)->anchor();
    EXPECT_FLOAT_EQ(anchor.x, 102.0f);
    EXPECT_FLOAT_EQ(anchor.y, 54.0f + 52.0f / 3.0f);
    EXPECT_EQ(aree.get(8), nullptr);
    EXPECT_EQ(aree.get(-1), nullptr);
}

}  // namespace
