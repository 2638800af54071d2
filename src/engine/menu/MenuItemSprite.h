#pragma once

#include "engine/menu/MenuItem.h"

namespace engine {

// A menu item drawn by one of up to three pictures, each a child node: the
// normal one, the selected one (shown while a finger rests on the item) and the
// disabled one. A missing selected or disabled picture falls back to the normal
// one. The item takes its content size from the normal picture; opacity and
// colour given to the item reach the pictures.
class MenuItemSprite : public MenuItem {
public:
    MenuItemSprite() = default;

    // A new autoreleased item; any picture may be null.
    static MenuItemSprite* create(Node* normal, Node* selected, Node* disabled, Callback callback);
    bool init() override;
    bool initWithNormalSprite(Node* normal, Node* selected, Node* disabled, Callback callback);

    // Replace a picture (null removes it); the item adds it as a child at its origin.
    virtual void setNormalImage(Node* image);
    virtual void setSelectedImage(Node* image);
    virtual void setDisabledImage(Node* image);
    Node* getNormalImage() const { return _normalImage; }
    Node* getSelectedImage() const { return _selectedImage; }
    Node* getDisabledImage() const { return _disabledImage; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;

protected:
    // Shows the one picture that fits the item's state.
    void updateImagesVisibility();

private:
    void replaceImage(Node*& slot, Node* image, int z);

    Node* _normalImage = nullptr;
    Node* _selectedImage = nullptr;
    Node* _disabledImage = nullptr;
};

}  // namespace engine
