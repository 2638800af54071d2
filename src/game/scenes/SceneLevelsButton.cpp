/*
 * Draws one tile of the level grid and reports a tap on it. The tile itself sits in a menu, while
 * its stars and number are separate parts in a layer, so onUpdate has to carry them along and pop
 * has to take them out. setData ties the tile to an area and level and must run before a tap means
 * anything, since onPress posts the stored level.
 */
#include "game/scenes/SceneLevelsButton.h"

#include "frw/message/manager.h"
#include "frw/message/parameters.h"
#include "frw/res/font.h"
#include "frw/res/gui/menu.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"
#include "game/GameData.h"
#include "game/MyDirector.h"
#include "game/SoundTable.h"
#include "game/scenes/SceneParts.h"

namespace {

constexpr int kDecorationPriority = static_cast<int>(frw::res::overlaybase::kPriorityNormal) + 1;
constexpr float kNumberWidth = 16.0f;
const engine::Color3B kNumberColour(255, 0, 255);

frw::res::sprite* makeStar(const char* picture, frw::res::manager* layer) {
    frw::res::sprite* star = frw::res::sprite::create(picture);
    star->priority(kDecorationPriority);
    star->push(layer);
    return star;
}

void putStar(frw::res::sprite* star, const engine::Point& at, float scale) {
    star->position(at);
    star->scale(scale);
}

}  // namespace

SceneLevelsButton::SceneLevelsButton(frw::res::manager* layer, frw::res::gui::menu* menu)
    : MessageButton("SceneLevelsButton", "selectlevel/LevelSkin.png", kSelectLevelsChannel, kSelectLevelsChoose,
                    kSoundTap),
      _area(-1),
      _level(-1),
      _starLeft(makeStar("selectlevel/StarLeft.png", layer)),
      _starCenter(makeStar("selectlevel/StarCenter.png", layer)),
      _starRight(makeStar("selectlevel/StarRight.png", layer)),
      _number(frw::res::font::create("fonts/numbers.fnt", frw::res::kFontAlignCenter, kNumberWidth)) {
    if (_number) {
        _number->setColor(kNumberColour);
        _number->_priority = kDecorationPriority;
        _number->push(layer);
    }
    if (menu) menu->push(this);
}

SceneLevelsButton::~SceneLevelsButton() {
    dropPart(_starLeft);
    dropPart(_starCenter);
    dropPart(_starRight);
    dropPart(_number);
}

void SceneLevelsButton::setData(int area, int level) {
    _area = area;
    _level = level;
    int stars = 0;
    GameData* data = MyDirector::getGameData();
    // The area comes from the saved record: one outside it has nothing to show.
    if (data && area >= 0 && area < GameData::kRecordAreas && level >= 0 && level < GameData::kLevels) {
        stars = data->getInfoArea(area)->_stars[level];
    }
    // The stars add up: a rating of 2 shows left and centre, 3 shows all three, and 0 or a level
    // outside the record shows none.
    _starLeft->setVisible(stars >= 1);
    _starCenter->setVisible(stars >= 2);
    _starRight->setVisible(stars == 3);
    // Both count from 0 inside and from 1 on screen: area 0, level 4 reads "1.5".
    if (_number) _number->text("%d.%d", area + 1, level + 1);
}

// Posts with a parameter block, because the listener needs to know which tile was tapped. The
// block lives on the stack, so it is valid only during the call.
void SceneLevelsButton::onPress() {
    frw::message::manager* bus = frw::message::manager::getInstance();
    if (!bus) return;
    frw::message::parameters params;
    params << _level;
    bus->sendMessage(_channel, _message, &params);
}

// The offsets are not multiplied by the scale: a tile at (100, 100) has its left star at (59, 81)
// at any size, and only the star itself shrinks or grows.
void SceneLevelsButton::onUpdate(float) {
    const engine::Point p = position();
    const float s = scale();
    putStar(_starLeft, p + engine::Point(-41.0f, -19.0f), s);
    putStar(_starCenter, p + engine::Point(-20.0f, -35.0f), s);
    putStar(_starRight, p + engine::Point(10.0f, -20.0f), s);
    if (_number) {
        _number->position(p + engine::Point(0.0f, 20.0f));
        _number->scale(s);
    }
}

// Only takes the parts out of the layer; the button still owns them and the destructor gives them
// up.
void SceneLevelsButton::pop() {
    MessageButton::pop();
    _starLeft->pop();
    _starCenter->pop();
    _starRight->pop();
    if (_number) _number->pop();
}

SceneLevelsButtonBack::SceneLevelsButtonBack()
    : MessageButton("SceneLevelsButtonBack", "mappa/Back.png", kSelectLevelsChannel, kSelectLevelsBack, kSoundBack) {}
