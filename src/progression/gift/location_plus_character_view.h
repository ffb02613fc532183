/*
 * Declares the two previews, the part that switches between them, and the view that moves a main
 * and a secondary part. The view handles only transforms and fades; which gift a part shows is set
 * through MultiplePreview.
 */
#pragma once

#include "engine/render/texture.h"
#include "engine/tween/tween.h"

namespace smithereens {

class Canvas;
class CanvasGroup;
class ImageGraphic;
class RectTransform;

class CharacterPreview final : public Component {
 public:
  void Enable(bool state);

  Ref<ImageGraphic> characterIcon;
  Ref<ImageGraphic> background;
};

class LocationPreview final : public Component {
 public:
  void Enable(bool state);

  Ref<ImageGraphic> locationIcon;
  Ref<ImageGraphic> frame;
};

// Shows either a character or a location.
class MultiplePreview final : public Component {
 public:
  void SetCharacter(const Sprite& picture);
  void SetLocation(const Sprite& picture);
  // Acts on both previews at once, unlike the two setters, which leave one on and one off.
  void Enable(bool state);

  Ref<CharacterPreview> characterPreview;
  Ref<LocationPreview> locationPreview;
};

// Fades the gift window, and makes its two parts leap out of the gift.
class LocationPlusCharacterView final : public Component {
 public:
  Tween FadeInWindow(float duration);
  void FadeOutWindow(float duration);
  void ResetAnimatedParts();
  void PlayOpenAnimation();

  Ref<Canvas> canvas;
  Ref<CanvasGroup> canvasGroup;
  Ref<ImageGraphic> shine;
  // Both parts return here before a leap, and each then has an end of its own.
  Ref<RectTransform> start;
  Ref<RectTransform> mainPartEnd;
  Ref<RectTransform> secondaryPartEnd;
  Ref<RectTransform> mainPart;
  Ref<RectTransform> secondaryPart;

 private:
  Sequence Leap(SceneObject& part, const RectTransform& end, float wait, float duration);

  // The latest fade of the window, kept so that the next one can stop it.
  Tween _fade;
};

}  // namespace smithereens
