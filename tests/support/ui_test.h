/*
 * Gives UI tests a world with an event system and a canvas, helpers that build rectangles under
 * it, and a pointer. Gestures are made of Send, which posts one event and steps one frame, so a
 * Click takes two frames and a Slide as many as it is given.
 */
#pragma once

#include "engine/scene/input.h"
#include "engine/ui/controls/event_system.h"
#include "engine/ui/graphics/graphic.h"
#include "engine/ui/layout/canvas.h"
#include "engine/ui/layout/rect_transform.h"
#include "support/world_test.h"

namespace smithereens {

// A canvas of 1080 x 1920 on a screen of half that, and a finger that moves in canvas units from
// the lower left.
class UiTest : public WorldTest {
 protected:
  UiTest() { world.CreateObject("Events").Add<EventSystem>(); }

  Canvas& AddCanvas() { return world.CreateObject("Canvas").Add<Canvas>(); }

  // `rect` is from the parent's lower left.
  static SceneObject& AddRect(SceneObject& parent, Rect rect, std::string name = "Rect") {
    SceneObject& child = parent.AddChild(std::move(name));
    auto& transform = child.Add<RectTransform>();
    transform.SetAnchors({0, 0}, {0, 0});
    transform.SetOffsets(rect.min, rect.max);
    return child;
  }

  static SceneObject& AddBlock(SceneObject& parent, Rect rect, std::string name = "Block") {
    SceneObject& block = AddRect(parent, rect, std::move(name));
    block.Add<ImageGraphic>();
    return block;
  }

  void Send(PointerEvent::Kind kind, Vec2 point, float wheel = 0) {
    // Input takes screen points, half the canvas ones: {540, 960} in the canvas is posted as {270,
    // 480}.
    world.System<Input>().Post({kind, point / 2.f, wheel});
    Frames(1);
  }

  void Press(Vec2 point) { Send(PointerEvent::Kind::Press, point); }
  void Release(Vec2 point) { Send(PointerEvent::Kind::Release, point); }

  void Slide(Vec2 from, Vec2 to, int frames = 10) {
    // Starts at 1, as the finger is taken to be at `from` already, and ends exactly on `to`. It
    // neither presses nor releases.
    for (int i = 1; i <= frames; ++i) {
      Send(PointerEvent::Kind::Move, Lerp(from, to, 1.f * i / frames));
    }
  }

  void Click(Vec2 point) {
    Press(point);
    Release(point);
  }

  Canvas& canvas = AddCanvas();
  SceneObject& root = canvas.Object();
};

}  // namespace smithereens
