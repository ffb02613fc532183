#pragma once

#include "engine/geometry/shape.h"

// Each is gripped at the origin and reaches along +Z, with its edges along X.
namespace smithereens {

Shape BatModel();
Shape SwordModel();
Shape PickaxeModel();
Shape LaserHiltModel();
Shape LaserCoreModel();
Shape LaserHaloModel();  // Translucent.

// Holds the player's drawing on its point.
Shape PencilModel();

}  // namespace smithereens
