/*
 * Keeps a GUI item's record in step with its engine node: the logical position and the priority
 * are stored here while the node gets the matching engine values.
 */
#include "frw/res/gui/item.h"

#include "engine/director/Director.h"
#include "engine/node/Node.h"
#include "frw/res/detail/screenMapping.h"

#include <cmath>

namespace frw {
namespace res {
namespace gui {

item::item(const char* name)
    : _kind(kKindNone), _name(name ? name : ""), _position(), _priority(1000), _menu(nullptr) {}

item::~item() = default;

uint8_t item::opacityOf(float a) {
    const double v = std::trunc(static_cast<double>(a) * 255.0);
    // Far outside 0..1 nothing sensible is meant; the conversion must still be defined.
    const long long whole = std::fabs(v) < 1e15 ? static_cast<long long>(v) : 0;
    // Alpha 0.5 gives 127; 1.5 gives 382, which wraps to 382 - 256 = 126.
    return static_cast<uint8_t>(whole);
}

void item::place(engine::Node* node, const engine::Point& p) {
    _position = p;
    // The ratio and black band apply while y still points down, so the flip to engine coordinates
    // comes last.
    node->setPosition(engine::Director::getInstance()->convertToGL(detail::toDevice(p)));
}

engine::Size item::logicalSize(engine::Node* node) { return detail::toLogical(node->getContentSize()); }

void item::setPriority(engine::Node* node, int z) {
    _priority = z;
    node->setZOrder(z);
}

}  // namespace gui
}  // namespace res
}  // namespace frw
