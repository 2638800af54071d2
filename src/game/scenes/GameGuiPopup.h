#pragma once

#include "frw/math/path.h"

#include <initializer_list>

namespace frw {
namespace res {
class font;
class manager;
}  // namespace res
}  // namespace frw

// A short message over the play field (ready-and-go, level completed, time
// over). The game scene creates one, calls show() once, update(dt) every
// frame, goes on when isDone() and then deletes it.
class GameGuiPopup {
public:
    // `guiLayer` (not owned) receives the labels on show().
    explicit GameGuiPopup(frw::res::manager* guiLayer);
    // Takes the label out of its layer and releases it.
    virtual ~GameGuiPopup();

    GameGuiPopup(const GameGuiPopup&) = delete;
    GameGuiPopup& operator=(const GameGuiPopup&) = delete;

    // Puts the labels on screen and starts the animation.
    virtual void show() = 0;
    // Advances the animation by dt seconds.
    virtual void update(float dt) = 0;
    // The scene may go on.
    virtual bool isDone() = 0;

    // Where the labels go; not owned.
    frw::res::manager* _layer;
    // The kind's own state number; 0 before show().
    int _state;
    // Owned; null when the font cannot be loaded.
    frw::res::font* _label;

protected:
    // A label of the pop-up font showing text `textId` of the text table,
    // centred on the screen, at draw priority `priority`, invisible
    // (opacity 0) and in no layer; one reference for the caller.
    static frw::res::font* createLabel(unsigned textId, int priority);
    // Releases a label made by createLabel after taking it out of its layer.
    static void releaseLabel(frw::res::font* label);
    // Opacity of a label from an alpha of 0 to 1.
    static void fade(frw::res::font* label, float alpha);
    // Scale of a label.
    static void scale(frw::res::font* label, float s);
    // A running path over `values` spread over `total` seconds (n values take (n - 1) / n of it).
    static frw::math::path<float> startedPath(float total, std::initializer_list<float> values, bool loop);
    // The path has reached its last value.
    static bool finished(const frw::math::path<float>& p);
};
