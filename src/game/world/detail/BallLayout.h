#pragma once

#include "engine/base/Geometry.h"
#include "frw/res/overlaybase.h"

// Places, priorities and timings the ball's sources share.
namespace balllayout {

// The centre of the play field, where player balls appear and the hole is.
inline const engine::Point kCentre(160.0f, 240.0f);
// Where a ball goes when it has shrunk away.
inline const engine::Point kParked(99999.0f, 99999.0f);
inline const engine::Point kShadowOffset(-5.0f, 5.0f);

constexpr int kBallPriority = static_cast<int>(frw::res::overlaybase::kPriorityNormal) + 30;
constexpr int kShadowPriority = static_cast<int>(frw::res::overlaybase::kPriorityNormal + 1.0f - 5.0f);
constexpr int kSparkPriority = kBallPriority + 10;
constexpr int kReflexPriority = static_cast<int>(frw::res::overlaybase::kPriorityNormal) + 40;

// Duration parameters of the paths (two values cover half of each).
constexpr float kIntroDuration = 0.3f;
constexpr float kAlignDuration = 0.3f;
constexpr float kColourCycleDuration = 1.0f;
// Opacity gained per second while a player ball fades in.
constexpr float kFadeSpeed = 3.0f;

}  // namespace balllayout
