#pragma once
// Shared by the GUI tests: a running scene that updates its menus every
// frame as the game's scenes do, taps through the engine's touch dispatcher
// at logical positions, and buttons that log what they do.

#include "engine/touch/TouchDispatcher.h"
#include "frw/core/scene.h"
#include "frw/res/FontFixture.h"
#include "frw/res/detail/screenMapping.h"
#include "frw/res/gui/button.h"
#include "frw/res/gui/menu.h"

#include <string>
#include <vector>

namespace guitest {

constexpr float kFrame = 1.0f / 60.0f;

inline std::vector<std::string>& pressLog() {
    static std::vector<std::string> log;
    return log;
}

// A game-style button: logs its sound and its press by name.
class LoggedButton : public frw::res::gui::button {
public:
    LoggedButton(const char* name, float x, float y) : button(name, "buttons/play.png", nullptr) { position(x, y); }
    void sound() override { pressLog().push_back(_name + ":sound"); }
    void onPress() override { pressLog().push_back(_name + ":press"); }
    void onUpdate(float) override { ++_updates; }
    int _updates = 0;
};

// A scene that updates its menus every frame.
class MenuScene : public frw::core::scene {
public:
    MenuScene() : frw::core::scene("MENU SCENE") {}
    void update(float dt) override {
        for (frw::res::gui::menu* m : _menus) m->update(dt);
    }
    std::vector<frw::res::gui::menu*> _menus;
};

class GuiFixture : public fonttest::FontFixture {
protected:
    void SetUp() override {
        FontFixture::SetUp();
        pressLog().clear();
        useDevice(480, 800);
        restest::writePicture(packagePath("buttons/play.png"), 40, 20, engine::Color4B(255, 0, 0, 255));
        _scene = new MenuScene();
        engine::Director::getInstance()->runWithScene(_scene);
        _scene->release();
    }
    // Shows m in the running scene and updates it every frame.
    void show(frw::res::gui::menu* m, int z = 0) {
        _scene->push(m, z);
        _scene->_menus.push_back(m);
    }
    static void frames(int count) {
        for (int i = 0; i < count; ++i) engine::Director::getInstance()->mainLoop(kFrame);
    }
    // A finger down and up at a logical position.
    static void tap(float x, float y) {
        const engine::Point p = frw::res::detail::toDevice(engine::Point(x, y));
        engine::TouchDispatcher* touches = engine::Director::getInstance()->getTouchDispatcher();
        touches->touchesBegan(1, p.x, p.y);
        touches->touchesEnded(1, p.x, p.y);
    }
    static std::vector<std::string> log() { return pressLog(); }

    MenuScene* _scene = nullptr;
};

}  // namespace guitest
