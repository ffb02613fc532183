#pragma once

#include "content/characters/character_model.h"

namespace smithereens {

class PuppetRoot;

// Gives a puppet that has its model and its rag-doll a life of its own: it walks its road, talks,
// strikes back, gets up, and can be picked up.
void AddBehaviour(PuppetRoot& puppet, const CharacterModel& model, CharacterId id);

}  // namespace smithereens
