#pragma once

#include "engine/base/Geometry.h"
#include "engine/base/Ref.h"

namespace engine {

class Texture2D;

// One picture of a texture atlas: the texture, the rectangle it occupies
// (points), whether it is stored turned a quarter clockwise, and how the
// trimmed picture sits in its untrimmed box (offset of the centres and the
// original size, points).
class SpriteFrame : public Ref {
public:
    SpriteFrame();
    ~SpriteFrame() override;

    // A new autoreleased frame showing rect of texture, untrimmed and upright.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect);
    // A new autoreleased frame with every property given.
    static SpriteFrame* createWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                                          const Size& originalSize);
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated, const Point& offset,
                         const Size& originalSize);

    // The atlas (retained by the frame).
    Texture2D* getTexture() const { return _texture; }
    void setTexture(Texture2D* texture);
    // Where the picture is in the atlas, in points; for a rotated frame the
    // size is the upright picture's (the atlas holds it as height x width).
    const Rect& getRect() const { return _rect; }
    bool isRotated() const { return _rotated; }
    // Centre of the trimmed picture minus centre of the untrimmed box, points, y up.
    const Point& getOffset() const { return _offset; }
    // Size of the untrimmed picture, points.
    const Size& getOriginalSize() const { return _originalSize; }

private:
    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rotated = false;
    Point _offset;
    Size _originalSize;
};

}  // namespace engine
