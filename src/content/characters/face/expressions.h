#pragma once

#include "content/characters/face/face_style.h"

// The flat drawings that faces are made of, on the skin and on the skull beneath it.
namespace smithereens {

// The eyes and the mouth each have a drawing for every one of these.
enum class Expression {
  Happy,
  Cheeky,
  Content,
  Wailing,
  Startled,
  Wincing,
  KnockedOut,
  Blink,   // Eyes only.
  Glance,  // Eyes only.
};
inline constexpr int kMouthExpressionCount = 7;
inline constexpr int kEyeExpressionCount = 9;

Shape DrawEyes(const FaceStyle& style, Expression expression);
Shape DrawMouth(const FaceStyle& style, Expression expression);

// For a skull of radius 1 about the origin: what never changes, and what an expression adds.
Shape DrawSkull(Teeth teeth);
Shape DrawSkullEyes(Expression expression);
Shape DrawSkullMouth(Expression expression);

}  // namespace smithereens
