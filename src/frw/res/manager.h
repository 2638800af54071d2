#pragma once

#include "frw/res/layer.h"
#include "frw/res/overlay.h"

#include <list>

namespace engine {
class SpriteFrame;
}  // namespace engine

namespace frw {
namespace core {
class scene;
}  // namespace core

namespace res {

class managerBatch;
class sprite;

// A full-window layer that holds overlays ordered by priority (then by push
// order) and forwards the frame to them. Scenes push managers into
// themselves and call update(dt) on each once per frame. The overlays are the
// layer's engine children; batch managers are kept in _batches.
class manager : public overlay<layer> {
public:
    // The colour bytes are accepted and not used.
    manager(const char* name, unsigned char r, unsigned char g, unsigned char b, unsigned char a);
    ~manager() override;

    using overlay<layer>::push;
    using overlay<layer>::pop;

    // Updates the child overlays in drawing order (each at most once), then the
    // batch managers in push order, then onUpdate(dt).
    void update(float dt) override;
    // Leaves the scene that holds the manager; nothing when in none.
    void pop() override;
    // Takes an overlay: records itself in it and adds its node at its priority
    // (sprites, quads, fonts, batches; other kinds add nothing). Null is ignored.
    virtual void push(overlaybase* o);
    // Gives back an overlay this manager holds (its node is removed with
    // cleanup); an overlay held elsewhere or nowhere is left as it is.
    virtual void pop(overlaybase* o);
    // Per-frame hook for derived managers, called at the end of every update.
    virtual void onUpdate(float dt);
    // Loads every frame of a sprite-sheet description (".plist") into the engine's frame cache.
    virtual void addSpriteDataSheet(const char* file);
    // A new sprite named after a cached frame and showing it (one reference
    // for the caller); null when no frame has that name.
    virtual sprite* createSpriteFromDataSheet(const char* name);
    // Forgets the one cached frame of that name.
    virtual void removeSpritesFromDataSheet(const char* name);
    // The cached frame of that name, or null.
    engine::SpriteFrame* getSpriteFrame(const char* name);

    // The scene holding the manager; set and cleared by the scene's push and pop.
    core::scene* _scene;
    // The batch managers pushed into this one, in push order (not owned).
    std::list<managerBatch*> _batches;
};

}  // namespace res
}  // namespace frw
