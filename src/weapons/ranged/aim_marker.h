#pragma once

#include "engine/scene/scene_object.h"

namespace smithereens {

class Canvas;
class Container;
class IInputService;
class RectTransform;

// The aim marker, which follows the finger while it is shown.
class IPointerService {
 public:
  virtual ~IPointerService() = default;

  // Pixels from the screen's lower left, shown or not.
  virtual Vec2 PointerPosition() const = 0;
  virtual bool IsActive() const = 0;
  virtual void Show() = 0;
  virtual void Hide() = 0;
};

// The marker's picture, on a canvas whose world units are pixels.
class Pointer final : public Component {
 public:
  void SetPosition(float x, float y);

  Ref<RectTransform> rectTransform;
};

class PointerService final : public Component, public IPointerService {
 public:
  void Construct(IInputService& input) { _input = &input; }
  void Start() override { Hide(); }
  void LateUpdate() override;

  Vec2 PointerPosition() const override;
  bool IsActive() const override;
  void Show() override;
  void Hide() override;

  Ref<Canvas> canvas;
  Ref<Pointer> pointer;
  Vec2 offset;  // Pixels from the finger.

 private:
  void PlaceMarker();

  IInputService* _input = nullptr;
};

// Binds the PointerService of a new instance of the marker's template.
void PointerServiceInstaller(Container& container, Template marker);

}  // namespace smithereens
