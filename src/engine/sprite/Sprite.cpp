/*
 * Turns a rectangle of a texture into a quad in the node's own space, then transforms and submits
 * it. The factories allocate a sprite and run an init method, which ends in setTexture and
 * setTextureRect. These setters and the flips change the source state (texture, rectangle,
 * rotation, trim offset) and at once recompute what derives from it, the offset position and the
 * texture coordinates. draw only reads those results, so code that changes the source state must
 * also call the matching update methods.
 */
#include "engine/sprite/Sprite.h"

#include "engine/render/Renderer.h"
#include "engine/sprite/SpriteFrame.h"
#include "engine/sprite/SpriteFrameCache.h"
#include "engine/texture/Texture2D.h"
#include "engine/texture/TextureCache.h"

#include <utility>

namespace engine {

namespace {

// A failed init gives up the only reference, so the half-built sprite is destroyed; a successful
// one is handed to the autorelease pool, and a caller that keeps it must retain it.
template <typename Init>
Sprite* createWith(Init init) {
    auto* sprite = new Sprite();
    if (!init(sprite)) {
        sprite->release();
        return nullptr;
    }
    sprite->autorelease();
    return sprite;
}

}  // namespace

Sprite::Sprite() { _anchorPoint = Point(0.5f, 0.5f); }

Sprite::~Sprite() {
    if (_texture) _texture->release();
}

Sprite* Sprite::create() {
    return createWith([](Sprite* s) { return s->init(); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture) {
    return createWith([&](Sprite* s) { return s->initWithTexture(texture); });
}

Sprite* Sprite::createWithTexture(Texture2D* texture, const Rect& rect) {
    return createWith([&](Sprite* s) { return s->initWithTexture(texture, rect); });
}

Sprite* Sprite::create(const std::string& file) {
    return createWith([&](Sprite* s) { return s->initWithFile(file); });
}

Sprite* Sprite::create(const std::string& file, const Rect& rect) {
    return createWith([&](Sprite* s) { return s->initWithFile(file, rect); });
}

Sprite* Sprite::createWithSpriteFrame(SpriteFrame* frame) {
    return createWith([&](Sprite* s) { return s->initWithSpriteFrame(frame); });
}

Sprite* Sprite::createWithSpriteFrameName(const std::string& name) {
    return createWith([&](Sprite* s) { return s->initWithSpriteFrameName(name); });
}

// Names the rectangle overload because that one accepts a null texture, while the texture-only
// overload fails on it.
bool Sprite::init() { return initWithTexture(nullptr, Rect()); }

bool Sprite::initWithTexture(Texture2D* texture) {
    if (!texture) return false;
    const Size size = texture->getContentSize();
    return initWithTexture(texture, Rect(0, 0, size.width, size.height));
}

bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect) { return initWithTexture(texture, rect, false); }

// Flips and trim offset are cleared first, so that initialising again starts from an unmirrored,
// untrimmed picture. setTexture does nothing when the texture is unchanged, but setTextureRect
// recomputes the coordinates either way.
bool Sprite::initWithTexture(Texture2D* texture, const Rect& rect, bool rotated) {
    if (!Node::init()) return false;
    _flipX = _flipY = false;
    _unflippedOffset = Point();
    setTexture(texture);
    setTextureRect(rect, rotated, rect.size);
    return true;
}

bool Sprite::initWithFile(const std::string& file) {
    return initWithTexture(TextureCache::getInstance()->addImage(file));
}

bool Sprite::initWithFile(const std::string& file, const Rect& rect) {
    Texture2D* texture = TextureCache::getInstance()->addImage(file);
    // The null test is needed here: the rectangle overload would accept a missing texture and make
    // a plain coloured sprite.
    return texture && initWithTexture(texture, rect);
}

// initWithTexture takes the trimmed rectangle as content size; setDisplayFrame then puts in the
// frame's untrimmed size and trim offset.
bool Sprite::initWithSpriteFrame(SpriteFrame* frame) {
    if (!frame || !initWithTexture(frame->getTexture(), frame->getRect(), frame->isRotated())) return false;
    setDisplayFrame(frame);
    return true;
}

bool Sprite::initWithSpriteFrameName(const std::string& name) {
    return initWithSpriteFrame(SpriteFrameCache::getInstance()->spriteFrameByName(name));
}

void Sprite::setTexture(Texture2D* texture) {
    if (texture == _texture) return;
    // Retained before the old texture is released, so the new one survives even if the old one
    // held the last reference to it.
    if (texture) texture->retain();
    if (_texture) _texture->release();
    _texture = texture;
    // The coordinates are fractions of the texture's size, so the same rectangle gives other
    // values in a texture of another size.
    updateTextureCoords();
}

void Sprite::setTextureRect(const Rect& rect) { setTextureRect(rect, false, rect.size); }

void Sprite::setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize) {
    _rect = rect;
    _rectRotated = rotated;
    // Has to come before updateOffsetPosition, which centres the rectangle in the content size.
    setContentSize(untrimmedSize);
    updateOffsetPosition();
    updateTextureCoords();
}

void Sprite::setDisplayFrame(SpriteFrame* frame) {
    if (!frame) return;
    // Stored before setTextureRect, which works out the offset position from it.
    _unflippedOffset = frame->getOffset();
    setTexture(frame->getTexture());
    setTextureRect(frame->getRect(), frame->isRotated(), frame->getOriginalSize());
}

// The content size stands for the untrimmed size and the offset is the one before flipping, so
// mirroring is not part of the frame. Without a texture the result is null, since SpriteFrame
// refuses a null one.
SpriteFrame* Sprite::displayFrame() const {
    return SpriteFrame::createWithTexture(_texture, _rect, _rectRotated, _unflippedOffset, _contentSize);
}

// Rotation, offset and untrimmed size are not compared.
bool Sprite::isFrameDisplayed(SpriteFrame* frame) const {
    return frame && frame->getTexture() == _texture && frame->getRect() == _rect;
}

void Sprite::setFlipX(bool flip) {
    if (flip == _flipX) return;
    _flipX = flip;
    // The offset moves the trimmed quad to its mirrored place in the box, and the coordinates
    // mirror the picture inside the quad; both are needed.
    updateOffsetPosition();
    updateTextureCoords();
}

void Sprite::setFlipY(bool flip) {
    if (flip == _flipY) return;
    _flipY = flip;
    updateOffsetPosition();
    updateTextureCoords();
}

// Converts an offset between centres into a bottom-left corner. A 60x40 rectangle in a 100x80 box
// with offset (5,-3) lands at (5+20, -3+20) = (25,17); with flipX it lands at x = -5+20 = 15,
// leaving on the left the 15 points that were free on the right.
void Sprite::updateOffsetPosition() {
    const float offsetX = _flipX ? -_unflippedOffset.x : _unflippedOffset.x;
    const float offsetY = _flipY ? -_unflippedOffset.y : _unflippedOffset.y;
    _offsetPosition = Point(offsetX + (_contentSize.width - _rect.size.width) * 0.5f,
                            offsetY + (_contentSize.height - _rect.size.height) * 0.5f);
}

void Sprite::updateTextureCoords() {
    const Size size = _texture ? _texture->getContentSize() : Size();
    // No texture, or one without a size, would mean dividing by zero below.
    if (size.width <= 0.0f || size.height <= 0.0f) {
        for (int i = 0; i < 4; ++i) _u[i] = _v[i] = 0.0f;
        return;
    }
    // Texture coordinates have their origin at the texture's top-left.
    if (_rectRotated) {
        // Stored a quarter turn clockwise: the picture's left edge runs along
        // the stored block's top, its top edge down the block's right side.
        float left = _rect.origin.x / size.width;
        // Width and height trade places because the block lies on its side. A 30x50 picture at
        // (10,20) in a 200x100 texture covers u 0.05 to 0.3 and v 0.2 to 0.5.
        float right = (_rect.origin.x + _rect.size.height) / size.width;
        float top = _rect.origin.y / size.height;
        float bottom = (_rect.origin.y + _rect.size.width) / size.height;
        // The picture's horizontal axis runs along v here, so the two flips swap the opposite
        // pairs from the upright case.
        if (_flipX) std::swap(top, bottom);
        if (_flipY) std::swap(left, right);
        const float u[4] = {left, left, right, right};
        const float v[4] = {top, bottom, top, bottom};
        for (int i = 0; i < 4; ++i) _u[i] = u[i], _v[i] = v[i];
    } else {
        float left = _rect.origin.x / size.width;
        float right = (_rect.origin.x + _rect.size.width) / size.width;
        float top = _rect.origin.y / size.height;
        float bottom = (_rect.origin.y + _rect.size.height) / size.height;
        if (_flipX) std::swap(left, right);
        if (_flipY) std::swap(top, bottom);
        const float u[4] = {left, right, left, right};
        // The bottom corners come first and take the larger v, as node space has y up and the
        // texture has v down.
        const float v[4] = {bottom, bottom, top, top};
        for (int i = 0; i < 4; ++i) _u[i] = u[i], _v[i] = v[i];
    }
}

void Sprite::draw(Renderer* renderer, const AffineTransform& t, float parentAlpha) {
    if (_rect.size.width <= 0.0f || _rect.size.height <= 0.0f) return;
    // Adding 0.5 rounds to nearest: opacity 255 under a parent alpha of 0.5 gives 128. A result of
    // 0 is not drawn at all.
    const auto alpha = static_cast<uint8_t>(_opacity * parentAlpha + 0.5f);
    if (alpha == 0) return;
    const Color4B color(_color.r, _color.g, _color.b, alpha);
    const float x0 = _offsetPosition.x;
    const float y0 = _offsetPosition.y;
    const float x1 = x0 + _rect.size.width;
    const float y1 = y0 + _rect.size.height;
    // Each corner is (a*x + c*y + tx, b*x + d*y + ty); the partial products are shared between
    // corners. The quad's order must stay that of _u and _v.
    const float ax0 = t.a * x0 + t.tx, ax1 = t.a * x1 + t.tx, cy0 = t.c * y0, cy1 = t.c * y1;
    const float bx0 = t.b * x0 + t.ty, bx1 = t.b * x1 + t.ty, dy0 = t.d * y0, dy1 = t.d * y1;
    const Vertex quad[4] = {
        {ax0 + cy0, bx0 + dy0, color, _u[0], _v[0]},
        {ax1 + cy0, bx1 + dy0, color, _u[1], _v[1]},
        {ax0 + cy1, bx0 + dy1, color, _u[2], _v[2]},
        {ax1 + cy1, bx1 + dy1, color, _u[3], _v[3]},
    };
    renderer->drawQuad(_texture, quad);
}

}  // namespace engine
