/*
 * Runs the world map as a state machine that update advances once a frame: timed entrances and
 * speeches move on when their path or the speech bubble reports its end, the rest on touches and
 * button messages. Touches arrive in onCallback, which hands them to a speech or to the area hit
 * test, depending on the state. Button messages only record where to go, and the next update asks
 * the director for that scene. Area markers live in one list that updateBaloons prunes, while
 * _open merely points into it. initialize must run before anything else touches the scene's parts,
 * and finalize undoes it.
 */
#include "game/scenes/SceneWorldMap.h"

#include "frw/callback/manager.h"
#include "frw/core/director.h"
#include "frw/ipt/designPoint.h"
#include "frw/message/manager.h"
#include "frw/res/font.h"
#include "frw/res/gui/menu.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"
#include "frw/snd/manager.h"
#include "game/Achievements.h"
#include "game/GameData.h"
#include "game/MarkerFile.h"
#include "game/MyDirector.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneParts.h"
#include "game/scenes/TextBaloon.h"
#include "game/scenes/WorldMapButtons.h"

#include <initializer_list>
#include <vector>

namespace {

using Path = frw::math::path<float>;

// Layers are pushed at rising z: the background without one, then sprites, menu and speech bubble,
// the bubble one step past the menu.
constexpr int kSpriteLayerZ = 100;
constexpr int kMenuZ = 300;
constexpr int kTextBaloonZ = 301;
// Kept as an int so that offsets such as + 10 or + 15 can be added to order sprites within one
// layer.
constexpr int kNormal = static_cast<int>(frw::res::overlaybase::kPriorityNormal);

// Below the bottom edge, where the characters wait, and where they stop to speak.
constexpr float kOffScreenY = 576.0f;
// An arriving character covers 576 - 200 = 376 units in the 0.5 s of its flight.
constexpr float kSpeakingY = 200.0f;
constexpr float kBobDepth = 4.0f;
// Two values over 1 s: 0.5 s.
constexpr float kFlightTime = 1.0f;
constexpr float kBobTime = 4.0f;
constexpr float kLightTime = 10.0f;
constexpr float kTextBaloonTime = 1.0f;
constexpr float kSwitchTime = 1.0f;
constexpr unsigned kZivazText = 2000;
constexpr unsigned kRadedeText = 2001;
// The star total, centred in the dark slot of the counter picture at (10, 3).
constexpr const char* kStarCountFont = "fonts/gamegui.fnt";
constexpr float kStarCountWidth = 60.0f;
constexpr float kStarCountScale = 0.8f;
const engine::Point kStarCountAt(71.0f, 27.0f);
const engine::Color3B kStarCountColour(255, 255, 255);
// Areas 2 to 7 each have an achievement for completing them.
constexpr int kFirstAchievementArea = 2;

// Reads the state left by the last update of the path, so update it first in the same frame.
bool finished(const Path& path) { return path._state == Path::kPathFinished; }

// A sprite of a sprite definition, playing "idle", at draw priority z in layer;
// an empty sprite when the definition cannot be read, so the map still runs.
frw::res::sprite* character(const char* file, const char* name, int z, frw::res::manager* layer) {
    frw::res::sprite* s = frw::res::sprite::create(file, name);
    if (!s) s = frw::res::sprite::create();
    s->playAnimation("idle");
    s->priority(z);
    s->setOpacity(255);
    s->push(layer);
    return s;
}

}  // namespace

SceneWorldMap::SceneWorldMap(const char* name)
    : frw::core::scene(name),
      _background(nullptr),
      _sprites(nullptr),
      _picture(nullptr),
      _light(nullptr),
      _zivaz(nullptr),
      _radede(nullptr),
      _starIcon(nullptr),
      _starCount(nullptr),
      _back(nullptr),
      _tutorial(nullptr),
      _open(nullptr),
      _menu(nullptr),
      _textBaloon(nullptr),
      _state(kStarting) {}

frw::core::scene* SceneWorldMap::createit_() { return new SceneWorldMap("SceneWorldMap"); }

