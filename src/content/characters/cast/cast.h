/*
 * Declares the lookup from character id to description, together with the builders it chooses
 * from.
 */
#pragma once

#include "content/characters/character_description.h"

namespace smithereens {

// Declared without its enumerators, which is enough to pass an id by value; the switch needs the
// full definition.
enum class CharacterId;

CharacterDescription Describe(CharacterId id);

// One file each.
CharacterDescription DescribeSticks();
CharacterDescription DescribePatches();
CharacterDescription DescribeNana();
CharacterDescription DescribeTinny();
CharacterDescription DescribeHops();
CharacterDescription DescribeStilts();
CharacterDescription DescribeGoop();
CharacterDescription DescribeBerry();
CharacterDescription DescribePrickles();
CharacterDescription DescribeSanta();

}  // namespace smithereens
