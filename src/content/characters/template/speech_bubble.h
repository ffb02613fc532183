#pragma once

#include "content/characters/character_model.h"

namespace smithereens {

// Adds "Speech": a bubble that floats over the model's head, and the two speakers that use it.
void AddSpeech(SceneObject& puppet, const CharacterModel& model);

}  // namespace smithereens
