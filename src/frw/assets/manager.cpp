/*
 * Registers the first manager built as the shared instance; destroying any other manager leaves
 * that registration alone.
 */
#include "frw/assets/manager.h"

namespace frw {
namespace assets {

namespace {
manager* g_instance = nullptr;
}  // namespace

manager::manager() {
    if (!g_instance) g_instance = this;
}

manager::~manager() {
    if (g_instance == this) g_instance = nullptr;
}

manager* manager::getInstance() { return g_instance; }

}  // namespace assets
}  // namespace frw
