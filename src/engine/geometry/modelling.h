#pragma once

// The whole modelling vocabulary. Start reading at shape.h.
#include "engine/geometry/curves.h"
#include "engine/geometry/drawing.h"
#include "engine/geometry/shape.h"
#include "engine/geometry/solids.h"
