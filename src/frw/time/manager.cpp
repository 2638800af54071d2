#include "frw/time/manager.h"

namespace frw {
namespace time {

float manager::_dtime = 0.0f;
float manager::_time = 0.0f;

}  // namespace time
}  // namespace frw
