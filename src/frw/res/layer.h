#pragma once

#include "engine/node/Layer.h"

namespace frw {
namespace res {

// The full-window engine layer that resource managers are made of.
class layer : public engine::Layer {
public:
    ~layer() override;
};

}  // namespace res
}  // namespace frw
