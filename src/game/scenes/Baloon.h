#pragma once

#include "frw/math/path.h"

#include <cstdint>

namespace frw {
namespace res {
class font;
class manager;
class sprite;
}  // namespace res
}  // namespace frw

// A marker floating over an area of the world map: a padlock with the stars
// an area needs, a status sign with the stars it holds, or the pulsing sign of
// an area just opened. It fades and pops in, bobs while shown and fades out;
// the scene that made it drops it once update() reports it gone. Its sprites
// live in the layer given at construction, which must outlive the marker.
class Baloon {
public:
    // What the marker shows.
    enum Type : int32_t { kLocked = 0, kStatus = 1, kUnlocked = 2 };
    // 0 steady, 1 appearing, 2 disappearing.
    enum Phase : int32_t { kSteady = 0, kAppearing = 1, kDisappearing = 2 };

    // The sign of `kind` without a number, at draw priority 1000.
    Baloon(frw::res::manager* layer, Type kind);
    // The sign of `kind` with `number` beside it, at priority 2000 (label 2001).
    Baloon(frw::res::manager* layer, Type kind, int number);
    // A status sign with a larger `number`, over the other markers (2002, label 2003).
    Baloon(frw::res::manager* layer, int number);
    // Takes the sprites out of the layer and releases them.
    virtual ~Baloon();

    Baloon(const Baloon&) = delete;
    Baloon& operator=(const Baloon&) = delete;

    // Sets up the fade-in and fade-out (0.25 s each); the constructors call it.
    void init();
    // Starts appearing at layout (x, y): the icon's hotspot sits there.
    void show(float x, float y);
    // Moves the marker to layout (x, y) and restarts its bobbing there (5
    // units up and back every 2/3 s).
    virtual void setPosition(float x, float y);
    // Starts disappearing.
    void hide();
    // Advances the marker by dt seconds; true once it has disappeared.
    bool update(float dt);

    // The sign and its number label (null for a marker without a number).
    frw::res::sprite* _icon;
    frw::res::font* _label;
    // What the marker shows; fixed at construction.
    Type _kind;
    // One of Phase.
    int32_t _phase;
    // Holds the sprites; not owned.
    frw::res::manager* _layer;
    // The layout x the marker stands at.
    float _x;
    // Opacity 0..1 of the icon and label.
    float _alpha;
    // Opacity 0..1 while appearing and disappearing.
    frw::math::path<float> _fadeIn;
    frw::math::path<float> _fadeOut;
    // The layout y, floating.
    frw::math::path<float> _bob;
    // Icon scale while popping in.
    frw::math::path<float> _popIn;
    // Icon scale of a steady unlocked marker.
    frw::math::path<float> _pulse;

private:
    // Icon of `kind` at draw priority `priority`, added to the layer.
    void makeIcon(int priority);
    // Number label at draw priority `priority`, added to the layer.
    void makeLabel(int number, float scale, int priority);
};
