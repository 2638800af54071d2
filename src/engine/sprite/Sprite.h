#pragma once

#include "engine/node/Node.h"

#include <string>

namespace engine {

class SpriteFrame;
class Texture2D;

// A node that draws a rectangle of a texture, tinted by its colour and faded
// by its opacity, with its node-to-world transform. Anchored at its centre.
// The content size is the untrimmed picture's; a trimmed atlas frame is drawn
// where its offset puts it inside that box. A sprite added to a
// SpriteBatchNode takes the batch's texture.
class Sprite : public Node {
public:
    Sprite();
    ~Sprite() override;

    // New autoreleased sprites; null when the picture cannot be had.
    static Sprite* create();
    static Sprite* createWithTexture(Texture2D* texture);
    static Sprite* createWithTexture(Texture2D* texture, const Rect& rect);
    static Sprite* create(const std::string& file);
    static Sprite* create(const std::string& file, const Rect& rect);
    static Sprite* createWithSpriteFrame(SpriteFrame* frame);
    static Sprite* createWithSpriteFrameName(const std::string& name);

    // No texture, an empty rectangle.
    bool init() override;
    // The whole texture.
    bool initWithTexture(Texture2D* texture);
    // A rectangle of the texture, points; a null texture draws the rectangle in the sprite's colour.
    bool initWithTexture(Texture2D* texture, const Rect& rect);
    // A rectangle stored a quarter turn clockwise in the texture (as atlases keep them).
    bool initWithTexture(Texture2D* texture, const Rect& rect, bool rotated);
    // A picture file through the texture cache, whole or a rectangle of it.
    bool initWithFile(const std::string& file);
    bool initWithFile(const std::string& file, const Rect& rect);
    bool initWithSpriteFrame(SpriteFrame* frame);
    // A frame of the sprite-frame cache.
    bool initWithSpriteFrameName(const std::string& name);

    // Changes the texture (retained), keeping the rectangle.
    virtual void setTexture(Texture2D* texture);
    Texture2D* getTexture() const { return _texture; }
    // Shows another rectangle of the texture (points); the content size becomes its size.
    void setTextureRect(const Rect& rect);
    // Shows a rectangle, maybe rotated in the texture, inside an untrimmed box of untrimmedSize.
    void setTextureRect(const Rect& rect, bool rotated, const Size& untrimmedSize);
    const Rect& getTextureRect() const { return _rect; }
    bool isTextureRectRotated() const { return _rectRotated; }
    // Where the drawn rectangle's bottom-left corner sits in the content box, points.
    const Point& getOffsetPosition() const { return _offsetPosition; }

    // Shows a sprite frame: its texture, rectangle, rotation and trim.
    void setDisplayFrame(SpriteFrame* frame);
    // A new autoreleased frame of what the sprite shows now.
    SpriteFrame* displayFrame() const;
    // True when the sprite shows that frame's texture and rectangle.
    bool isFrameDisplayed(SpriteFrame* frame) const;

    // Mirrors the picture left-right or top-bottom (the content box stays).
    void setFlipX(bool flip);
    bool isFlipX() const { return _flipX; }
    void setFlipY(bool flip);
    bool isFlipY() const { return _flipY; }

    void draw(Renderer* renderer, const AffineTransform& nodeToWorld, float parentAlpha) override;

private:
    void updateOffsetPosition();
    void updateTextureCoords();

    Texture2D* _texture = nullptr;
    Rect _rect;
    bool _rectRotated = false;
    // The frame's trim offset, before flipping.
    Point _unflippedOffset;
    Point _offsetPosition;
    bool _flipX = false;
    bool _flipY = false;
    // Texture coordinates of the corners bottom-left, bottom-right, top-left, top-right.
    float _u[4] = {0, 0, 0, 0};
    float _v[4] = {0, 0, 0, 0};
};

}  // namespace engine
