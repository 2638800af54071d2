#pragma once

namespace frw {
namespace res {

class manager;
class quad;

// The two black bands that cover the strips of a tall screen above and below
// the 320 x 480 design area. A scene builds them on entering and pushes the
// layer into itself above everything; it pops the layer on leaving and
// destroys the bands.
class blackbands {
public:
    // The z-order of the band layer in its scene.
    static constexpr int kZOrder = 9999;

    // The height of one band in design units: the screen's black band over
    // its content ratio; 0 without a screen.
    static float height();

    // When height() > 0: a new layer "BLACK BANDS MANAGER" (one reference for
    // the caller) holding the quads "BLACKBANDS UP" and "BLACKBANDS DOWN" (one
    // reference each, returned in up and down), black, 320 x 2 * height()
    // design units and centred on the device's top and bottom edge, so that
    // each covers its strip. Otherwise null, and up and down become null.
    static manager* create(quad** up, quad** down);

    // Pops and releases the two quads and releases the layer (already taken
    // out of its scene); all three become null. Null ones are skipped.
    static void destroy(manager** bands, quad** up, quad** down);
};

}  // namespace res
}  // namespace frw
