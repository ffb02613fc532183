#pragma once

#include "core/config/catalogue.h"
#include "engine/render/texture.h"
#include "progression/characters/character_id.h"
#include "puppet/effects/fx_id.h"

namespace smithereens {

namespace store {

// A character's catalogue entry, as opposed to the saved record of the same name.
struct CharacterData {
  void Read(const ConfigNode& node) {
    node.Read("name", name);
    node.Read("sprite", sprite);
    node.Read("bloodFx", bloodFx);
    node.Read("deathFx", deathFx);
  }

  const Sprite& CharacterPicture() const { return sprite; }

  std::string name;
  Sprite sprite;
  FxId bloodFx = FxId::BloodDefault;
  FxId deathFx = FxId::BloodExplosionDefault;
};

}  // namespace store

struct CharactersLibrary : Catalogue<CharacterId, store::CharacterData> {};

}  // namespace smithereens
