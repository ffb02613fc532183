#pragma once

#include <string>

#include "engine/scene/scene_object.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"

namespace smithereens {

// What a rectangle keeps its distance to when its parent is larger than designed.
enum class Anchor {
  Center,
  TopLeft,
  Top,
  TopRight,
  Left,
  Right,
  BottomLeft,
  Bottom,
  BottomRight,
  // These stretch.
  TopEdge,
  BottomEdge,
  LeftEdge,
  RightEdge,
  Row,     // The left and the right.
  Column,  // The top and the bottom.
  Fill,
};

// A rectangle of a design: from the top left of a screen of 1080 x 1920, with y down.
struct UiBox {
  static constexpr UiBox Around(Vec2 center, float width, float height,
                                Anchor anchor = Anchor::Center) {
    return {center.x - width / 2, center.y - height / 2, width, height, anchor};
  }

  constexpr Vec2 Center() const { return {x + width / 2, y + height / 2}; }

  // Stays that far inside this box, however it stretches.
  constexpr UiBox Inset(float by) const {
    return {x + by, y + by, width - 2 * by, height - 2 * by, Anchor::Fill};
  }

  float x = 0, y = 0, width = 0, height = 0;
  Anchor anchor = Anchor::Center;
};

inline constexpr UiBox kScreenBox{0, 0, 1080, 1920, Anchor::Fill};

// A UI object while its template is being built, and where it lies in the design. Children are
// placed in the same coordinates as their parent was, however deep, until Local starts new ones.
class UiNode {
 public:
  UiNode(SceneObject& object, UiBox box) : _object(&object), _box(box) {}

  // For the root of a template that is put into some canvas: it gets a rectangle of that size.
  static UiNode Root(SceneObject& object, float width, float height);

  SceneObject& Object() const { return *_object; }
  RectTransform& Transform() const { return _object->Get<RectTransform>(); }
  const UiBox& Box() const { return _box; }

  operator Ref<SceneObject>() const { return _object; }
  operator Ref<RectTransform>() const { return Transform(); }

  // An empty child with its pivot at its centre; without a box it fills this node.
  UiNode Child(std::string name, UiBox box) const;
  UiNode Child(std::string name) const { return Child(std::move(name), _box.Inset(0)); }

  // The same object, with coordinates that start at its own top left.
  UiNode Local() const { return {*_object, {0, 0, _box.width, _box.height, _box.anchor}}; }

  // The rectangle stays where it is. (0, 0) is its lower left.
  void SetPivot(Vec2 pivot) const;
  void Turn(float clockwiseDegrees) const;

  template <class T, class... Args>
  T& Add(Args&&... args) const {
    return _object->Add<T>(std::forward<Args>(args)...);
  }

 private:
  SceneObject* _object;
  UiBox _box;
};

// A node and its main component, which it can be assigned as.
template <class T>
class UiPart : public UiNode {
 public:
  UiPart(UiNode node, T& component) : UiNode(node), _component(&component) {}

  T& operator*() const { return *_component; }
  T* operator->() const { return _component; }

  template <class Base>
  requires std::derived_from<T, Base>
  operator Ref<Base>() const { return _component; }

 private:
  T* _component;
};

// Back to front.
enum class CanvasOrder {
  SpeechBubble = -20,
  AimMarker = -10,
  Hud = 0,
  Window = 10,
  Dialog = 20,
  DebugMenu = 30,
  Curtain = 40,
};

// Makes a template's root a canvas on which the whole design fits, whatever the screen's shape.
UiPart<Canvas> SetUpCanvas(SceneObject& root, CanvasOrder order);

// Children that fill their parent: one that keeps clear of a screen's notch, and one that fades.
UiNode AddSafeArea(UiNode screen);
UiPart<CanvasGroup> AddGroup(UiNode parent, std::string name);

}  // namespace smithereens
