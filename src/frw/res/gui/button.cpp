/*
 * Runs a menu button's reaction to a tap: clickCallback shrinks the picture, plays the sound and
 * runs the action, and update later restores the scale. _pressScale doubles as the busy flag,
 * negative while no press runs, so further taps are dropped until update resets it.
 */
#include "frw/res/gui/button.h"

#include "engine/sprite/SpriteFrame.h"
#include "frw/res/gui/menu.h"

namespace frw {
namespace res {
namespace gui {

namespace {

constexpr float kPressTime = 0.2f;
constexpr float kPressShrink = 0.05f;

}  // namespace

button::button(const char* name, const char* normalImage, const char* selectedImage)
    : item(name), _pressScale(-1.0f), _pressTimer(0.0f), _enabled(false) {
    initWithNormalImage(normalImage, selectedImage, nullptr, nullptr);
    initialise();
}

button::button(const char* name, engine::SpriteFrame* f)
    : item(name), _pressScale(-1.0f), _pressTimer(0.0f), _enabled(false) {
    initWithNormalImage(nullptr, nullptr, nullptr, nullptr);
    if (f) setNormalSpriteFrame(f);
    initialise();
}

void button::initialise() {
    _kind = kKindButton;
    setCallback([this](engine::Ref* sender) { clickCallback(sender); });
    position(0.0f, 0.0f);
    // This runs during construction, so it is button's own enable() even when an image is being
    // built.
    enable();
}

button* button::create(const char* name, engine::SpriteFrame* f) { return f ? new button(name, f) : nullptr; }

engine::Point button::position() { return _position; }

engine::Size button::size() { return logicalSize(this); }

void button::position(const engine::Point& p) { place(this, p); }

void button::rotation(float degrees) { setRotation(degrees); }

void button::scale(float s) { setScale(s); }

float button::scale() { return getScale(); }

void button::position(float x, float y) { position(engine::Point(x, y)); }

void button::enable() {
    _enabled = true;
    setEnabled(true);
}

void button::disable() {
    _enabled = false;
    setEnabled(false);
}

void button::alpha(float a) { setOpacity(opacityOf(a)); }

void button::sound() {}

void button::priority(int z) { setPriority(this, z); }

int button::priority() { return getZOrder(); }

void button::pop() {
    // The menu clears _menu while taking the button out, so it is not reset here.
    if (_menu) _menu->pop(this);
}

void button::visible(bool v) { setVisible(v); }

void button::onPress() {}

void button::onUpdate(float) {}

void button::clickCallback(engine::Ref*) {
    if (_pressScale >= 0.0f || !_enabled || !isVisible()) return;
    const float s = getScale();
    _pressScale = s;
    _pressTimer = kPressTime;
    // Shrinks relative to the current scale: 2 becomes 2 - 2 * 0.05 = 1.9.
    setScale(s - s * kPressShrink);
    sound();
    // Comes after the press state is set, so a tap raised from within the action is already
    // ignored.
    onPress();
}

void button::update(float dt) {
    onUpdate(dt);
    // Without the timer test an idle button would be given the scale -1. Disabling in mid-press
    // freezes the countdown, and the button stays shrunk until it is enabled and updated again.
    if (!_enabled || _pressTimer <= 0.0f) return;
    _pressTimer -= dt;
    // At exactly 0 too, or a timer that lands on 0 would leave the button pressed for good.
    if (_pressTimer <= 0.0f) {
        setScale(_pressScale);
        _pressScale = -1.0f;
    }
}

bool button::isVisible() { return engine::MenuItemImage::isVisible(); }

}  // namespace gui
}  // namespace res
}  // namespace frw
