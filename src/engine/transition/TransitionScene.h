#pragma once

#include "engine/node/Scene.h"

namespace engine {

// A scene that shows the change from the running scene (outgoing) to a new one
// (incoming) over a duration; effects derive from it and animate the two
// scenes in onEnter, then call finish(). While it runs touches are not
// dispatched. Order of the scenes' notifications: at the start outgoing
// onExitTransitionDidStart, then incoming onEnter; at the end outgoing onExit,
// then incoming onEnterTransitionDidFinish, and the incoming scene becomes the
// running one.
class TransitionScene : public Scene {
public:
    ~TransitionScene() override;

    // An autoreleased transition to incoming; null when init fails.
    static TransitionScene* create(float duration, Scene* incoming);
    // Holds incoming and the running scene (a blank scene when none runs), both
    // retained. Fails on a null incoming scene or one that is already running.
    virtual bool initWithDuration(float duration, Scene* incoming);

    // Draws both scenes, the incoming one last when it is on top.
    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;
    void onEnter() override;
    void onExit() override;
    void cleanup() override;

    // Ends the transition: both scenes back to visible, position (0, 0),
    // scale 1, rotation 0 and opacity 255, and the director replaces this
    // transition with the incoming scene. Later calls do nothing.
    void finish();
    // Shows the incoming scene and hides the outgoing one (effects that swap halfway).
    void hideOutShowIn();

    // The scene coming in and the one going out; never null after init.
    Scene* getInScene() const { return _inScene; }
    Scene* getOutScene() const { return _outScene; }
    // Seconds the effect takes.
    float getDuration() const { return _duration; }
    // Whether the incoming scene is drawn over the outgoing one.
    bool isInSceneOnTop() const { return _isInSceneOnTop; }

protected:
    // Decides the drawing order; called by initWithDuration. The base draws
    // the incoming scene on top.
    virtual void sceneOrder();

    Scene* _inScene = nullptr;
    Scene* _outScene = nullptr;
    float _duration = 0.0f;
    bool _isInSceneOnTop = true;

private:
    bool _finished = false;
};

}  // namespace engine
