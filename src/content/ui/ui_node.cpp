/*
 * Turns boxes of the design, measured from the top left with y down, into anchored rectangles
 * measured from the lower left with y up. Child does the conversion, and the other builders go
 * through it or through Root. A node carries its box along, so that its own children can be placed
 * in the same design coordinates.
 */
#include "content/ui/ui_node.h"

#include "core/helpers/screen_fitting.h"

namespace smithereens {
namespace {

// Gives the lower left and upper right anchors as shares of the parent, with y up, so the top is
// 1. Equal corners pin the child to a point; differing ones stretch it along that axis.
Rect SharesOf(Anchor anchor) {
  const auto point = [](float x, float y) { return Rect{{x, y}, {x, y}}; };
  // clang-format off
  switch (anchor) {
    // Leaves the switch for the return below, which also serves a value outside the enum.
    case Anchor::Center:      break;
    case Anchor::TopLeft:     return point(0, 1);
    case Anchor::Top:         return point(0.5f, 1);
    case Anchor::TopRight:    return point(1, 1);
    case Anchor::Left:        return point(0, 0.5f);
    case Anchor::Right:       return point(1, 0.5f);
    case Anchor::BottomLeft:  return point(0, 0);
    case Anchor::Bottom:      return point(0.5f, 0);
    case Anchor::BottomRight: return point(1, 0);
    case Anchor::TopEdge:     return {{0, 1}, {1, 1}};
    case Anchor::BottomEdge:  return {{0, 0}, {1, 0}};
    case Anchor::LeftEdge:    return {{0, 0}, {0, 1}};
    case Anchor::RightEdge:   return {{1, 0}, {1, 1}};
    case Anchor::Row:         return {{0, 0.5f}, {1, 0.5f}};
    case Anchor::Column:      return {{0.5f, 0}, {0.5f, 1}};
    case Anchor::Fill:        return {{0, 0}, {1, 1}};
  }
  // clang-format on
  return point(0.5f, 0.5f);
}

}  // namespace

UiNode UiNode::Root(SceneObject& object, float width, float height) {
  object.GetOrAdd<RectTransform>().SetSizeDelta({width, height});
  return {object, {0, 0, width, height}};
}

UiNode UiNode::Child(std::string name, UiBox box) const {
  const Vec2 parentSize(_box.width, _box.height);
  // Flips y. In a 1080 x 1920 parent at the origin, the box {140, 1684, 800, 72} has its lower
  // left at (140, 1920 - 1756) = (140, 164).
  const Vec2 lowerLeft(box.x - _box.x, _box.y + _box.height - (box.y + box.height));
  const Vec2 upperRight = lowerLeft + Vec2(box.width, box.height);
  const Rect anchors = SharesOf(box.anchor);

  SceneObject& child = _object->AddChild(std::move(name));
  auto& rect = child.Add<RectTransform>();
  rect.SetAnchors(anchors.min, anchors.max);
  // Offsets count from the anchors, so at the designed size the box lands in the same place
  // whatever its anchor. The box above, centred, gets (-400, -796) and (400, -724).
  rect.SetOffsets(lowerLeft - parentSize * anchors.min, upperRight - parentSize * anchors.max);
  return {child, box};
}

void UiNode::SetPivot(Vec2 pivot) const {
  RectTransform& rect = Transform();
  // Read before the pivot changes and written back after it; in the other order the rectangle
  // could move.
  const Rect offsets{rect.OffsetMin(), rect.OffsetMax()};
  rect.SetPivot(pivot);
  rect.SetOffsets(offsets.min, offsets.max);
}

void UiNode::Turn(float clockwiseDegrees) const {
  // A positive angle about kForward turns anticlockwise on screen, hence the minus.
  _object->SetLocalRotation(AngleAxis(-clockwiseDegrees, kForward));
}

UiPart<Canvas> SetUpCanvas(SceneObject& root, CanvasOrder order) {
  const UiNode screen = UiNode::Root(root, kScreenBox.width, kScreenBox.height);
  auto& canvas = root.Add<Canvas>();
  // The enum's values are the sort orders themselves, so renumbering them restacks the canvases.
  canvas.sortOrder = static_cast<int>(order);
  // A 9:16 viewport rounded up to whole pixels is not wide: it may be resized while nothing
  // updates.
  root.Add<CanvasAspectSetter>().targetAspect = 0.57f;
  return {screen, canvas};
}

UiNode AddSafeArea(UiNode screen) {
  // Takes over the screen's box, so what is put inside keeps using design coordinates.
  const UiNode area = screen.Child("SafeArea");
  area.Add<SafeArea>();
  return area;
}

UiPart<CanvasGroup> AddGroup(UiNode parent, std::string name) {
  const UiNode node = parent.Child(std::move(name));
  return {node, node.Add<CanvasGroup>()};
}

}  // namespace smithereens
