#pragma once

#include <optional>

#include "engine/geometry/shape.h"

namespace smithereens {

inline constexpr std::uint32_t kFaceInk = 0x38182E;

enum class EyeKind {
  Round,  // A white with an iris.
  Bead,   // All pupil, like a toy's.
};

enum class Teeth { Row, Buck, Single, Stitches, Grille };

// What one face makes of the expressions that all share. Positions are about the head's centre.
struct FaceStyle {
  EyeKind eyeKind = EyeKind::Round;
  Vec2 eyeCenter{0.25f, 0.06f};  // Of the eye at +X.
  Vec2 eyeRadii{0.168f, 0.2f};
  std::uint32_t white = 0xFFFFFF;
  std::uint32_t iris = 0x1F8FB8;
  std::uint32_t line = kFaceInk;  // Around the eyes and the mouth.
  bool lashes = false;

  std::optional<std::uint32_t> brows;
  float browWidth = 0.048f;
  float browGap = 0.1f;  // Above the eye.

  float mouthHeight = -0.25f;
  float mouthRadius = 0.225f;  // Half the width of a grin.
  Teeth teeth = Teeth::Row;
  std::uint32_t throat = 0x5A1428;
};

}  // namespace smithereens
