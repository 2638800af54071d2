#pragma once

#include "engine/node/Node.h"

#include <string>

namespace engine {

class Texture2D;

// A node whose children are sprites drawn from one texture, so that they go
// to the renderer as one batch. Only Sprite children are accepted; each one
// takes the batch's texture when added.
class SpriteBatchNode : public Node {
public:
    // The number of children a batch expects when none is given.
    static constexpr unsigned kDefaultCapacity = 29;

    SpriteBatchNode();
    ~SpriteBatchNode() override;

    // New autoreleased batches; null when the texture cannot be had. The
    // capacity (how many sprites the caller expects) is a hint only.
    static SpriteBatchNode* create(const std::string& file, unsigned capacity = kDefaultCapacity);
    static SpriteBatchNode* createWithTexture(Texture2D* texture, unsigned capacity = kDefaultCapacity);
    // A picture file through the texture cache.
    bool initWithFile(const std::string& file, unsigned capacity = kDefaultCapacity);
    bool initWithTexture(Texture2D* texture, unsigned capacity = kDefaultCapacity);

    Texture2D* getTexture() const { return _texture; }
    // Changes the texture of the batch and of the sprites in it.
    void setTexture(Texture2D* texture);

    using Node::addChild;
    // Adds a Sprite (anything else is refused) and gives it the batch's texture.
    void addChild(Node* child, int z, int tag) override;

protected:
    // Adds a sprite that keeps its own texture (labels whose glyphs span pages).
    void addChildKeepingTexture(Node* child, int z, int tag);

private:
    Texture2D* _texture = nullptr;
};

}  // namespace engine
