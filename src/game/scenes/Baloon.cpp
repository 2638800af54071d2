/*
 * Draws a balloon made of an icon and, optionally, a number that fades in with a pop, swings and
 * fades out. Constructors put the parts on the layer at zero opacity; show() then sets the place
 * and starts the paths that update() advances each frame. hide() only starts the fade-out, whose
 * end update() reports. Icon and label share one alpha and one bob value, which keeps them
 * together.
 */
#include "game/scenes/Baloon.h"

#include "frw/res/font.h"
#include "frw/res/manager.h"
#include "frw/res/sprite.h"
#include "game/scenes/SceneParts.h"

#include <utility>
#include <vector>

namespace {

using Path = frw::math::path<float>;

constexpr int kIconPriority = static_cast<int>(frw::res::overlaybase::kPriorityNormal);
constexpr int kNumberedPriority = static_cast<int>(frw::res::overlaybase::kPriorityHigh);
// A label sits one above its icon, so numbered balloons take High and High + 1; starting at High +
// 2 keeps status balloons clear of both.
constexpr int kStatusPriority = kNumberedPriority + 2;

// Two values over 0.5 s: a 0.25 s fade.
constexpr float kFadeTime = 0.5f;
// Three values over 0.5 s: overshoot and settle in 1/3 s.
constexpr float kPopTime = 0.5f;
// Three values over 1 s, looping: one swing every 2/3 s.
constexpr float kSwingTime = 1.0f;
constexpr float kBobHeight = 5.0f;
constexpr float kStatusNumberScale = 1.4f;
constexpr float kLabelWidth = 20.0f;

const engine::Color3B kNumberColour(255, 75, 244);
const engine::Color3B kLockedNumberColour(45, 13, 48);

const char* animationOf(Baloon::Type kind) {
    switch (kind) {
        case Baloon::kLocked:
            return "locked";
        case Baloon::kUnlocked:
            return "unlocked";
        default:
            return "status";
    }
}

// The path is returned already running, so callers need no start() of their own.
Path looping(float duration, std::vector<float> values) {
    Path path(duration, std::move(values));
    path._loop = true;
    path.start();
    return path;
}

// Truncates rather than rounds: 0.5 gives 127 and 1.0 gives 255. Alpha must stay within 0 to 1, or
// the narrowing to a byte wraps.
uint8_t opacityOf(float alpha) { return static_cast<uint8_t>(static_cast<int>(alpha * 255.0f)); }

}  // namespace

Baloon::Baloon(frw::res::manager* layer, Type kind)
    : _icon(nullptr), _label(nullptr), _kind(kind), _phase(kSteady), _layer(layer), _x(0.0f), _alpha(0.0f) {
    init();
    makeIcon(kIconPriority);
}

Baloon::Baloon(frw::res::manager* layer, Type kind, int number)
    : _icon(nullptr), _label(nullptr), _kind(kind), _phase(kSteady), _layer(layer), _x(0.0f), _alpha(0.0f) {
    init();
    makeIcon(kNumberedPriority);
    makeLabel(number, 1.0f, kNumberedPriority + 1);
}

Baloon::Baloon(frw::res::manager* layer, int number)
    : _icon(nullptr), _label(nullptr), _kind(kStatus), _phase(kSteady), _layer(layer), _x(0.0f), _alpha(0.0f) {
    init();
    makeIcon(kStatusPriority);
    makeLabel(number, kStatusNumberScale, kStatusPriority + 1);
}

// Only the icon and label are given up; the layer is borrowed.
Baloon::~Baloon() {
    dropPart(_icon);
    dropPart(_label);
}

void Baloon::makeIcon(int priority) {
    // Only an unlocked balloon reads the pulse, so the other kinds leave it unset.
    if (_kind == kUnlocked) _pulse = looping(kSwingTime, {1.0f, 1.3f, 1.0f});
    _icon = frw::res::sprite::create("mappa/mappa_icons.xml", "mappa_icons");
    // Without its sprite the balloon still runs through its phases, since update() tests the icon
    // before each use.
    if (!_icon) return;
    _icon->playAnimation(animationOf(_kind));
    _icon->priority(priority);
    // Hidden before it joins the layer, so nothing appears until show() starts the fade.
    _icon->setOpacity(0);
    _icon->position(0.0f, 0.0f);
    _icon->push(_layer);
}

void Baloon::makeLabel(int number, float scale, int priority) {
    _label = frw::res::font::create("fonts/numbers.fnt", frw::res::kFontAlignCenter, kLabelWidth);
    if (!_label) return;
    _label->text("%d", number);
    _label->scale(scale);
    _label->setColor(_kind == kLocked ? kLockedNumberColour : kNumberColour);
    _label->setOpacity(0);
    _label->_priority = priority;
    _label->push(_layer);
}

void Baloon::init() {
    _fadeIn = Path(kFadeTime, {0.0f, 1.0f});
    _fadeOut = Path(kFadeTime, {1.0f, 0.0f});
}

// Can be called again after hide(): fade, pop and bob all start over.
void Baloon::show(float x, float y) {
    _fadeIn.start();
    setPosition(x, y);
    _phase = kAppearing;
    _popIn = Path(kPopTime, {0.2f, 1.2f, 1.0f});
    _popIn.start();
    if (_label) _label->setOpacity(0);
}

// The height lives only in the bob path, so a move rebuilds the path and restarts the swing. For y
// = 100 it runs 100, 95, 100.
void Baloon::setPosition(float x, float y) {
    _x = x;
    _bob = looping(kSwingTime, {y, y - kBobHeight, y});
}

void Baloon::hide() {
    _fadeOut.start();
    _phase = kDisappearing;
}

bool Baloon::update(float dt) {
    // The phase the frame started in picks what is drawn, so the frame that
    // ends a fade still draws its last value.
    const int32_t phase = _phase;
    // True for a single update per hide(), because the phase turns steady in the same frame.
    bool gone = false;
    if (phase == kAppearing) {
        _alpha = _fadeIn.update(dt);
        if (_fadeIn._state == Path::kPathFinished) _phase = kSteady;
    } else if (phase == kDisappearing) {
        _alpha = _fadeOut.update(dt);
        if (_fadeOut._state == Path::kPathFinished) {
            _phase = kSteady;
            gone = true;
        }
    }
    // A steady unlocked balloon pulses in place of bobbing: only the icon's scale changes, while
    // opacity and place stay as the last fade frame left them.
    if (phase == kSteady && _kind == kUnlocked) {
        if (_icon) _icon->scale(_pulse.update(dt));
        return gone;
    }
    const float bob = _bob.update(dt);
    // The pop (1/3 s) outlasts the fade-in (1/4 s), so locked and status balloons finish it in the
    // steady phase. Afterwards the scale is left alone.
    const bool popping = _popIn._state == Path::kPathRunning;
    const float pop = popping ? _popIn.update(dt) : 1.0f;
    if (_icon) {
        _icon->setOpacity(opacityOf(_alpha));
        _icon->position(_x, bob);
        if (popping) _icon->scale(pop);
    }
    if (_label) {
        _label->setOpacity(opacityOf(_alpha));
        if (_kind == kLocked) {
            // The offsets are from the icon's position: at x = 100 and bob = 200 a locked number
            // goes to 82, 160 and the others to 76, 165.
            _label->position(_x - 18.0f, bob - 40.0f);
        } else {
            _label->position(_x - 24.0f, bob - 35.0f);
        }
    }
    return gone;
}
