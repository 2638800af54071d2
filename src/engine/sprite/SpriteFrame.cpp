/*
 * Holds the description of one atlas picture and a reference to its texture. The short forms fill
 * in an upright, untrimmed picture and pass on to the full ones, and the destructor gives the
 * texture back.
 */
#include "engine/sprite/SpriteFrame.h"

#include "engine/texture/Texture2D.h"

namespace engine {

SpriteFrame::SpriteFrame() = default;

SpriteFrame::~SpriteFrame() {
    if (_texture) _texture->release();
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect) {
    // With a zero offset and the rectangle's own size as original size, the picture fills its box
    // exactly.
    return createWithTexture(texture, rect, false, Point(), rect.size);
}

SpriteFrame* SpriteFrame::createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                            const Size& originalSize) {
    auto* frame = new SpriteFrame();
    if (!frame->initWithTexture(texture, rect, rotated, offset, originalSize)) {
        frame->release();
        return nullptr;
    }
    frame->autorelease();
    return frame;
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect) {
    return initWithTexture(texture, rect, false, Point(), rect.size);
}

bool SpriteFrame::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                  const Size& originalSize) {
    // Refused before any field changes, so a failed call leaves an existing frame as it was.
    if (!texture) return false;
    setTexture(texture);
    _rect = rect;
    _rotated = rotated;
    _offset = offset;
    _originalSize = originalSize;
    return true;
}

void SpriteFrame::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    // The new texture is retained before the old one goes, in case the old one kept it alive.
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
}

}  // namespace engine
