#pragma once

#include <map>

#include "engine/scene/scene_object.h"
#include "puppet/effects/fx_id.h"

namespace smithereens {

// The template of every pooled effect, as an FxFactory takes them.
std::map<FxId, Template> EffectTemplates();

}  // namespace smithereens