// Parts are built hidden or idle: the characters wait below the screen and the buttons are
// disabled until openMap. Layers are pushed first, because sprites, digits and buttons are then
// pushed into them.
void SceneWorldMap::initialize() {
    _open = nullptr;
    _background = new frw::res::manager("LAYER BACKGROUND", 0, 0, 0, 0);
    _sprites = new frw::res::manager("LAYER SPRITES", 0, 0, 0, 0);
    _textBaloon = new TextBaloon(false);
    _menu = new frw::res::gui::menu("MENU");
    push(_background);
    push(_sprites, kSpriteLayerZ);
    push(_menu, kMenuZ);
    push(_textBaloon, kTextBaloonZ);

    _picture = frw::res::sprite::create("mappa/Sfondo.jpg");
    _picture->priority(kNormal);
    _picture->push(_background);
    _light = character("mappa/mappa_luce.xml", "mappa_luce", kNormal + 10, _background);
    _zivaz = character("mappa/mappa_baloon_zivaz.xml", "mappa_baloon_zivaz", kNormal, _sprites);
    _zivaz->position(-50.0f, kOffScreenY);
    _radede = character("mappa/mappa_baloon_radede.xml", "mappa_baloon_radede", kNormal + 15, _sprites);
    _radede->position(370.0f, kOffScreenY);
    _starIcon = character("mappa/mappa_stelle_totali.xml", "mappa_stelle_totali", kNormal, _sprites);
    _starIcon->position(10.0f, 3.0f);
    // The outlined score digits, light on the counter's dark slot, read at a glance on any phone.
    _starCount = frw::res::font::create(kStarCountFont, frw::res::kFontAlignCenter, kStarCountWidth);
    // The font may fail to load; the map then runs without the digits, and update tests the
    // pointer again before writing the total.
    if (_starCount) {
        _starCount->_priority = kNormal + 1;
        _starCount->setColor(kStarCountColour);
        _starCount->scale(kStarCountScale);
        _starCount->position(kStarCountAt);
        _starCount->push(_sprites);
    }

    _back = new WorldMapButtonBack();
    _back->position(280.0f, 35.0f);
    _back->disable();
    _menu->push(_back);
    // Created even when the replay is not offered, because enableButtons works on both buttons
    // without a null test; only the push into the menu depends on the marker file.
    _tutorial = new WorldMapButtonTutorial();
    _tutorial->position(210.0f, 35.0f);
    _tutorial->disable();
    if (marker::exists("/tutorial")) _menu->push(_tutorial);

    // The light dims from full to 0.6 and back for as long as the scene runs.
    _lightPath = Path(kLightTime, {1.0f, 0.6f, 1.0f});
    _lightPath._loop = true;
    _lightPath.start();
    _startDelay = Path(kFlightTime, {1.0f, 0.0f});
    _startDelay.start();
    // The four flights are only prepared here; each is started by the step that sends its
    // character off, so a path runs from its beginning whenever the visit happens.
    _zivazArrival = Path(kFlightTime, {kOffScreenY, kSpeakingY});
    _zivazDeparture = Path(kFlightTime, {kSpeakingY, kOffScreenY});
    _radedeArrival = Path(kFlightTime, {kOffScreenY, kSpeakingY});
    _radedeDeparture = Path(kFlightTime, {kSpeakingY, kOffScreenY});

    *frw::callback::manager::TouchEnd() += this;
    // Both subscriptions are made once all the parts exist, since the handlers use the bubble, the
    // buttons and the markers without null tests.
    frw::message::manager::getInstance()->registerListener(kWorldMapChannel, this);

    GameData* data = MyDirector::getGameData();
    if (Achievements* achievements = Achievements::getInstance()) {
        // Every completed area is reported on each visit, not just newly completed ones. Indices
        // start at 0: area 2 gives 0, area 7 gives 5.
        for (int area = kFirstAchievementArea; area < GameData::kAreas; ++area) {
            if (data->isAreaCompleted(area)) achievements->EndScatola(area - kFirstAchievementArea);
        }
    }
    _state = kStarting;
    Achievements::moveInto(this);
}

void SceneWorldMap::transitionFinish() { frw::snd::manager::getInstance()->play(kSoundMapMusic); }

