#pragma once

#include "game/scenes/MessageButton.h"

namespace frw {
namespace res {
class font;
class manager;
class sprite;
namespace gui {
class menu;
}  // namespace gui
}  // namespace res
}  // namespace frw

// The level selection's channel and the messages its buttons post there.
constexpr const char* kSelectLevelsChannel = "SELECTLEVELS";
enum SelectLevelsMessage : unsigned {
    // With one int: the level chosen, 0 to 11.
    kSelectLevelsChoose = 0,
    kSelectLevelsBack = 1,
};

// One level of the grid: a tile with the level's number ("area.level", both
// counted from 1) and up to three stars for its best rating. A tap posts the
// level on the channel. The stars and the number follow the tile, press
// animation included. Created with one reference for the creator.
class SceneLevelsButton : public MessageButton {
public:
    // Adds itself to `menu`, and its stars and number label (priority 1001) to
    // `layer`, which must outlive the button's stay in it (see pop()).
    SceneLevelsButton(frw::res::manager* layer, frw::res::gui::menu* menu);
    // Releases the stars and the label.
    ~SceneLevelsButton() override;

    // Which level the tile stands for: shows its stars and number. An area
    // outside the progress record shows no stars.
    void setData(int area, int level);
    // Posts kSelectLevelsChoose with the level.
    void onPress() override;
    // Keeps the stars and the number on the tile, at its scale.
    void onUpdate(float dt) override;
    // Leaves the menu, and takes the stars and the label out of their layer.
    void pop() override;

    // -1 until setData.
    int _area;
    int _level;
    // Shown for one, two and three stars; owned.
    frw::res::sprite* _starLeft;
    frw::res::sprite* _starCenter;
    frw::res::sprite* _starRight;
    // "area.level"; owned, null when the font is missing.
    frw::res::font* _number;
};

// Top right of the grid: back to the world map, with the back sound.
class SceneLevelsButtonBack : public MessageButton {
public:
    // "mappa/Back.png"; posts kSelectLevelsBack.
    SceneLevelsButtonBack();
};
