/*
 * Draws one display star and makes it vanish. hide() only sets a flag; update() then advances
 * scale, turn and alpha together and writes them to the sprites until the alpha falls below zero.
 * Either sprite may be null, and the other one still works.
 */
#include "game/scenes/GameGuiStar.h"

#include "frw/res/gui/item.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"

namespace {
// Per second of vanishing.
constexpr float kStarGrowth = 2.0f;
// After 0.5 s of vanishing the flash is at scale 0.5 and 30 degrees, the star at scale 2, and both
// at alpha 0.5.
constexpr float kFlashGrowth = 1.0f;
constexpr float kFlashTurn = 60.0f;
constexpr float kFade = 1.0f;
}  // namespace

GameGuiStar::GameGuiStar(frw::res::manager* layer, int index)
    : _vanishing(false),
      _starScale(1.0f),
      _flashScale(0.0f),
      _flashRotation(0.0f),
      _alpha(1.0f),
      _star(frw::res::sprite::create("game/gui/gui_stars.xml", "gui_stars")),
      _flash(frw::res::sprite::create("changelevel/changelevel_fx.xml", "changelevel_fx")) {
    const int priority = static_cast<int>(frw::res::overlaybase::kPriorityNormal) + index;
    if (_star) {
        _star->playAnimation(index);
        _star->priority(priority);
        _star->push(layer);
    }
    if (_flash) {
        _flash->priority(priority + 1);
        // Scale 0 keeps the flash unseen until the star begins to vanish.
        _flash->scale(_flashScale);
        _flash->push(layer);
    }
}

GameGuiStar::~GameGuiStar() {
    for (frw::res::sprite* s : {_star, _flash}) {
        if (!s) continue;
        s->pop();
        s->release();
    }
}

void GameGuiStar::setPosition(float x, float y) {
    if (_star) _star->position(x, y);
    if (_flash) _flash->position(x, y);
}

void GameGuiStar::hide() { _vanishing = true; }

void GameGuiStar::update(float dt) {
    // The alpha also marks the end: once it has dropped below zero, the removal below is not
    // repeated.
    if (!_vanishing || _alpha <= 0.0f) return;
    _starScale += kStarGrowth * dt;
    _flashRotation += kFlashTurn * dt;
    _flashScale += kFlashGrowth * dt;
    _alpha -= kFade * dt;
    if (_alpha < 0.0f) {
        if (_star) {
            _star->pop();
            _star->visible(false);
        }
        if (_flash) _flash->visible(false);
        // Leaving here keeps a negative alpha away from the opacity conversion.
        return;
    }
    const uint8_t opacity = frw::res::gui::item::opacityOf(_alpha);
    if (_star) {
        _star->setOpacity(opacity);
        _star->scale(_starScale);
    }
    if (_flash) {
        _flash->setOpacity(opacity);
        _flash->scale(_flashScale);
        _flash->rotation(_flashRotation);
    }
}
