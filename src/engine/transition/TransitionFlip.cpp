#include "engine/transition/TransitionFlip.h"

#include <cmath>

namespace engine {

namespace {
constexpr float kPi = 3.14159265358979f;
}  // namespace

void TransitionFlip::draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) {
    const float t = easeInOut(progress());
    // How much of the face shows: 1 face-on, 0 edge-on at half-time.
    const float face = std::fabs(std::cos(kPi * t));
    const Size win = winSize();
    const Point centre(win.width * 0.5f, win.height * 0.5f);
    const float zoom = _zoom ? 1.0f - 0.5f * std::sin(kPi * t) : 1.0f;
    AffineTransform turn;
    switch (_axis) {
        case Axis::Vertical:
            turn = about(centre, face * zoom, zoom, 0.0f);
            break;
        case Axis::Horizontal:
            turn = about(centre, zoom, face * zoom, 0.0f);
            break;
        case Axis::Diagonal: {
            // Squash across the diagonal: turn it onto the x axis, squash y, turn back.
            const float diagonal = std::atan2(win.height, win.width) * 180.0f / kPi;
            turn = AffineTransform::translation(centre.x, centre.y)
                       .concat(AffineTransform::rotationClockwise(-diagonal))
                       .concat(AffineTransform::scaling(zoom, face * zoom))
                       .concat(AffineTransform::rotationClockwise(diagonal))
                       .concat(AffineTransform::translation(-centre.x, -centre.y));
            break;
        }
    }
    // The frame behind is black, so a fainter card reads as a darker one.
    const float shade = 0.35f + 0.65f * face;
    visitScene(t < 0.5f ? _outScene : _inScene, renderer, nodeToWorld, turn, parentAlpha * shade);
}

}  // namespace engine
