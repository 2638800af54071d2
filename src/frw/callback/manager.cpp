#include "frw/callback/manager.h"

namespace frw {
namespace callback {

manager::manager() { _params.reserve(8); }

manager::~manager() {
    _listeners.clear();
    _params.clear();
}

// Function-local statics: created once on first use, destroyed at exit.
#define FRW_CALLBACK_KIND(Name) \
    manager* manager::Name() {  \
        static manager kind;    \
        return &kind;           \
    }

FRW_CALLBACK_KIND(BeforeUpdate)
FRW_CALLBACK_KIND(AfterUpdate)
FRW_CALLBACK_KIND(TouchBegan)
FRW_CALLBACK_KIND(TouchMove)
FRW_CALLBACK_KIND(TouchEnd)
FRW_CALLBACK_KIND(TouchTap)
FRW_CALLBACK_KIND(PauseOn)
FRW_CALLBACK_KIND(PauseOff)
FRW_CALLBACK_KIND(SocialConnected)
FRW_CALLBACK_KIND(SocialErrorConnected)
FRW_CALLBACK_KIND(SocialLogout)
FRW_CALLBACK_KIND(SocialLoginStarted)
FRW_CALLBACK_KIND(SocialLoginCancel)
FRW_CALLBACK_KIND(SocialLeaderboardReportDone)
FRW_CALLBACK_KIND(SocialLeaderboardReportError)
FRW_CALLBACK_KIND(SocialAchievementUnlock)
FRW_CALLBACK_KIND(SocialAchievementError)
FRW_CALLBACK_KIND(iADShowed)

#undef FRW_CALLBACK_KIND

manager& manager::operator+=(listener* l) {
    if (l) _listeners.insert(l);
    return *this;
}

manager& manager::operator-=(listener* l) {
    _listeners.erase(l);
    return *this;
}

void manager::dispatch() {
    // Walk a snapshot: a listener may unsubscribe itself or others (a bonus
    // effect that ends removes itself from the frame tick).
    const std::vector<listener*> snapshot(_listeners.begin(), _listeners.end());
    for (listener* l : snapshot) {
        if (_listeners.count(l)) l->onCallback(this);
    }
}

void manager::dispatch(float dt) {
    _dt = dt;
    dispatch();
}

void manager::dispatch(const std::string& param) {
    _params.push_back(param);
    _dt = 0.0f;
    dispatch();
    _params.clear();
}

}  // namespace callback
}  // namespace frw
