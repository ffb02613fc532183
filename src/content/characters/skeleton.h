#pragma once

#include "content/characters/character_description.h"

namespace smithereens {

// The bare skull, about the head's centre.
Shape SkullOf(const SkeletonStyle& style);

// Takes a drawing for a skull of radius 1 to where this one is.
Shape FitToSkull(const Shape& drawing, const SkeletonStyle& style);

// The bones of a part, in the space in which the description models that part.
Shape BonesOf(const CharacterDescription& character, BodyPart part);

}  // namespace smithereens
