#include "frw/res/layer.h"

namespace frw {
namespace res {

layer::~layer() = default;

}  // namespace res
}  // namespace frw
