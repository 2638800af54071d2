#pragma once

#include <cstdint>

namespace frw {
namespace res {
class font;
class manager;
}  // namespace res
}  // namespace frw

// A pool of floating number labels (points scored, seconds added) that rise
// and fade out over one second. At most kPopups show at a time; a number
// asked for while all are busy is not shown. Owns its labels; held by value
// by the scenes that use it.
class PopupPoints {
public:
    // Labels in the pool.
    static constexpr int kPopups = 16;

    // One label of the pool.
    struct Popup {
        // Owned; null when the font could not be loaded (the popup then shows nothing).
        frw::res::font* _label = nullptr;
        // 1 while rising, 0 when idle.
        int32_t _active = 0;
        // Alpha lost per second.
        float _fadeRate = 0.0f;
        // Rise in layout units per second.
        float _speed = 0.0f;
        // 1 when shown, falling to 0.
        float _alpha = 0.0f;
        // Taken by add() until its fade is over.
        bool _busy = false;
    };

    // Builds the kPopups labels, each with a rising speed drawn from the game's random sequence.
    PopupPoints();
    // Takes the labels out of their layer and releases them.
    ~PopupPoints();

    PopupPoints(const PopupPoints&) = delete;
    PopupPoints& operator=(const PopupPoints&) = delete;

    // Shows `value` centred at layout point (x, y) in `layer`, drawn at
    // `priority` and scaled by `scale`; nothing when every popup is busy.
    void add(frw::res::manager* layer, int value, float x, float y, float priority, float scale);
    // The same, rising at `speed` layout units per second; the popup keeps that speed afterwards.
    void add(frw::res::manager* layer, int value, float x, float y, int speed, float priority, float scale);
    // Moves every active label up and fades it; dt in seconds.
    void update(float dt);

    Popup _popups[kPopups];

private:
    // The popup taken for a new number, or null when all are busy.
    Popup* show(frw::res::manager* layer, int value, float x, float y, float priority, float scale);
};
