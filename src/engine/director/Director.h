#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class ActionManager;
class NotificationCenter;
class Renderer;
class Scene;
class Scheduler;
class TouchDispatcher;

// The engine's one director: runs the scenes, owns the scheduler, the action
// manager, the touch dispatcher and the notification centre, and draws a frame
// in mainLoop. The window is as many points as it has pixels; textures are
// scaled to points by the content scale factor. Created on first use, never
// destroyed.
class Director {
public:
    // The director, created on first use.
    static Director* getInstance();
    // Returns the director to its starting state (tests start each case from
    // here): the running and pending scenes leave and are released, every
    // scheduled callback, action, touch delegate and observer is dropped, the
    // autorelease pool is drained, and pause, end, frame count, window size,
    // scale factor, interval, depth test, clear colour and renderer are back
    // to their defaults.
    static void reset();

    // Window size in pixels (and so in points); set by the host before the first scene.
    void setWindowSize(int width, int height);
    const Size& getWinSize() const { return _winSize; }
    Size getWinSizeInPixels() const { return _winSize; }

    // Pixels of art per point of a texture; values not above 0 are ignored.
    void setContentScaleFactor(float factor);
    float getContentScaleFactor() const { return _contentScaleFactor; }

    // Seconds between frames that the host aims for.
    void setAnimationInterval(double seconds) { _animationInterval = seconds; }
    double getAnimationInterval() const { return _animationInterval; }

    // Window coordinates: UI has its origin top-left with y down, GL bottom-left with y up.
    Point convertToGL(const Point& uiPoint) const;
    Point convertToUI(const Point& glPoint) const;

    // Kept for the framework; drawing is 2D and does not use it.
    void setDepthTest(bool on) { _depthTest = on; }
    bool isDepthTest() const { return _depthTest; }

    // Starts the first scene now (retained; it gets onEnter and
    // onEnterTransitionDidFinish). Ignored when a scene runs or waits.
    void runWithScene(Scene* scene);
    // Replaces the running scene at the drawing step of the next mainLoop
    // (retained; a later call before then wins). The outgoing scene gets
    // onExitTransitionDidStart, onExit and cleanup and is released, unless the
    // new scene is a transition that took it over; the new scene gets onEnter
    // and onEnterTransitionDidFinish unless it already runs (a finished
    // transition's incoming scene).
    void replaceScene(Scene* scene);
    // The scene being shown (a transition while one runs); null before the first.
    Scene* getRunningScene() const { return _runningScene; }
    // While paused no scheduled callbacks or actions advance; frames are still drawn.
    void pause();
    void resume();
    bool isPaused() const { return _paused; }
    // Asks the host to stop: the running scene leaves (at the end of the
    // current frame when called from inside mainLoop, else at once) and later
    // frames do nothing.
    void end();
    bool isEnded() const { return _ended; }

    // One frame: the scheduler (unless paused) with dt, the pending scene swap,
    // drawing (when a renderer is set), then the autorelease pool's drain.
    void mainLoop(float dt);
    // Number of frames run by mainLoop.
    unsigned long getFrameCount() const { return _frameCount; }

    // The engine services the director owns; never null.
    Scheduler* getScheduler() const { return _scheduler; }
    ActionManager* getActionManager() const { return _actionManager; }
    TouchDispatcher* getTouchDispatcher() const { return _touchDispatcher; }
    NotificationCenter* getNotificationCenter() const { return _notificationCenter; }
    // The renderer frames are drawn with (not owned); null draws nothing.
    void setRenderer(Renderer* renderer) { _renderer = renderer; }
    Renderer* getRenderer() const { return _renderer; }

    // Colour of the frame behind every scene.
    void setClearColor(const Color4B& color) { _clearColor = color; }
    // Draws the running scene with the renderer now (mainLoop does it every
    // frame; a host that skips frames draws the one it wants).
    void drawScene();

private:
    Director();
    ~Director() = delete;
    void scheduleActionManager();
    void swapScenes();
    // The running scene leaves and is released; a pending one is released.
    void exitScenes();

    Size _winSize{640.0f, 960.0f};
    float _contentScaleFactor = 1.0f;
    double _animationInterval = 1.0 / 60.0;
    bool _depthTest = false;
    bool _paused = false;
    bool _ended = false;
    bool _inMainLoop = false;
    unsigned long _frameCount = 0;
    Scene* _runningScene = nullptr;
    Scene* _nextScene = nullptr;
    Scheduler* _scheduler;
    ActionManager* _actionManager;
    TouchDispatcher* _touchDispatcher;
    NotificationCenter* _notificationCenter;
    Renderer* _renderer = nullptr;
    Color4B _clearColor{0, 0, 0, 255};
};

}  // namespace engine
