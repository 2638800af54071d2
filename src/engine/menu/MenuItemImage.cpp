#include "engine/menu/MenuItemImage.h"

#include "engine/sprite/Sprite.h"
#include "engine/sprite/SpriteFrame.h"

namespace engine {

namespace {

bool named(const char* file) { return file && *file; }

// A sprite of a picture file; null for no file or one that cannot be loaded.
Sprite* spriteFromFile(const char* file) { return named(file) ? Sprite::create(file) : nullptr; }

Sprite* spriteFromFrame(SpriteFrame* frame) { return frame ? Sprite::createWithSpriteFrame(frame) : nullptr; }

}  // namespace

MenuItemImage* MenuItemImage::create(const char* normalFile, const char* selectedFile, const char* disabledFile,
                                     Callback callback) {
    MenuItemImage* item = new MenuItemImage();
    if (!item->initWithNormalImage(normalFile, selectedFile, disabledFile, std::move(callback))) {
        item->release();
        return nullptr;
    }
    item->autorelease();
    return item;
}

bool MenuItemImage::init() { return initWithNormalImage(nullptr, nullptr, nullptr, nullptr); }

bool MenuItemImage::initWithNormalImage(const char* normalFile, const char* selectedFile, const char* disabledFile,
                                        Callback callback) {
    Sprite* normal = spriteFromFile(normalFile);
    // A missing normal picture still leaves a working item, for callers that ignore the result.
    const bool initialised =
        initWithNormalSprite(normal, spriteFromFile(selectedFile), spriteFromFile(disabledFile), std::move(callback));
    return initialised && (normal || !named(normalFile));
}

void MenuItemImage::setNormalSpriteFrame(SpriteFrame* frame) { setNormalImage(spriteFromFrame(frame)); }

void MenuItemImage::setSelectedSpriteFrame(SpriteFrame* frame) { setSelectedImage(spriteFromFrame(frame)); }

void MenuItemImage::setDisabledSpriteFrame(SpriteFrame* frame) { setDisabledImage(spriteFromFrame(frame)); }

}  // namespace engine
