#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/graphics/skin.h"

namespace smithereens {

class UiPainter;

// Something seen in its object's RectTransform while it is enabled. Parents are behind their
// children, and earlier siblings behind later ones.
class Graphic : public Component {
 public:
  // The painter is already set to the object's space and to its groups' alpha.
  virtual void Paint(UiPainter& painter, const Rect& rect) const = 0;

  float Alpha() const { return color.a; }
  void SetAlpha(float alpha) { color.a = alpha; }

  Color color = kWhite;       // Multiplies what is drawn.
  bool raycastTarget = true;  // Whether it takes the pointer, at any alpha.
  Vec2 hitPadding;            // How far beyond its rectangle it does.
};

// Takes the pointer and shows nothing.
class HitArea final : public Graphic {
 public:
  void Paint(UiPainter&, const Rect&) const override {}
};

// What a fill amount below 1 leaves. A horizontal fill shortens a panel, which keeps its round
// ends, and cuts anything else; a radial one runs clockwise from the top.
enum class FillMethod { Horizontal, Radial };

// How a picture meets a rectangle of other proportions.
enum class PictureFit { Contain, Cover, Stretch };

// Shows a sprite, a panel or figures.
class ImageGraphic final : public Graphic {
 public:
  void Paint(UiPainter& painter, const Rect& rect) const override;

  Skin skin;
  float fillAmount = 1;  // Drawn as if clamped to 0..1.
  FillMethod fillMethod = FillMethod::Horizontal;

  // For a sprite.
  PictureFit fit = PictureFit::Contain;
  float cornerRadius = 0;

 private:
  friend class Button;

  std::optional<Skin> _stateSkin;  // Shown in place of `skin`.
  float _sink = 0;                 // How far a panel is pushed down into its lip.
};

// Shows a texture, such as a photo; nothing while it has none.
class RawImage final : public Graphic {
 public:
  void Paint(UiPainter& painter, const Rect& rect) const override;

  Texture texture;
  PictureFit fit = PictureFit::Stretch;
  float cornerRadius = 0;
};

}  // namespace smithereens
