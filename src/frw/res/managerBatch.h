#pragma once

#include "frw/res/overlaybase.h"

namespace engine {
class SpriteBatchNode;
}  // namespace engine

namespace frw {
namespace res {

class sprite;

// One texture atlas drawn as one batch: sprites pushed here become children of
// an engine sprite batch node, which goes into an ordinary manager when the
// batch manager is pushed there. Not an engine node itself.
class managerBatch : public overlaybase {
public:
    // A batch over the picture file (initial capacity 29 sprites); the file name is the overlay's name.
    explicit managerBatch(const char* textureFile);
    // Releases the batch node; the sprites still in it no longer point here.
    ~managerBatch() override;

    // Draws s through the batch: s takes the atlas and joins the batch node at
    // its current z-order. Null is ignored.
    virtual void push(sprite* s);
    // Takes s out of the batch node without stopping its actions.
    virtual void pop(sprite* s);
    // Leaves the manager that holds the batch.
    virtual void pop();
    // Updates the batch's sprites in the batch node's child order.
    virtual void update(float dt);
    // Destroys the batch manager (after pop()).
    void release();

    // The batch node, one reference held; null when the texture could not be loaded.
    engine::SpriteBatchNode* _batch;
};

}  // namespace res
}  // namespace frw
