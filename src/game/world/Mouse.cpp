/*
 * Seats a mouse on a ball and runs it through a small state machine: it waits, calls, and waits
 * again until escape() sends it off the screen. The owner passes the ball's position to follow()
 * to keep the mouse seated and the frame time to update() to move the states on. Once escape() has
 * run, update() alone places the sprite, because follow() does nothing while escaping. When no
 * sprite could be made, these calls have no effect, so the owner need not check first.
 */
#include "game/world/Mouse.h"

#include "frw/math/random.h"
#include "frw/res/animation.h"
#include "frw/res/sprite.h"
#include "game/SoundTable.h"
#include "game/world/BallTypes.h"
#include "game/world/detail/Notify.h"
#include "game/world/detail/Paths.h"

namespace {

struct MousePicture {
    const char* file;
    const char* character;
};

// Indexed by the ball colour, so the order must stay that of the colour types.
const MousePicture kPictures[kBallColours] = {
    {"mice/mouse_nero.xml", "mouse_nero"},     {"mice/mouse_azzurro.xml", "mouse_azzurro"},
    {"mice/mouse_verde.xml", "mouse_verde"},   {"mice/mouse_viola.xml", "mouse_viola"},
    {"mice/mouse_rosso.xml", "mouse_rosso"},   {"mice/mouse_bianco.xml", "mouse_bianco"},
    {"mice/mouse_giallo.xml", "mouse_giallo"},
};

constexpr float kScale = 0.8f;
constexpr float kHelpFrameTime = 0.3f;
constexpr float kEscapeScale = 0.2f;
constexpr float kEscapeTurn = 100.0f;
constexpr int kEscapePriorityStep = 10;
const engine::Point kSeat(-1.0f, 1.0f);

}  // namespace

Mouse::Mouse(int colour, int priority)
    : _sprite(nullptr), _state(kStill), _wait(0.0f), _escapeDuration(3.0f), _angle(0.0f) {
    // The check comes before the table is indexed. On this return, as when the sprite cannot be
    // made, the mouse stays in kStill and update() has nothing to do.
    if (!isColourBall(colour)) return;
    _sprite = frw::res::sprite::create(kPictures[colour].file, kPictures[colour].character);
    if (!_sprite) return;
    _sprite->priority(priority);
    _sprite->playAnimation("idle");
    _sprite->scale(kScale);
    _wait = frw::math::random::Float() * 5.0f;
    _state = kWaiting;
    _angle = frw::math::random::Float() * 50.0f;
    _sprite->setVisible(false);
}

Mouse::~Mouse() {
    if (!_sprite) return;
    _sprite->pop();
    _sprite->release();
}

void Mouse::push(frw::res::manager* resources) {
    if (_sprite) _sprite->push(resources);
}

void Mouse::visible(bool v) {
    if (_sprite) _sprite->setVisible(v);
}

void Mouse::alpha(float a) {
    if (_sprite) _sprite->setOpacity(worldpath::toByte(a * 255.0f));
}

void Mouse::scale(float s) {
    if (_sprite) _sprite->scale(s);
}

void Mouse::follow(const engine::Point& ballPosition) {
    // Relies on the order of the State values: only kEscaping lies above kCalling, so the escape
    // path is not overwritten by the seat on the ball.
    if (!_sprite || _state > kCalling) return;
    _seat.place(_sprite, ballPosition + kSeat + _offset);
    _seat.turn(_sprite, _angle);
}

bool Mouse::update(float dt) {
    if (!_sprite) return false;
    switch (_state) {
        case kWaiting:
            _wait -= dt;
            // The call starts on the first frame that takes the wait below zero: 0.01 s left less
            // a 0.016 s frame gives -0.006.
            if (_wait >= 0.0f) return false;
            _sprite->playAnimation("help");
            if (frw::res::animation* help = _sprite->getAnimation("help")) help->forceSpeed(kHelpFrameTime);
            _state = kCalling;
            return true;
        case kCalling:
            if (_sprite->isAnimationFinished()) {
                // The next call follows 2 to 6 s after this one ends; a draw of 0.5 gives 4 s.
                _wait = 2.0f + 4.0f * frw::math::random::Float();
                _state = kWaiting;
            }
            return false;
        case kEscaping: {
            const engine::Point p = _escapePath.update(dt);
            const float s = _escapeScale.update(dt);
            _angle += kEscapeTurn * dt;
            _sprite->position(p);
            _sprite->scale(s);
            _sprite->rotation(_angle);
            if (worldpath::finished(_escapePath) && worldpath::finished(_escapeScale)) {
                _sprite->setVisible(false);
                _state = kStill;
            }
            return false;
        }
        default:
            return false;
    }
}

void Mouse::escape() {
    if (!_sprite) return;
    // The second test draws a new number, so the first squeak has a chance of 0.4, the second 0.6
    // x 0.8 = 0.48, and the remaining 0.12 is silent.
    if (frw::math::random::Float() < 0.4f) {
        worldnotify::playSound(kSoundMouseFlight1);
    } else if (frw::math::random::Float() < 0.8f) {
        worldnotify::playSound(kSoundMouseFlight2);
    }
    _sprite->playAnimation("escape");
    // Must come before the scale path starts, since that path takes the sprite's current scale as
    // its beginning.
    _sprite->scale(kEscapeScale);
    _offset = engine::Point(0.0f, 5.0f);
    _state = kEscaping;
    _sprite->priority(_sprite->priority() + kEscapePriorityStep);
    const engine::Point from = _sprite->position();
    // A mouse at x = 200 heads for 448, one at exactly 160 for -128.
    const engine::Point to(from.x > 160.0f ? 448.0f : -128.0f, from.y);
    worldpath::start(_escapePath, from, to, _escapeDuration);
    worldpath::start(_escapeScale, _sprite->scale(), 1.0f, _escapeDuration);
}
