#pragma once

namespace host {

// Where a canvas of the game's size sits in a window of another size: scaled
// as large as it fits without changing its shape, centred, with black bands
// on the two sides that are left over.
struct Letterbox {
    float x = 0.0f;
    float y = 0.0f;
    float width = 0.0f;
    float height = 0.0f;

    // The box for a canvas of canvasWidth x canvasHeight in a window of windowWidth x windowHeight.
    static Letterbox fit(int canvasWidth, int canvasHeight, int windowWidth, int windowHeight);
    // A window point in canvas pixels (the inverse of drawing), for the mouse.
    void toCanvas(float windowX, float windowY, int canvasWidth, int canvasHeight, float& canvasX,
                  float& canvasY) const;
};

}  // namespace host