// Layers, bubble and menu advance before the switch, so the bubble's phase tested there is already
// this frame's. The light, the markers and the star total are refreshed in every state.
void SceneWorldMap::update(float dt) {
    _sprites->update(dt);
    _textBaloon->update(dt);
    _menu->update(dt);
    GameData* data = MyDirector::getGameData();
    frw::core::director* director = frw::core::director::getInstance();
    switch (_state) {
        case kStarting:
            _startDelay.update(dt);
            if (finished(_startDelay)) _state = kIntroCheck;
            break;
        case kIntroCheck:
            if (data->_mapIntroDone) {
                // openMap has to come first: checkUnlock may replace the open state with Radede's
                // visit and disable the buttons again, which a later openMap would undo.
                openMap();
                checkUnlock();
            } else {
                // Saved before Zivaz speaks: leaving during the speech does not bring it back.
                _state = kZivazArriving;
                data->_mapIntroDone = 1;
                data->save();
                _zivazArrival.start();
            }
            break;
        case kZivazArriving:
            moveTo(_zivaz, _zivazArrival.update(dt));
            if (finished(_zivazArrival)) {
                // The bob starts from the height where the flight ended, so Zivaz does not jump:
                // 200, 204, 200. It goes on unbroken while the bubble fades in and he speaks.
                startBob(_zivaz->position().y);
                _textBaloon->show(kTextBaloonTime);
                _state = kZivazWaiting;
            }
            break;
        case kZivazWaiting:
            moveTo(_zivaz, _bob.update(dt));
            // The text may only be asked for once the bubble has fully appeared; show with a text
            // replaces the bubble's phase and would cut its fade-in short.
            if (_textBaloon->isBaloon()) {
                _textBaloon->show(kZivazText, engine::Color3B::black());
                _state = kZivazSpeaking;
            }
            break;
        case kZivazSpeaking:
            moveTo(_zivaz, _bob.update(dt));
            break;
        case kZivazLeaving:
            moveTo(_zivaz, _zivazDeparture.update(dt));
            if (finished(_zivazDeparture)) {
                data->_mapIntroDone = 1;
                data->save();
                // By now the bubble has long faded out (0.25 s against the 0.5 s flight), so
                // checkUnlock can bring it in again for Radede.
                openMap();
                checkUnlock();
            }
            break;
        case kRadedeWaiting:
            // Unlike Zivaz, Radede flies in after the bubble, while the text is already fading in.
            if (_textBaloon->isBaloon()) {
                _state = kRadedeArriving;
                _radedeArrival.start();
                _textBaloon->show(kRadedeText, engine::Color3B::black());
            }
            break;
        case kRadedeArriving:
            moveTo(_radede, _radedeArrival.update(dt));
            // Waits for both the flight and the text. The text is therefore whole when the
            // speaking state begins, and a single touch ends this speech, whereas Zivaz's may need
            // one touch to complete the text and another to end it.
            if (finished(_radedeArrival) && _textBaloon->isText()) {
                startBob(_radede->position().y);
                _state = kRadedeSpeaking;
            }
            break;
        case kRadedeSpeaking:
            moveTo(_radede, _bob.update(dt));
            break;
        case kRadedeLeaving:
            moveTo(_radede, _radedeDeparture.update(dt));
            if (finished(_radedeDeparture)) openMap();
            break;
        case kToMenu:
            // Moving to kLeaving at once makes this request happen a single time; the switch does
            // nothing in that state on later frames.
            director->setNextScene("SceneMenu", frw::core::director::kTransitionFadeBlack, kSwitchTime);
            _state = kLeaving;
            break;
        case kToLevels:
            director->setNextScene("SelectLevels", frw::core::director::kTransitionSlideInR, kSwitchTime);
            _state = kLeaving;
            break;
        case kToTutorial:
            director->setNextScene("SceneTutorialSafe", frw::core::director::kTransitionFadeBlack, kSwitchTime);
            _state = kLeaving;
            break;
        default:
            break;
    }
    // Truncated to 8 bits: 1.0 gives 255, 0.6 gives 153.
    _light->setOpacity(static_cast<uint8_t>(static_cast<int>(_lightPath.update(dt) * 255.0f)));
    updateBaloons(dt);
    if (_starCount) _starCount->text("%02d", data->getTotalStars());
}

