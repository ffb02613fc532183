#pragma once

#include "content/characters/character_description.h"

// The patterns that several characters are cut from.
namespace smithereens {

// Revolves a smooth curve through the (radius, height) points; `depth` flattens it front to back.
Shape Bulb(const Outline& profile, float depth = 1, int sides = kAutoSides);

// One such shape for the whole trunk, parted at the waist so that it can bend there.
void SetTrunk(CharacterDescription& character, const Outline& profile, float depth, Paint chest,
              Paint pelvis);

// Hangs from the origin and narrows, or widens, to `endRadius` at the next joint.
Shape Sausage(Proportions::Limb limb, float endRadius, Paint paint);

// Sets a forearm's skin, ending in a hand of three fingers and a thumb.
void SetForearm(PartLook& part, Proportions::Limb limb, Paint arm, float palmRadius, Paint hand);

// A rounded foot that fills the proportions' length.
Shape Shoe(const Proportions& proportions, float radius, Paint paint);

// A ring around +Y: smooth for a cuff or a collar, lumpy for fur.
Shape Band(float radius, float thickness, Paint paint);
Shape FurBand(float radius, float thickness, Paint paint);

// Drawings.
Shape Blush(Vec2 at, float radius, std::uint32_t color);
Shape Stitches(const Outline& seam, float spacing = 0.11f);
Shape Patch(Vec2 size, Paint paint);

// Facing -Z.
Shape BowTie(float size, Paint paint);
Shape Flower(int petals, float radius, Paint petal, Paint heart);

}  // namespace smithereens
