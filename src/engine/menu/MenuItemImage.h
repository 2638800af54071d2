#pragma once

#include "engine/menu/MenuItemSprite.h"

namespace engine {

class SpriteFrame;

// A MenuItemSprite whose pictures are sprites made from picture files of the
// package or from sprite frames.
class MenuItemImage : public MenuItemSprite {
public:
    MenuItemImage() = default;

    // A new autoreleased item from picture files; the selected and disabled files
    // may be null or empty. Null when the normal picture is named but cannot be loaded.
    static MenuItemImage* create(const char* normalFile, const char* selectedFile, const char* disabledFile,
                                 Callback callback);
    bool init() override;
    // As create; a null normal file gives an item without pictures (set them later). When the
    // normal picture cannot be loaded the item is still usable but the result is false.
    bool initWithNormalImage(const char* normalFile, const char* selectedFile, const char* disabledFile,
                             Callback callback);

    // Replace a picture with a sprite of the frame (null removes it).
    void setNormalSpriteFrame(SpriteFrame* frame);
    void setSelectedSpriteFrame(SpriteFrame* frame);
    void setDisabledSpriteFrame(SpriteFrame* frame);
};

}  // namespace engine
