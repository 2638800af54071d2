#pragma once

#include "frw/core/scene.h"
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

class SceneLevelsButton;
class SceneLevelsButtonBack;

// The twelve levels of the current area as a grid of tiles with their stars.
// Choosing one makes it the current level of the progress record and starts
// the game (the very first choice ever shows the tutorial first); the back
// button returns to the world map. Listens on "SELECTLEVELS".
class SelectLevels : public frw::core::scene, public frw::message::listener {
public:
    // 0 choosing, 2 level chosen, 3 back, 4 leaving.
    enum State : int32_t { kChoosing = 0, kChosen = 2, kBack = 3, kLeaving = 4 };
    // One tile for each level of an area.
    static constexpr int kButtons = 12;

    // Nothing is built before initialize.
    SelectLevels();
    // The registry's create function for "SelectLevels".
    static frw::core::scene* createit_();

    // Builds the background, the grid of the current area and the back button.
    void initialize() override;
    // Plays the map music and brings in the achievements overlay.
    void transitionFinish() override;
    // Updates the tiles; carries out a choice or the way back.
    void update(float dt) override;
    // Releases everything initialize built; the map music goes on only into the world map.
    void finalize() override;
    // kSelectLevelsChoose (level in the first int) and kSelectLevelsBack; other ids are ignored.
    void onMessage(unsigned id, frw::message::parameters* p) override;

    // "LAYER BACKGROUND" with the picture, "LAYER BUTTON" with the stars and
    // numbers, "MENU GUI" with the tiles and the back button; owned.
    frw::res::manager* _background;
    frw::res::manager* _buttonLayer;
    frw::res::gui::menu* _menu;
    // The background picture; owned.
    frw::res::sprite* _picture;
    // Level 0 first; owned.
    SceneLevelsButton* _buttons[kButtons];
    // Owned.
    SceneLevelsButtonBack* _back;
    // One of State.
    int32_t _state;
};
