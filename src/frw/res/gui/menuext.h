#pragma once

#include "frw/math/path.h"
#include "frw/res/gui/menu.h"

#include <vector>

namespace frw {
namespace res {

class font;
class manager;

namespace gui {

// A menu for pop-up dialogs: a dark full-screen background under its items,
// a companion resource manager for its bitmap-font texts (drawn above the
// items), and a fade of everything in (show) and out (hide). Its buttons take
// taps only once a fade-in has ended. Created with one reference for the creator.
class menuext : public menu {
public:
    // The background (black, "<name>_background", at z-order -10 covering the
    // screen) shows at opacity maxAlpha * 255 when fully shown; the text
    // manager is "<name>_texts".
    menuext(const char* name, float maxAlpha);
    // Releases the background (and the text manager when still held).
    ~menuext() override;

    // Records the scene and pushes the text manager into it at z + 1; with
    // null takes the text manager out of the scene recorded and lets it go.
    void manager(core::scene* s, int z) override;
    // As the menu's, also kept in this menuext's lists (null is ignored).
    void push(button* b) override;
    void push(quad* q) override;
    void push(image* i) override;
    void push(label* l) override;
    // Only for items in this menuext's lists; others are left alone.
    void pop(button* b) override;
    void pop(quad* q) override;
    void pop(image* i) override;
    void pop(label* l) override;
    // Steps a running fade (enabling the buttons when a fade-in ends), then the menu's update.
    void update(float dt) override;

    // Disables the buttons and fades in from 0.01 to 1.
    virtual void show();
    // Disables the buttons and fades out from 1 to 0.
    virtual void hide();
    // Puts a text into the text manager (ignored once it is gone).
    virtual void push(font* f);
    // Takes a text pushed here out of the text manager.
    virtual void pop(font* f);
    // Background at a * maxAlpha; buttons, labels, images, quads and texts at a.
    virtual void alpha(float a);
    // Disable / enable the buttons (images, quads and labels are left as they are).
    virtual void disable();
    virtual void enable();
    // True while the background's opacity is not 0.
    virtual bool isShow();

    // The items pushed through this menuext, in push order (not owned).
    std::vector<button*> _buttons;
    std::vector<quad*> _quads;
    std::vector<image*> _images;
    std::vector<label*> _labels;
    // The texts pushed into the text manager (not owned).
    std::vector<font*> _fonts;
    // The companion text manager, one reference held; null once let go.
    res::manager* _texts;
    // The running fade of the alpha.
    math::path<float> _fade;
    // The dark background, one reference held.
    quad* _background;
    // The background's alpha when fully shown.
    float _maxAlpha;

private:
    void fade(float from, float to);
};

}  // namespace gui
}  // namespace res
}  // namespace frw
