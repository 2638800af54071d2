#pragma once

#include "engine/sprite/Sprite.h"
#include "frw/res/overlay.h"

#include <vector>

namespace engine {
class SpriteFrame;
class Texture2D;
}  // namespace engine

namespace frw {
namespace res {

class animation;
class managerBatch;

// The framework's animated sprite: a picture file, a frame of the sprite-frame
// cache, or the characters of an XML sprite definition with named animations
// cut from one atlas. Positions are logical (320 x 480 design space, top-left
// origin) and land on the device through the screen's ratio and black band:
// definition sprites put their animation's hotspot on the position, picture
// sprites made with create(name) or sprite(file, name) their top-left corner,
// all others their centre. Created with one reference for the creator.
class sprite : public overlay<engine::Sprite> {
public:
    // A picture file (name contains .bmp, .pvr, .jpg, .png or .xml) loaded as
    // sprite(name, name), else an empty sprite of that name. Never null.
    static sprite* create(const char* name);
    // A definition file's character name (or a picture file); null when it
    // cannot be loaded. A ".plist" sheet gives its first frame.
    static sprite* create(const char* file, const char* name);
    // A sprite showing a frame of the sprite-frame cache; null without one.
    static sprite* create(const char* name, engine::SpriteFrame* f);
    // An empty sprite named "SPRITE".
    static sprite* create();

    // Empty, centred, nothing loaded.
    explicit sprite(const char* name);
    // Loads file (character defaults to name); placed by its top-left corner.
    sprite(const char* file, const char* name);
    ~sprite() override;

    // A definition file (".xml" in the name) or a picture; on success the
    // logical position becomes (0, 0).
    bool load(const char* file, const char* character);
    // Shows a frame of the sprite-frame cache; placed by its centre.
    bool load(engine::SpriteFrame* f);
    // The picture through the texture cache, kept as the atlas; null when it cannot be loaded.
    engine::Texture2D* loadTexture(const char* file, bool unused);
    // Reads the animations of character (null: the sprite's name) from a
    // definition file and appends them; the first animation of the sprite
    // starts. False when the file cannot be read or has no such character.
    bool initWithXML(const char* file, const char* character);

    // Appends a stopped, empty animation.
    void createAnimation(const char* name);
    // The atlas rectangle of the current frame, points; empty without one.
    engine::Rect frame();

    // Steps the current animation (dt capped at 1/15 s, at most one frame) and
    // shows its picture; nothing for an invisible sprite.
    void update(float dt) override;
    // The logical position last given.
    const engine::Point& getPosition() override;
    void setPosition(const engine::Point& p) override { position(p); }
    void setPosition(float x, float y) { position(x, y); }

    // Leaves any manager it is in, then enters m.
    void push(manager* m) override;
    // Leaves its batch manager and its manager.
    void pop() override;
    // Places the sprite by its convention (hotspot, top-left or centre) after
    // scaling p to the device; a definition sprite without a current frame
    // ignores the call.
    void position(const engine::Point& p) override;
    using overlay<engine::Sprite>::position;
    // The content size in logical units.
    engine::Size size() override;

    // New z-order; in a manager the sprite moves behind the others of that priority.
    virtual void priority(int z);
    virtual int priority();
    // True without a current animation, else when the current one has finished.
    virtual bool isAnimationFinished();
    // The first animation of that name, or null.
    virtual animation* getAnimation(const char* name);
    virtual animation* getCurrentAnimation();
    // Moves the current animation to frame n (may lie past the end: the sprite
    // then keeps its picture and ignores positions until another animation plays).
    virtual void setCurrentFrame(int n);
    // Restart an animation (by name or index; unknown ones change nothing) from
    // frame 0 and show its first picture, optionally setting whether it loops.
    virtual void playAnimation(const char* name, bool loop);
    virtual void playAnimation(int index, bool loop);
    virtual void playAnimation(const char* name);
    virtual void playAnimation(int index);

    // The atlas of a definition sprite (the texture cache owns it).
    engine::Texture2D* _texture;
    // The atlas's size in points, truncated.
    int _textureWidth;
    int _textureHeight;
    animation* _animation;
    // Owned, in creation order.
    std::vector<animation*> _animations;
    // The batch manager drawing the sprite, or null.
    managerBatch* _batchManager;
    bool _fromXml;
    // The position is the centre (else the top-left corner).
    bool _centred;

private:
    void start(animation* a);
    bool loadAtlas(const char* file, const std::string& tex);
};

}  // namespace res
}  // namespace frw
