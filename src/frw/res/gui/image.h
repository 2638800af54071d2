#pragma once

#include "frw/res/gui/button.h"

namespace frw {
namespace res {
namespace gui {

// A picture in a menu that never reacts: a button that stays disabled and
// never animates.
class image : public button {
public:
    // From a picture file (null: no picture yet); disabled.
    image(const char* name, const char* file);
    // An image showing f; null without a frame.
    static image* create(const char* name, engine::SpriteFrame* f);

    // Nothing: an image stays disabled.
    void enable() override;
    // Nothing: an image never animates.
    void update(float dt) override;
};

}  // namespace gui
}  // namespace res
}  // namespace frw
