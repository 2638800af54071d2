/*
 * Runs a pop-up menu whose items are recorded twice: in the base menu, which holds them, and in
 * per-kind lists here, which let one call fade or disable them together. Bitmap-font texts go to a
 * separate text manager that enters and leaves the scene along with the menu. show and hide only
 * disable the buttons and start a fade; update then carries it forward frame by frame through
 * alpha, so update must be called for either to take effect. The text manager is dropped when the
 * menu leaves its scene and is not rebuilt.
 */
#include "frw/res/gui/menuext.h"

#include "frw/core/scene.h"
#include "frw/res/font.h"
#include "frw/res/gui/button.h"
#include "frw/res/gui/image.h"
#include "frw/res/gui/label.h"
#include "frw/res/gui/quad.h"
#include "frw/res/manager.h"

#include <algorithm>
#include <string>

namespace frw {
namespace res {
namespace gui {

namespace {

// Comes to -10, which puts the background under items whose priority starts from kPriorityLow (0).
constexpr int kBackgroundPriority = static_cast<int>(overlaybase::kPriorityLow) - 10;
constexpr float kFadeDuration = 0.5f;

// Erases the first entry equal to value; false when there is none.
template <class T>
bool eraseFirst(std::vector<T*>& list, T* value) {
    auto it = std::find(list.begin(), list.end(), value);
    if (it == list.end()) return false;
    list.erase(it);
    return true;
}

}  // namespace

menuext::menuext(const char* name, float maxAlpha)
    : menu(name), _texts(nullptr), _fade(1.0f, {}), _background(nullptr), _maxAlpha(maxAlpha) {
    const std::string base = name ? name : "";
    _background = new quad((base + "_background").c_str(), engine::Color3B(0, 0, 0));
    _background->priority(kBackgroundPriority);
    _background->position(160.0f, 240.0f);
    // The quad's constructor has already scaled itself to cover the device, so the present scale
    // is multiplied, not replaced.
    _background->scaleX(_background->scaleX() * 3.0f);
    _background->scaleY(_background->scaleY() * 3.0f);
    // Calls the base directly to keep the background out of _quads; otherwise alpha would
    // overwrite its a * _maxAlpha with plain a.
    menu::push(_background);
    _texts = new res::manager((base + "_texts").c_str(), 0, 0, 0, 0);
}

menuext::~menuext() {
    // The background is not in _quads, so this class's own pop would ignore it.
    menu::pop(_background);
    _background->release();
    // Normally let go by manager(null, ...); a menuext never shown in a scene still holds it.
    if (_texts) _texts->release();
}

void menuext::manager(core::scene* s, int z) {
    if (s) {
        menu::manager(s, z);
        if (_texts) {
            _texts->_scene = s;
            s->push(_texts, z + 1);
        }
        return;
    }
    // With no scene recorded nothing is let go, and the text manager stays held until the
    // destructor.
    if (!_scene) return;
    // Needs the recorded scene, so it runs before the base menu is told of the null.
    if (_texts) {
        _scene->pop(_texts);
        _texts->_scene = nullptr;
        _texts->release();
        _texts = nullptr;
    }
    menu::manager(nullptr, z);
}

void menuext::push(button* b) {
    if (!b) return;
    _buttons.push_back(b);
    menu::push(b);
}

void menuext::push(quad* q) {
    if (!q) return;
    _quads.push_back(q);
    menu::push(q);
}

void menuext::push(image* i) {
    if (!i) return;
    _images.push_back(i);
    menu::push(i);
}

void menuext::push(label* l) {
    if (!l) return;
    _labels.push_back(l);
    menu::push(l);
}

void menuext::pop(button* b) {
    // An item pushed twice has two entries, and each pop removes one of them.
    if (eraseFirst(_buttons, b)) menu::pop(b);
}

void menuext::pop(quad* q) {
    if (eraseFirst(_quads, q)) menu::pop(q);
}

void menuext::pop(image* i) {
    if (eraseFirst(_images, i)) menu::pop(i);
}

void menuext::pop(label* l) {
    if (eraseFirst(_labels, l)) menu::pop(l);
}

void menuext::push(font* f) {
    if (!_texts || !f) return;
    _fonts.push_back(f);
    f->push(_texts);
}

void menuext::pop(font* f) {
    if (!_texts || !eraseFirst(_fonts, f)) return;
    _texts->pop(f);
}

void menuext::fade(float from, float to) {
    _fade.clear();
    _fade.push(from);
    _fade.push(to);
    _fade._duration = kFadeDuration;
    // A looping path would not finish, and update relies on the finished state to enable the
    // buttons.
    _fade._loop = false;
    _fade.start();
}

void menuext::show() {
    disable();
    fade(0.01f, 1.0f);
    // Applied at once so that nothing is drawn at the old alpha before the first update.
    alpha(0.01f);
}

void menuext::hide() {
    disable();
    fade(1.0f, 0.0f);
}

void menuext::update(float dt) {
    if (_fade._state == math::path<float>::kPathRunning) {
        const float v = _fade.update(dt);
        alpha(v);
        // A fade-in ends at 1 and a fade-out at 0, so the value tells them apart. The state has
        // left running by now, so this happens once per fade.
        if (_fade._state == math::path<float>::kPathFinished && v > 0.0f) enable();
    }
    menu::update(dt);
}

void menuext::alpha(float a) {
    // With _maxAlpha 0.6 and a at 0.5, the background gets 0.3 while the items get 0.5.
    _background->alpha(a * _maxAlpha);
    for (button* b : _buttons) b->alpha(a);
    for (label* l : _labels) l->alpha(a);
    for (image* i : _images) i->alpha(a);
    for (quad* q : _quads) q->alpha(a);
    for (font* f : _fonts) f->setOpacity(item::opacityOf(a));
}

void menuext::disable() {
    for (button* b : _buttons) b->disable();
}

void menuext::enable() {
    for (button* b : _buttons) b->enable();
}

bool menuext::isShow() { return _background->getOpacity() != 0; }

}  // namespace gui
}  // namespace res
}  // namespace frw
