#pragma once

#include "audio/Channel.h"
#include "engine/platform/StaticMethodBridge.h"
#include "frw/message/listener.h"
#include "frw/message/manager.h"
#include "frw/res/gui/menu.h"
#include "frw/res/manager.h"
#include "frw/snd/manager.h"
#include "frw/snd/soundset.h"
#include "game/scenes/SceneFixture.h"

#include <vector>

namespace hudtest {

constexpr float kFrame = 1.0f / 60.0f;

// A bare stand-in for the game scene: the GUI layer and the menu that the
// display, the pop-ups and the pause screen go into, updated every frame,
// and a record of the messages posted on "GAMESCENE".
class HudScene : public frw::core::scene, public frw::message::listener {
public:
    HudScene() : frw::core::scene("HudScene"), _layer(nullptr), _menu(nullptr) {}
    static frw::core::scene* createit_() { return new HudScene(); }

    void initialize() override {
        _layer = new frw::res::manager("GUI LAYER MANAGER", 0, 0, 0, 0);
        push(_layer, 30);
        _menu = new frw::res::gui::menu("MENU");
        push(_menu, 40);
        frw::message::manager::getInstance()->registerListener("GAMESCENE", this);
    }
    void update(float dt) override {
        _layer->update(dt);
        _menu->update(dt);
    }
    void finalize() override {
        pop(_menu);
        _menu->release();
        pop(_layer);
        _layer->release();
    }
    void onMessage(unsigned id, frw::message::parameters*) override { _messages.push_back(id); }

    frw::res::manager* _layer;
    frw::res::gui::menu* _menu;
    std::vector<unsigned> _messages;
};

inline const frw::core::SceneDefinition kHudRegistry[] = {{"HudScene", HudScene::createit_}, {nullptr, nullptr}};

// The whole game headless, standing in HudScene.
class HudFixture : public scenetest::SceneFixture {
protected:
    void SetUp() override {
        SceneFixture::SetUp();
        start(kHudRegistry);
        enter("HudScene");
        _scene = current<HudScene>();
        ASSERT_NE(_scene, nullptr);
    }
    void TearDown() override {
        engine::StaticMethodBridge::getInstance()->removeAllHandlers();
        SceneFixture::TearDown();
    }

    static frw::snd::manager* sound() { return frw::snd::manager::getInstance(); }
    // The last playback of an effect exists and is held.
    static bool isPaused(unsigned id) {
        frw::snd::soundset* set = sound()->findSfx(id);
        return set && set->_instance && set->_instance->_channel.isPaused();
    }
    // Counts the interstitial advertisements the shell is asked for.
    void countInterstitials() {
        engine::StaticMethodBridge::getInstance()->setHandler("com/quillon/platform/Platform",
                                                              "System_ChartboostShowInterestitial", "()V",
                                                              [this](const std::vector<engine::BridgeValue>&) {
                                                                  ++_interstitials;
                                                                  return engine::BridgeValue();
                                                              });
    }

    HudScene* _scene = nullptr;
    int _interstitials = 0;
};

}  // namespace hudtest
