/*
 * Reuses button as a plain picture by disabling it and emptying the overrides for enabling and
 * updating.
 */
#include "frw/res/gui/image.h"

namespace frw {
namespace res {
namespace gui {

image::image(const char* name, const char* file) : button(name, file, nullptr) {
    _kind = kKindImage;
    // Undoes the enable() that button's constructor has just run.
    disable();
}

image* image::create(const char* name, engine::SpriteFrame* f) {
    if (!f) return nullptr;
    auto* i = new image(name, nullptr);
    i->setNormalSpriteFrame(f);
    return i;
}

void image::enable() {}

void image::update(float) {}

}  // namespace gui
}  // namespace res
}  // namespace frw
