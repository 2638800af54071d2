#pragma once

#include "engine/node/Scene.h"

namespace engine {
class LabelBMFont;
class Sprite;
}  // namespace engine

namespace host {

// The engine's own scene, shown until a game starts one: a background, a ball
// sprite drawn in code, a bitmap-font label (its font generated at start into
// the writable directory), a TTF label and a menu button that counts its
// presses on the bitmap-font label and makes the ball jump.
class DemoScene : public engine::Scene {
public:
    // A new autoreleased demo scene laid out for the director's window size.
    static DemoScene* create();
    bool init() override;

    // Presses of the button so far.
    int getPressCount() const { return _presses; }

private:
    void onButtonPressed();

    engine::Sprite* _ball = nullptr;
    engine::LabelBMFont* _counter = nullptr;
    int _presses = 0;
};

}  // namespace host
