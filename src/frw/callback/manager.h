#pragma once

#include "frw/callback/listener.h"

#include <set>
#include <string>
#include <vector>

namespace engine {
class Touch;
class TouchEvent;
}  // namespace engine

namespace frw {
namespace callback {

// One kind of synchronous event (frame tick, touch, pause, social service
// answers). Each kind is a single object reached through its static function,
// so the pointer identifies the kind. The dispatcher fills the data fields and
// then calls every listener in address order.
class manager {
public:
    virtual ~manager();

    // The kinds. Each returns the same object on every call; it is created on first use.
    static manager* BeforeUpdate();
    static manager* AfterUpdate();
    static manager* TouchBegan();
    static manager* TouchMove();
    static manager* TouchEnd();
    static manager* TouchTap();
    static manager* PauseOn();
    static manager* PauseOff();
    static manager* SocialConnected();
    static manager* SocialErrorConnected();
    static manager* SocialLogout();
    static manager* SocialLoginStarted();
    static manager* SocialLoginCancel();
    static manager* SocialLeaderboardReportDone();
    static manager* SocialLeaderboardReportError();
    static manager* SocialAchievementUnlock();
    static manager* SocialAchievementError();
    static manager* iADShowed();

    // Subscribes l; a listener already subscribed stays once.
    manager& operator+=(listener* l);
    // Unsubscribes l when present.
    manager& operator-=(listener* l);
    // Whether l is subscribed.
    bool contains(listener* l) const { return _listeners.count(l) != 0; }

    // Calls every listener with this kind. Listeners may add or remove listeners
    // of this kind meanwhile: one removed before its turn is skipped, one added
    // waits for the next dispatch.
    void dispatch();
    // Sets the frame time and dispatches.
    void dispatch(float dt);
    // Dispatches with one text parameter, readable as _params[0] during the calls;
    // _dt is 0 and the parameters are emptied afterwards.
    void dispatch(const std::string& param);
    // Drops every listener (the director does this at each scene switch).
    void clear() { _listeners.clear(); }

    // Touch kinds: the engine's identifier of the touch.
    int _id = 0;
    // Touch kinds: location in view coordinates (origin top-left, y down, pixels).
    float _x = 0.0f;
    float _y = 0.0f;
    // Touch kinds: the engine's objects of the touch being dispatched.
    engine::Touch* _touch = nullptr;
    engine::TouchEvent* _event = nullptr;
    // Frame time for BeforeUpdate; 0 for every other kind.
    float _dt = 0.0f;
    // Text parameters of the social kinds.
    std::vector<std::string> _params;
    // The subscribers, in address order.
    std::set<listener*> _listeners;

private:
    manager();
    manager(const manager&) = delete;
    manager& operator=(const manager&) = delete;
};

}  // namespace callback
}  // namespace frw
