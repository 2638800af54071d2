/*
 * Pins down the conventions of AffineTransform by mapping single points: the direction of
 * rotation, the order in which concat applies its two transforms, and the inverse.
 */
#include "engine/base/Geometry.h"

#include <gtest/gtest.h>

using engine::AffineTransform;
using engine::Point;

namespace {

// Float sines and cosines of a right angle are not exactly 0 and 1, so exact equality would fail.
void expectNear(const Point& actual, const Point& expected) {
    EXPECT_NEAR(actual.x, expected.x, 1e-4f);
    EXPECT_NEAR(actual.y, expected.y, 1e-4f);
}

TEST(AffineTransform, RotationIsClockwiseOnYUpPlane) {
    const AffineTransform quarter = AffineTransform::rotationClockwise(90.0f);
    expectNear(quarter.apply({1, 0}), {0, -1});
    expectNear(quarter.apply({0, 1}), {1, 0});
}

TEST(AffineTransform, ConcatAppliesTheArgumentFirst) {
    const AffineTransform move = AffineTransform::translation(10, 0);
    const AffineTransform scale = AffineTransform::scaling(2, 3);
    // Scaled first: (2, 3), then moved to (12, 3). The other way round: moved to (11, 1), then
    // scaled to (22, 3).
    expectNear(move.concat(scale).apply({1, 1}), {12, 3});
    expectNear(scale.concat(move).apply({1, 1}), {22, 3});
}

TEST(AffineTransform, InverseUndoesAChain) {
    const AffineTransform t = AffineTransform::translation(5, -7)
                                  .concat(AffineTransform::rotationClockwise(33.0f))
                                  .concat(AffineTransform::scaling(2.0f, 0.5f));
    const Point p(3.0f, 11.0f);
    expectNear(t.inverse().apply(t.apply(p)), p);
}

}  // namespace
