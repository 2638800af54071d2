#pragma once

#include "engine/base/Ref.h"

#include <cstdint>
#include <string>

namespace frw {
namespace ipt {
class manager;
}  // namespace ipt

namespace core {

class scene;

// One row of a scene registry: a scene's name and the function that builds it.
// A registry is a constant array closed by a row whose name is null.
struct SceneDefinition {
    // Name used with setNextScene.
    const char* name;
    // Builds the scene, returned with one reference for the caller; null while the scene does not exist.
    scene* (*create)();
};

// The framework director: owns the running scene, switches scenes by name a
// few frames after a request, wraps each switch in the requested transition
// and runs the per-frame loop. One per process (see create / getInstance).
class director : public engine::Ref {
public:
    // The visual transition of a switch. 5, 32 and 33 repeat 4, 7 and 8; any
    // value outside 1 to 35 replaces the scene at once.
    enum TransitionType : int32_t {
        kTransitionNone = 0,
        kTransitionCrossFade = 1,
        kTransitionFadeBlack = 2,
        kTransitionFadeTilesBL = 3,
        kTransitionFadeTilesTR = 4,
        kTransitionFadeTilesTR2 = 5,
        kTransitionFlipAngular = 6,
        kTransitionFlipX = 7,
        kTransitionFlipY = 8,
        kTransitionJumpZoom = 9,
        kTransitionMoveInB = 10,
        kTransitionMoveInL = 11,
        kTransitionMoveInR = 12,
        kTransitionMoveInT = 13,
        kTransitionPageTurn = 14,
        kTransitionProgress = 15,
        kTransitionProgressHorizontal = 16,
        kTransitionProgressInOut = 17,
        kTransitionProgressOutIn = 18,
        kTransitionProgressRadialCCW = 19,
        kTransitionProgressRadialCW = 20,
        kTransitionProgressVertical = 21,
        kTransitionRotoZoom = 22,
        kTransitionShrinkGrow = 23,
        kTransitionSlideInB = 24,
        kTransitionSlideInL = 25,
        kTransitionSlideInR = 26,
        kTransitionSlideInT = 27,
        kTransitionSplitCols = 28,
        kTransitionSplitRows = 29,
        kTransitionTurnOffTiles = 30,
        kTransitionZoomFlipAngular = 31,
        kTransitionFlipX2 = 32,
        kTransitionFlipY2 = 33,
        kTransitionMoveOutTL = 34,
        kTransitionMoveOutInTL = 35,
    };

    // The name is not kept. Creates the message bus and the touch input manager
    // and registers the frame handler with the engine scheduler (every frame).
    director(const char* name, const SceneDefinition* scenes);
    // Unregisters the frame handler, releases the input manager, deletes the message bus.
    ~director() override;

    // Makes d the process-wide director.
    static void create(director* d);
    // The process-wide director, or null.
    static director* getInstance();
    // Deletes the process-wide director (the argument is not used).
    static void destroy(const SceneDefinition* scenes);

    // Asks the engine to end; the program exits.
    void close();
    // Requests a switch to the named scene. The first request switches at once
    // without transition; later ones are carried out at the fourth frame after
    // the request, and a new request restarts that delay. transition is a
    // TransitionType value; duration is in seconds.
    void setNextScene(const char* name, int transition, float duration);

    // Tells the PauseOn listeners, then pauses the engine.
    virtual void Pause();
    // Resumes the engine, then tells the PauseOff listeners.
    virtual void Resume();
    // Application and service hooks; the program does not call them.
    virtual void OnWillResignActive() {}
    virtual void OnBecomeActive() {}
    virtual void OnDidEnterBackground() {}
    virtual void OnWillEnterForeground() {}
    virtual void OnSocialSystemConnected() {}
    virtual void OnSocialSystemErrorConnection() {}
    virtual void OnSocialSystemLeaderboardReportError(const char*) {}
    virtual void OnSocialSystemLeaderboardReportDone() {}
    virtual void OnSocialSystemLeaderboardItem(const char*, const char*, int) {}
    virtual void OnSocialSystemAchievementsEarned(const char*, double) {}
    virtual void OnSocialSystemAchievementsEarnedDone() {}
    virtual void OnSocialSystemAchievementsEarnedError(const char*) {}
    virtual void OnSocialSystemAchievementsReset() {}
    virtual void OnAppDoRate_WantToRateIt() {}
    virtual void OnGrabFileDownloadCompleted(std::string, void*, int) {}
    virtual void OnGrabFileDownloadCompletedError(std::string) {}
    virtual void onInitialize() {}
    virtual void onFinalize() {}
    // The game's per-frame work after the director's own; not called in the frame of a switch.
    virtual void onUpdate(float) {}
    virtual void onRender(float) {}

    // The frame handler: frame clock, switch state machine, BeforeUpdate, onUpdate.
    void _update(float dt);

    // The registry given to the constructor.
    const SceneDefinition* _scenes;
    // Switch state: -1 idle, 0 switch due, 1 settling, 2 running, 3 and 4 delay.
    int32_t _state;
    // The scene last handed to the engine (the engine holds it); null before the first.
    scene* _scene;
    // Name of the scene most recently switched to.
    std::string _sceneName;
    // The pending request; empty when none.
    std::string _nextSceneName;
    // Transition and its duration (seconds) of the pending request.
    TransitionType _transition;
    float _duration;
    // The touch input manager.
    ipt::manager* _input;

private:
    const SceneDefinition* find(const std::string& name) const;
    static void clearSceneBindings();
    void switchScene(const SceneDefinition* row);
};

}  // namespace core
}  // namespace frw
