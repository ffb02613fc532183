#pragma once

#include "content/characters/character_model.h"

namespace smithereens {

// An unseen stand-in with a model's measurements, which has all that the model setup tool hands on:
// the body's animator, a capsule for each segment, and the places of the face and the photo.
void BuildMannequin(SceneObject& root, const CharacterModel& model);

}  // namespace smithereens