void SceneWorldMap::finalize() {
    Achievements::leaveScene(this);
    frw::core::director* director = frw::core::director::getInstance();
    // The music plays on when the director's scene name is "SelectLevels", which uses the same
    // track; any other destination stops it, as does a missing director.
    if (!director || director->_sceneName != "SelectLevels") frw::snd::manager::getInstance()->stop(kSoundMapMusic);
    // Forgets the opened areas even if the visit ended before checkUnlock could announce them.
    MyDirector::getGameData()->clearFlagsUnlock();
    *frw::callback::manager::TouchEnd() -= this;
    if (frw::message::manager* bus = frw::message::manager::getInstance()) bus->unRegisterListener(kWorldMapChannel);
    dropPart(_picture);
    dropPart(_light);
    dropPart(_zivaz);
    dropPart(_radede);
    dropPart(_starIcon);
    dropPart(_starCount);
    dropPart(_back);
    dropPart(_tutorial);
    // Markers go before the sprite layer they were created on. _open points at one of them, so it
    // is cleared without a delete of its own.
    for (Baloon* baloon : _baloons) delete baloon;
    _baloons.clear();
    _open = nullptr;
    dropPart(_background);
    dropPart(_sprites);
    dropPart(_textBaloon);
    pop(_menu);
    _menu->release();
    _menu = nullptr;
}

// The tap sound plays for every ended touch, also in states that otherwise ignore it, such as a
// character's flight.
void SceneWorldMap::onCallback(frw::callback::manager* kind) {
    if (kind != frw::callback::manager::TouchEnd()) return;
    frw::snd::manager::getInstance()->play(kSoundTap);
    switch (_state) {
        case kZivazSpeaking:
        case kRadedeSpeaking:
            // A touch during the text's fade-in only completes it; the next one ends the speech.
            if (!_textBaloon->isText()) {
                _textBaloon->tap();
            } else {
                endSpeech();
            }
            break;
        case kMapOpen:
            tapMap(frw::ipt::designPoint(kind));
            break;
        case kStatusOpen:
            tapStatus(frw::ipt::designPoint(kind));
            break;
        default:
            break;
    }
}

// Call only while a character speaks: any state other than kZivazSpeaking is taken as Radede's.
// The bubble fades while the character flies off.
void SceneWorldMap::endSpeech() {
    _textBaloon->hide();
    if (_state == kZivazSpeaking) {
        _state = kZivazLeaving;
        _zivazDeparture.start();
    } else {
        _state = kRadedeLeaving;
        _radedeDeparture.start();
    }
}

// Returns false during flights, waits and scene changes, leaving those to run their course. A
// speech is ended at once, even with its text still fading in.
bool SceneWorldMap::back() {
    switch (_state) {
        case kZivazSpeaking:
        case kRadedeSpeaking:
            endSpeech();
            return true;
        case kStatusOpen:
            _state = kMapOpen;
            // The marker may already have disappeared by itself, with updateBaloons clearing
            // _open, and closeOpen does not test for null.
            if (_open) closeOpen();
            return true;
        case kMapOpen:
            if (!_back->_enabled) return false;
            _back->onPress();
            return true;
        default:
            return false;
    }
}

// Only the state is set here; update makes the scene change. Disabling the buttons keeps a second
// press from replacing the destination, and an unknown id returns before that.
void SceneWorldMap::onMessage(unsigned id, frw::message::parameters*) {
    switch (id) {
        case kWorldMapBack:
            _state = kToMenu;
            break;
        case kWorldMapTutorial:
            _state = kToTutorial;
            break;
        case kWorldMapEnterArea:
            _state = kToLevels;
            break;
        default:
            return;
    }
    enableButtons(false);
}

// Several areas can open at once. Each gets its marker, but _open keeps only the last, and the
// repeated showRadede calls merely restart the same bubble fade, so there is one speech for all.
// With no known area opened, the state stays as openMap left it.
void SceneWorldMap::checkUnlock() {
    GameData* data = MyDirector::getGameData();
    std::vector<int> opened;
    data->getUnlockArea(opened);
    for (int index : opened) {
        const WorldMapAree::area* area = _aree.get(index);
        if (!area) continue;
        const engine::Point at = area->anchor();
        _open = createBaloon(Baloon::kUnlocked, at.x, at.y);
        showRadede();
    }
    data->clearFlagsUnlock();
}

// Overrides the open map: taps on areas are ignored from here until Radede has left and openMap
// runs again.
void SceneWorldMap::showRadede() {
    _state = kRadedeWaiting;
    _textBaloon->show(kTextBaloonTime);
    enableButtons(false);
}

