/*
 * Steps a sprite's animation through its frames. Playback is controlled through the public fields:
 * update() adds time while _playing is set, moves _currentFrame, and clears _playing at the end of
 * a run without a loop.
 */
#include "frw/res/animation.h"

#include "frw/res/frame.h"

#include <cstring>

namespace frw {
namespace res {

animation::animation(const char* name, sprite* owner)
    : _currentFrame(0), _loop(false), _playing(false), _elapsed(0.0f), _sprite(owner), _finished(true) {
    std::strncpy(_name, name ? name : "", kMaxName);
    // strncpy writes no terminator when the name fills all 63 characters.
    _name[kMaxName] = '\0';
}

animation::~animation() {
    for (frame* f : _frames) delete f;
}

frame* animation::getCurrentFrame() {
    if (_currentFrame < 0 || static_cast<size_t>(_currentFrame) >= _frames.size()) return nullptr;
    return _frames[static_cast<size_t>(_currentFrame)];
}

void animation::setCurrentFrame(int n) {
    _currentFrame = n;
    _elapsed = 0.0f;
}

void animation::forceSpeed(float seconds) {
    for (frame* f : _frames) f->_delay = seconds;
}

void animation::addFrame(frame* f) {
    if (f) _frames.push_back(f);
}

void animation::update(float dt) {
    if (_frames.empty()) return;
    // A single frame without delay is a still picture: it finishes at once, even when _loop is
    // set.
    if (_frames.size() == 1 && _frames[0]->_delay == 0.0f) {
        _finished = true;
        _playing = false;
        _currentFrame = 0;
        return;
    }
    if (_playing) _elapsed += dt;
    if (frame* current = getCurrentFrame()) {
        // With a delay of 0.1, a step of 0.25 moves on one frame and drops the remaining time.
        if (_elapsed > current->_delay) {
            _elapsed = 0.0f;
            ++_currentFrame;
        }
    }
    const int count = static_cast<int>(_frames.size());
    if (_currentFrame >= count) {
        if (_loop) {
            _currentFrame = 0;
        } else if (_playing) {
            _playing = false;
            _finished = true;
            _currentFrame = count - 1;
        }
    }
}

}  // namespace res
}  // namespace frw
