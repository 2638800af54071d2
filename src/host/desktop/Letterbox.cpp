/*
 * Computes the centred box that scales a canvas into a window, and maps window points back through
 * it.
 */
#include "host/desktop/Letterbox.h"

#include <algorithm>

namespace host {

Letterbox Letterbox::fit(int canvasWidth, int canvasHeight, int windowWidth, int windowHeight) {
    Letterbox box;
    if (canvasWidth <= 0 || canvasHeight <= 0 || windowWidth <= 0 || windowHeight <= 0) return box;
    // The smaller ratio fits both ways: 640x960 in 1920x1080 gives min(3, 1.125), so a 720x1080
    // box at x 600.
    const float scale = std::min(static_cast<float>(windowWidth) / static_cast<float>(canvasWidth),
                                 static_cast<float>(windowHeight) / static_cast<float>(canvasHeight));
    box.width = static_cast<float>(canvasWidth) * scale;
    box.height = static_cast<float>(canvasHeight) * scale;
    box.x = (static_cast<float>(windowWidth) - box.width) / 2.0f;
    box.y = (static_cast<float>(windowHeight) - box.height) / 2.0f;
    return box;
}

void Letterbox::toCanvas(float windowX, float windowY, int canvasWidth, int canvasHeight, float& canvasX,
                         float& canvasY) const {
    // An empty box, as fit returns for sizes of zero or less, would divide by zero.
    if (width <= 0.0f || height <= 0.0f) {
        canvasX = windowX;
        canvasY = windowY;
        return;
    }
    // Not clamped: in that example window x 960 gives 320, and a point in the left band comes out
    // negative.
    canvasX = (windowX - x) * static_cast<float>(canvasWidth) / width;
    canvasY = (windowY - y) * static_cast<float>(canvasHeight) / height;
}

}  // namespace host