Baloon* SceneWorldMap::createBaloon(Baloon::Type kind, float x, float y) {
    return keep(new Baloon(_sprites, kind), x, y);
}

Baloon* SceneWorldMap::createBaloon(Baloon::Type kind, int number, float x, float y) {
    return keep(new Baloon(_sprites, kind, number), x, y);
}

// The type of the first argument picks the overload: a Baloon::Type makes a marker of that kind, a
// plain int one that shows an area's star count.
Baloon* SceneWorldMap::createBaloon(int number, float x, float y) { return keep(new Baloon(_sprites, number), x, y); }

// From here the list owns the marker: updateBaloons deletes it once it has disappeared, or
// finalize does. Callers may keep the pointer only as _open, which both of them reset.
Baloon* SceneWorldMap::keep(Baloon* baloon, float x, float y) {
    _baloons.push_back(baloon);
    baloon->show(x, y);
    return baloon;
}

void SceneWorldMap::openMap() {
    _state = kMapOpen;
    enableButtons(true);
}

void SceneWorldMap::enableButtons(bool enabled) {
    for (frw::res::gui::button* button : std::initializer_list<frw::res::gui::button*>{_back, _tutorial}) {
        if (enabled) {
            button->enable();
        } else {
            button->disable();
        }
    }
}

// Taps outside the areas do nothing. If a marker is still open, a tap on any area just closes it
// and a further tap is needed to open another. A locked area leaves the state at kMapOpen, so its
// level selection cannot be reached; an unlocked one becomes the current area and moves to
// kStatusOpen.
void SceneWorldMap::tapMap(const engine::Point& p) {
    const WorldMapAree::area* area = _aree.find(p);
    if (!area) return;
    if (_open) {
        closeOpen();
        return;
    }
    GameData* data = MyDirector::getGameData();
    GameData::InfoArea* info = data->getInfoArea(area->index);
    const engine::Point at = area->anchor();
    if (info->_locked) {
        _open = createBaloon(Baloon::kLocked, info->_starsNeeded, at.x, at.y);
        return;
    }
    // Recorded now because tapStatus compares the second tap with the current area to tell
    // entering from dismissing.
    data->_currentArea = area->index;
    _open = createBaloon(data->getTotalStars(area->index), at.x, at.y);
    _state = kStatusOpen;
}

void SceneWorldMap::tapStatus(const engine::Point& p) {
    const WorldMapAree::area* area = _aree.find(p);
    if (!area) return;
    GameData* data = MyDirector::getGameData();
    // A tap on another area only dismisses the marker. _open stays set while it fades out and is
    // cleared by updateBaloons when the marker is deleted.
    if (area->index != data->getCurrentArea()) {
        _state = kMapOpen;
        if (_open) _open->hide();
        return;
    }
    if (!data->getInfoArea(area->index)->_locked) {
        // Goes through the same channel as the buttons, so onMessage sets the state and disables
        // them in one place.
        frw::message::manager::getInstance()->sendMessage(kWorldMapChannel, kWorldMapEnterArea, nullptr);
    }
    if (_open) _open->hide();
}

// Needs a non-null _open. The marker itself stays in the list, where it is updated until its
// disappearance is over.
void SceneWorldMap::closeOpen() {
    _open->hide();
    _open = nullptr;
}

// Walks backwards so that erasing is harmless: with A, B, C and B finished, erase returns C and
// the next step back lands on A. If the first marker is erased, the result equals begin and the
// loop ends.
void SceneWorldMap::updateBaloons(float dt) {
    for (auto it = _baloons.end(); it != _baloons.begin();) {
        --it;
        if (!(*it)->update(dt)) continue;
        // Must precede the delete, or _open would be left pointing at freed memory.
        if (*it == _open) _open = nullptr;
        delete *it;
        it = _baloons.erase(it);
    }
}

// One path serves both characters, as they never speak at the same time; starting it anew replaces
// the previous speaker's. Equal first and last values make the loop seamless.
void SceneWorldMap::startBob(float y) {
    _bob = Path(kBobTime, {y, y + kBobDepth, y});
    _bob._loop = true;
    _bob.start();
}

void SceneWorldMap::moveTo(frw::res::sprite* character, float y) { character->position(character->position().x, y); }
