#pragma once

#include "engine/geometry/shape.h"

// The models of what is thrown and fired. All point along +Z; a gun has its barrel on that axis.
namespace smithereens {

inline constexpr float kTennisBallRadius = 0.18f;

Shape TennisBallModel();
Shape KnifeModel();
Shape IronModel();
Shape GrenadeModel();

Shape ToyPistolModel();
Shape RifleModel();
Shape LauncherModel();
Shape ZapperModel();
Shape PlasmaCannonModel();

// These have their tips near the origin.
Shape DartModel();
Shape TracerModel();
Shape RocketModel();
Shape BoltModel();

// Of radius about 1.
Shape CartridgeModel();
Shape GlobeModel();
Shape OrbitsModel();

}  // namespace smithereens
