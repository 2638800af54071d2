#pragma once

#include "engine/menu/MenuItem.h"

namespace engine {

// A menu item drawn by a label node (a bitmap-font or TTF label, or any node).
// It grows by a fifth while selected and shows the disabled colour while
// disabled. Its content size follows the label's.
class MenuItemLabel : public MenuItem {
public:
    MenuItemLabel() = default;

    // A new autoreleased item around the label (null for none yet).
    static MenuItemLabel* create(Node* label, Callback callback);
    bool init() override;
    bool initWithLabel(Node* label, Callback callback);

    // Replaces the label; the item adds it as a child at its origin.
    void setLabel(Node* label);
    Node* getLabel() const { return _label; }

    // The label's colour while the item is disabled (default grey 126, 126, 126).
    void setDisabledColor(const Color3B& color);
    const Color3B& getDisabledColor() const { return _disabledColor; }

    void selected() override;
    void unselected() override;
    void setEnabled(bool enabled) override;
    void setOpacity(uint8_t opacity) override;
    void setColor(const Color3B& color) override;
    Rect rect() override;
    void visit(Renderer* renderer, const AffineTransform& parentToWorld, float parentAlpha) override;

private:
    // The label's text may have changed its size since the last look.
    void followLabelSize();
    void applyLabelColor();

    Node* _label = nullptr;
    Color3B _disabledColor{126, 126, 126};
    float _unselectedScale = 1.0f;
};

}  // namespace engine
