#pragma once

#include "engine/transition/TransitionScene.h"

namespace engine {

// A transition whose picture is a function of its progress: from onEnter it
// counts the frame time, finishes once the duration has passed, and draws the
// two scenes from progress() in every frame. The scenes' own positions, scales
// and opacities are left alone; effects move them by the transform they visit
// them with.
class TransitionEffect : public TransitionScene {
public:
    // Starts counting the frame time from 0.
    void onEnter() override;

protected:
    // How far the effect is, 0 at the start to 1 at the end.
    float progress() const { return _progress; }
    // The window size in points, and the window as a rectangle.
    static Size winSize();
    static Rect winRect();
    // The corners of r in drawing order: bottom-left, bottom-right, top-left, top-right.
    static void cornersOf(const Rect& r, Point (&corners)[4]);
    // Draws a scene through an extra transform (applied in window points) with an
    // alpha multiplier for everything in it.
    static void visitScene(Scene* scene, Renderer* renderer, const AffineTransform& world,
                           const AffineTransform& effect, float alpha);
    // A transform that scales by (sx, sy) and then rotates by degrees (clockwise)
    // about a point, both in window points.
    static AffineTransform about(const Point& pivot, float sx, float sy, float degrees);

    // The plain change for effects that need an off-screen picture the backend
    // cannot make: the outgoing scene for the first half, the incoming one after.
    void drawCut(Renderer* renderer, const AffineTransform& world, float alpha);
    // Rows of a grid of cols about square tiles over the window.
    static int rowsFor(int cols);

    // Easings of a progress value in [0, 1].
    static float easeInOut(float t);
    static float easeOut(float t);

    // Builds an autoreleased effect of type T; null when init fails.
    template <class T>
    static T* createEffect(float duration, Scene* incoming) {
        T* effect = new T();
        if (!effect->initWithDuration(duration, incoming)) {
            effect->release();
            return nullptr;
        }
        effect->autorelease();
        return effect;
    }

private:
    void tick(float dt);

    float _elapsed = 0.0f;
    float _progress = 0.0f;
};

}  // namespace engine
