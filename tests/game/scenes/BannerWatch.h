#pragma once

#include "engine/director/Director.h"
#include "engine/transition/TransitionScene.h"
#include "frw/core/director.h"
#include "frw/core/scene.h"
#include "frw/res/sprite.h"
#include "game/Achievements.h"

#include <string>
#include <vector>

namespace scenetest {

// Follows the achievements' banner frame by frame. A notice lasts from the
// frame its banner starts sliding in to the frame it has slid out; for each
// it counts the frames and those on which the banner was drawn where the
// player looks: in the running scene, or, while a transition runs, in one of
// the two scenes it shows. Call look() after every frame.
class BannerWatch {
public:
    struct Notice {
        int id;
        // The scene running when the notice started.
        std::string scene;
        int frames = 0;
        int framesOnScreen = 0;
    };

    void look() {
        Achievements* achievements = Achievements::getInstance();
        if (!achievements || achievements->_noticeState == -1) {
            _active = false;
            return;
        }
        if (!_active) {
            _active = true;
            _notices.push_back({achievements->_current, runningName()});
        }
        Notice& notice = _notices.back();
        ++notice.frames;
        if (onScreen(achievements)) ++notice.framesOnScreen;
    }

    const std::vector<Notice>& notices() const { return _notices; }
    // The notices started while `scene` was running.
    std::vector<Notice> noticesIn(const std::string& scene) const {
        std::vector<Notice> found;
        for (const Notice& n : _notices) {
            if (n.scene == scene) found.push_back(n);
        }
        return found;
    }
    bool showing() const { return _active; }

    // A whole notice: 0.5 s in, 3 s held, 0.5 s out, at 60 frames a second.
    static constexpr int kNoticeFrames = 240;

private:
    static std::string runningName() {
        frw::core::director* d = frw::core::director::getInstance();
        return d ? d->_sceneName : std::string();
    }

    static bool onScreen(Achievements* achievements) {
        frw::core::director* d = frw::core::director::getInstance();
        frw::core::scene* holder = achievements->_scene;
        if (!d || !holder || achievements->getParent() != holder) return false;
        if (!achievements->_banner || !achievements->_banner->isVisible()) return false;
        engine::Scene* shown = engine::Director::getInstance()->getRunningScene();
        if (shown == holder) return holder == d->_scene;
        auto* transition = dynamic_cast<engine::TransitionScene*>(shown);
        return transition && (transition->getInScene() == holder || transition->getOutScene() == holder);
    }

    std::vector<Notice> _notices;
    bool _active = false;
};

}  // namespace scenetest
