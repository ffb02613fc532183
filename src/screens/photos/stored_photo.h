#pragma once

#include "engine/render/texture.h"

namespace smithereens {

struct PhotoData;

// A photo as the text that a save file holds.
namespace StoredPhoto {

inline constexpr IVec2 kSize{105, 140};

// The picture at kSize.
std::string Encode(const Image& picture);

// No texture if the text is damaged or too short for the photo's size.
Texture Decode(const PhotoData& photo);

}  // namespace StoredPhoto
}  // namespace smithereens
