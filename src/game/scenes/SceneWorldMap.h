#pragma once

#include "frw/callback/listener.h"
#include "frw/core/scene.h"
#include "frw/math/path.h"
#include "frw/message/listener.h"
#include "game/scenes/Baloon.h"
#include "game/scenes/WorldMapAree.h"

#include <cstdint>
#include <list>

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

class TextBaloon;
class WorldMapButtonBack;
class WorldMapButtonTutorial;

// The world map of the eight areas. A tap on an area shows the stars it holds
// (or, when locked, the stars it needs); a second tap on the same area opens
// its level selection. Zivaz floats up to introduce the map the first time
// it is ever shown, Radede each time areas have just been opened; while one
// of them speaks the map takes no taps. Buttons lead back to the menu and,
// once the tutorial has been seen, to a replay of it. Listens on "WORLDMAP"
// and to TouchEnd.
class SceneWorldMap : public frw::core::scene, public frw::message::listener, public frw::callback::listener {
public:
    // What the map is doing: its entrance, a character's visit, taking taps, leaving.
    enum State : int32_t {
        kStarting = 1,
        kIntroCheck = 2,
        kZivazArriving = 3,
        kZivazWaiting = 4,
        kZivazSpeaking = 5,
        kZivazLeaving = 6,
        kRadedeWaiting = 7,
        kRadedeArriving = 8,
        kRadedeSpeaking = 9,
        kRadedeLeaving = 10,
        kMapOpen = 11,
        kStatusOpen = 12,
        kToMenu = 13,
        kToLevels = 14,
        kToTutorial = 15,
        kLeaving = 16,
    };

    // name is the registry name; nothing is built before initialize.
    explicit SceneWorldMap(const char* name);
    // The registry's create function for "SceneWorldMap".
    static frw::core::scene* createit_();

    // Builds the map, its characters and buttons; the map opens after 0.5 s.
    void initialize() override;
    // Plays the map music.
    void transitionFinish() override;
    // Runs the entrance, the characters, the markers and the way out.
    void update(float dt) override;
    // Releases everything initialize built; the map music goes on only into the level selection.
    void finalize() override;
    // TouchEnd: advances a character's speech or handles a tap on the map.
    void onCallback(frw::callback::manager* kind) override;
    // The "WORLDMAP" messages; other ids are ignored.
    void onMessage(unsigned id, frw::message::parameters* p) override;

    // Puts an unlocked marker on every area opened since the last visit and
    // lets Radede announce them; then forgets them.
    void checkUnlock();
    // The back key: ends a character's speech, closes an area's marker, else
    // what the back button does while it takes taps. False when it did nothing.
    bool back();
    // Brings Radede's speech bubble in; the buttons wait until he has left.
    void showRadede();
    // A marker on the sprite layer, kept in the marker list and shown at
    // layout (x, y); the list owns it.
    Baloon* createBaloon(Baloon::Type kind, float x, float y);
    Baloon* createBaloon(Baloon::Type kind, int number, float x, float y);
    Baloon* createBaloon(int number, float x, float y);

    // "LAYER BACKGROUND" (picture and light) and "LAYER SPRITES" (characters, stars, markers); owned.
    frw::res::manager* _background;
    frw::res::manager* _sprites;
    // The map picture, its glowing light and the two characters; owned.
    frw::res::sprite* _picture;
    frw::res::sprite* _light;
    frw::res::sprite* _zivaz;
    frw::res::sprite* _radede;
    // The star beside the total; owned.
    frw::res::sprite* _starIcon;
    // The player's total of stars, two digits at least.
    frw::res::font* _starCount;
    // Owned; disabled while the map takes no taps.
    WorldMapButtonBack* _back;
    // Made always, shown only once "/tutorial" exists.
    WorldMapButtonTutorial* _tutorial;
    // The marker last opened over an area, or null; one of _baloons.
    Baloon* _open;
    // "MENU" with the buttons; owned.
    frw::res::gui::menu* _menu;
    // The characters' speech bubble; owned.
    TextBaloon* _textBaloon;
    // Every marker on screen; owned.
    std::list<Baloon*> _baloons;
    // 0.5 s before the map opens or Zivaz comes.
    frw::math::path<float> _startDelay;
    // Opacity 0..1 of the light.
    frw::math::path<float> _lightPath;
    // Layout y of the characters.
    frw::math::path<float> _zivazArrival;
    // The speaking character floating 4 units down and back.
    frw::math::path<float> _bob;
    // Layout y of Zivaz leaving and of Radede coming and leaving.
    frw::math::path<float> _zivazDeparture;
    frw::math::path<float> _radedeArrival;
    frw::math::path<float> _radedeDeparture;
    // The tap rectangles of the areas.
    WorldMapAree _aree;
    // One of State.
    int32_t _state;

private:
    // The map takes taps: state kMapOpen, buttons enabled.
    void openMap();
    void enableButtons(bool enabled);
    // Handles a tap at layout point p while the map is open or a status marker is.
    void tapMap(const engine::Point& p);
    void tapStatus(const engine::Point& p);
    // The speaking character's bubble closes and the character leaves.
    void endSpeech();
    // Keeps a marker in the list and shows it.
    Baloon* keep(Baloon* baloon, float x, float y);
    // Hides the open marker, if any, and forgets it.
    void closeOpen();
    // Advances every marker, dropping those that have disappeared.
    void updateBaloons(float dt);
    // Starts the bobbing of a character around layout height y.
    void startBob(float y);
    // Sets a character's layout y, keeping its x.
    static void moveTo(frw::res::sprite* character, float y);
};
