#pragma once

#include "engine/base/Geometry.h"

namespace frw {
namespace res {

class manager;
class quad;

// The two black bands that cover the strips of the screen outside the
// 320 x 480 design area: above and below it on a screen taller than the
// design, on its left and right on one wider. A scene builds them on
// entering and pushes the layer into itself above everything; it pops the
// layer on leaving and destroys the bands.
class blackbands {
public:
    // The z-order of the band layer in its scene.
    static constexpr int kZOrder = 9999;

    // The size of one band in design units: its width (x) and its height
    // (y), the screen's black band over its content ratio. At most one of
    // the two is above 0; both are 0 without a screen.
    static engine::Point size();

    // When a band is needed: a new layer "BLACK BANDS MANAGER" (one reference
    // for the caller) holding two black quads (one reference each, returned
    // in up and down), each twice a band's size and centred on the edge of
    // the device it covers, so that it covers its strip: "BLACKBANDS UP" and
    // "BLACKBANDS DOWN" on the top and bottom edges, or "BLACKBANDS LEFT" and
    // "BLACKBANDS RIGHT" (in up and down) on the left and right edges.
    // Otherwise null, and up and down become null.
    static manager* create(quad** up, quad** down);

    // Pops and releases the two quads and releases the layer (already taken
    // out of its scene); all three become null. Null ones are skipped.
    static void destroy(manager** bands, quad** up, quad** down);
};

}  // namespace res
}  // namespace frw
