#pragma once

#include <optional>

#include "engine/scene/component.h"
#include "engine/ui/controls/pointer_handlers.h"
#include "engine/ui/graphics/skin.h"

namespace smithereens {

class Graphic;

// Clicked through any graphic on or below its object. Held down, a panel with a lip sinks, and
// the content with it; on any other target graphic the content alone dips a little.
class Button : public Component,
               public IPointerDownHandler,
               public IPointerUpHandler,
               public IPointerClickHandler {
 public:
  void OnEnable() override;
  void OnDisable() override;

  // Its own flag.
  bool IsInteractable() const { return _interactable; }
  void SetInteractable(bool interactable);

  // Whether a click would count now: the flag, the groups above it, and being enabled.
  bool AcceptsClicks() const;
  bool IsPressed() const { return _pressed; }

  void OnPointerDown(const PointerData& pointer) override;
  void OnPointerUp(const PointerData& pointer) override;
  void OnPointerClick(const PointerData& pointer) override;

  Event<> OnClick;

  Ref<Graphic> targetGraphic;
  Ref<SceneObject> content;          // The label and icon.
  std::optional<Skin> disabledSkin;  // For a target image, while the flag is off.

 private:
  void SetPressed(bool pressed);
  void RefreshSkin();

  bool _interactable = true;
  bool _pressed = false;
  float _contentDrop = 0;
};

}  // namespace smithereens
