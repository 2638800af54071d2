#include "game/scenes/TextBaloon.h"

#include "frw/res/font.h"
#include "frw/res/sprite.h"
#include "frw/text/manager.h"

namespace {

// Inside the bubble's rounded border, 8 units each side of the 320-unit picture.
constexpr float kLabelWidth = 300.0f;
// Two key values over 1 s: a 0.5 s fade.
constexpr float kTextFadeDuration = 1.0f;
// Two key values over 0.5 s: a 0.25 s fade.
constexpr float kHideDuration = 0.5f;

// Restarts `fade` from one opacity to another over half of `duration`.
void startFade(frw::math::path<float>& fade, float from, float to, float duration) {
    fade.clear();
    fade.push(from);
    fade.push(to);
    fade._duration = duration;
    fade.start();
}

// Advances `fade` and gives its value as an 8-bit opacity; true once it has finished.
bool stepFade(frw::math::path<float>& fade, float dt, uint8_t& opacity) {
    opacity = static_cast<uint8_t>(static_cast<int>(fade.update(dt) * 255.0f));
    return fade._state == frw::math::path<float>::kPathFinished;
}

}  // namespace

TextBaloon::TextBaloon(bool atBottom)
    : frw::res::manager("TEXT BALOON", 0, 0, 0, 0),
      _baloon(frw::res::sprite::create("baloon/Baloon.png")),
      _label(frw::res::font::create("fonts/Texts.fnt", frw::res::kFontAlignCenter, kLabelWidth)),
      _phase(kPhaseIdle) {
    _baloon->setOpacity(0);
    _baloon->position(0.0f, atBottom ? 385.0f : 0.0f);
    _baloon->push(this);
    if (_label) {
        _label->setOpacity(0);
        _label->position(160.0f, atBottom ? 425.0f : 40.0f);
        _label->push(this);
    }
}

TextBaloon::~TextBaloon() {
    _baloon->pop();
    _baloon->release();
    if (_label) {
        _label->pop();
        _label->release();
    }
}

void TextBaloon::show(float seconds) {
    _phase = kPhaseBaloonAppearing;
    startFade(_baloonFade, 0.0f, 1.0f, seconds);
}

void TextBaloon::show(int textId, engine::Color3B colour) {
    _text = frw::text::manager::getInstance()->get(static_cast<unsigned>(textId), nullptr);
    if (_label) {
        _label->setColor(colour);
        // Through "%s": a translation may hold a percent sign.
        _label->text("%s", _text.c_str());
        _label->setOpacity(0);
    }
    _phase = kPhaseTextAppearing;
    startFade(_textFade, 0.0f, 1.0f, kTextFadeDuration);
}

void TextBaloon::tap() {
    if (_label) _label->setOpacity(255);
    _phase = kPhaseText;
}

void TextBaloon::hide() {
    _phase = kPhaseDisappearing;
    startFade(_baloonFade, 1.0f, 0.0f, kHideDuration);
}

void TextBaloon::onUpdate(float dt) {
    uint8_t opacity = 0;
    switch (_phase) {
        case kPhaseBaloonAppearing: {
            const bool done = stepFade(_baloonFade, dt, opacity);
            _baloon->setOpacity(opacity);
            if (done) _phase = kPhaseBaloon;
            break;
        }
        case kPhaseTextAppearing: {
            const bool done = stepFade(_textFade, dt, opacity);
            if (_label) _label->setOpacity(opacity);
            if (done) _phase = kPhaseText;
            break;
        }
        case kPhaseDisappearing: {
            const bool done = stepFade(_baloonFade, dt, opacity);
            _baloon->setOpacity(opacity);
            if (_label) _label->setOpacity(opacity);
            if (done) _phase = kPhaseFinished;
            break;
        }
        default:
            break;
    }
}
