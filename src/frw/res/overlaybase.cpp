/*
 * Starts an overlay record in a neutral state; the concrete class then sets its kind, and managers
 * record themselves in it.
 */
#include "frw/res/overlaybase.h"

#include "engine/director/Director.h"

namespace frw {
namespace res {

overlaybase::overlaybase(const char* name)
    : _kind(kKindNone),
      _director(engine::Director::getInstance()),
      _manager(nullptr),
      _name(name ? name : ""),
      _priority(static_cast<int>(kPriorityNormal)) {}

overlaybase::~overlaybase() = default;

}  // namespace res
}  // namespace frw
