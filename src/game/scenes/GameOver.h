#pragma once

#include "frw/callback/listener.h"
#include "frw/core/scene.h"
#include "frw/math/path.h"
#include "frw/message/listener.h"

#include <cstdint>

namespace frw {
namespace res {
class manager;
class sprite;
namespace gui {
class menu;
}  // namespace gui
}  // namespace res
}  // namespace frw

class ButtonGameOverExit;
class ButtonGameOverRestart;
class TextBaloon;

// The scene after a lost level: a small picture (a plane swaying, a pulsing
// light, Zivaz and Radede crossing the bottom edge once) while the speech
// bubble says text 3000 to the game-over music; then two buttons fade in, to
// play the level again or to leave for the main menu. Touches elsewhere do
// nothing and the text cannot be hurried. The progress record is not touched.
class GameOver : public frw::core::scene, public frw::callback::listener, public frw::message::listener {
public:
    // Steps of the scene.
    enum State : int32_t {
        kStateLeaving = 0,
        kStateDelay = 1,
        kStateText = 2,
        kStateBaloonAppearing = 3,
        kStateButtonsAppearing = 4,
        kStateWaiting = 5,
        kStateRestart = 6,
        kStateExit = 7,
    };
    // The channel of the scene's buttons and its messages.
    static constexpr const char* kChannel = "GAMEOVER";
    static constexpr unsigned kMessageExit = 0;
    static constexpr unsigned kMessageRestart = 2;

    GameOver();
    // The registry's create function for "SceneGameOver".
    static frw::core::scene* createit_();

    // Layers, pictures, paths, the bubble and the disabled, transparent buttons.
    void initialize() override;
    void update(float dt) override;
    // Gives back everything initialize made and stops the music.
    void finalize() override;
    // Exit and restart disable both buttons and leave on the next frame; other ids are ignored.
    void onMessage(unsigned int id, frw::message::parameters* params) override;
    // Touches have no effect here.
    void onCallback(frw::callback::manager* kind) override;

    // "LAYER BACKGROUND" (the background picture) and "LAYER BUTTONS" (the others); owned.
    frw::res::manager* _background;
    frw::res::manager* _sprites;
    // The buttons' menu, also "LAYER BUTTONS"; owned.
    frw::res::gui::menu* _menu;
    // The speech bubble; owned.
    TextBaloon* _balloon;
    // The pictures; owned.
    frw::res::sprite* _picture;
    frw::res::sprite* _plane;
    frw::res::sprite* _light;
    frw::res::sprite* _zivaz;
    frw::res::sprite* _radede;
    // 0.5 s before the bubble appears.
    frw::math::path<float> _startDelay;
    // The plane's x, swaying between 157 and 161.
    frw::math::path<float> _planeX;
    // The light's opacity (0..1), 1 to 0.6 and back.
    frw::math::path<float> _lightFade;
    // The characters' positions: one crossing each, bobbing all along.
    frw::math::path<float> _zivazX;
    frw::math::path<float> _zivazY;
    frw::math::path<float> _radedeX;
    frw::math::path<float> _radedeY;
    int32_t _state;
    // Owned; held by the menu while the scene runs.
    ButtonGameOverExit* _exit;
    ButtonGameOverRestart* _restart;
    // Both buttons' alpha (0..1): 0 until the text is shown, then 1 s to full.
    frw::math::path<float> _buttonFade;

private:
    void enableButtons(bool enabled);
};
