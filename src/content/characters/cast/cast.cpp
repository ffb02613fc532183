/*
 * Turns a character id into a complete description by handing it to the builder for that
 * character. Nothing is cached, so each call builds the description anew.
 */
#include "content/characters/cast/cast.h"

#include "engine/base/error.h"
#include "progression/characters/character_id.h"

namespace smithereens {

CharacterDescription Describe(CharacterId id) {
  switch (id) {
    case CharacterId::Stickman:
      return DescribeSticks();
    case CharacterId::Huggy:
      return DescribePatches();
    case CharacterId::Mommy:
      return DescribeNana();
    case CharacterId::Freddy:
      return DescribeTinny();
    case CharacterId::Bunny:
      return DescribeHops();
    case CharacterId::Slender:
      return DescribeStilts();
    case CharacterId::Venom:
      return DescribeGoop();
    case CharacterId::Blue:
      return DescribeBerry();
    case CharacterId::Creeper:
      return DescribePrickles();
    case CharacterId::Santa:
      return DescribeSanta();
  }
  // Reached when the value matches no case, such as an integer cast to the enum.
  throw Error("no character has the id {}", static_cast<int>(id));
}

}  // namespace smithereens
