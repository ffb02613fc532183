/*
 * Sends presses, slides, releases and wheel turns through the world's input and checks which
 * object receives them. UiPointer has one button on an empty panel, and tests lay canvases, groups
 * or other controls over it to see who wins the hit. UiScroll builds a clipped list with a
 * scrollbar, where the same press may become a click on a cell or a drag of the list. Points are
 * in canvas units, two to a screen pixel.
 */
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/scroll_view.h"
#include "engine/ui/ui_probe.h"
#include "engine/ui/ui_system.h"
#include "support/ui_test.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

class CountingButton final : public Button {
 public:
  // Counts through the button's own click event, so the tests see what any listener would.
  void OnCreate() override {
    Listen(OnClick, [this] { ++clicks; });
  }

  int clicks = 0;
};

// Writes down what it hears in order and sums the movement, so a missing, repeated or misplaced
// event shows in one comparison.
class Surface final : public Component,
                      public IPointerDownHandler,
                      public IPointerUpHandler,
                      public IDragHandler {
 public:
  void OnPointerDown(const PointerData&) override { heard.push_back("down"); }
  void OnPointerUp(const PointerData&) override { heard.push_back("up"); }
  void OnBeginDrag(const PointerData&) override { heard.push_back("begin"); }
  void OnDrag(const PointerData& pointer) override { dragged += pointer.delta; }
  void OnEndDrag(const PointerData&) override { heard.push_back("end"); }

  std::vector<std::string> heard;
  Vec2 dragged;
};

class UiPointer : public UiTest {
 protected:
  static constexpr Vec2 kOn{200, 200};
  static constexpr Vec2 kOff{800, 800};

  // Hit tests take screen pixels, hence the halving; null means that nothing takes the point.
  SceneObject* HitAt(Vec2 point) { return world.System<UiSystem>().HitTest(point / 2.f); }

  SceneObject& panel = AddRect(root, {{0, 0}, {1080, 1920}});
  CountingButton& button = AddBlock(panel, {{100, 100}, {300, 300}}).Add<CountingButton>();
};

TEST_F(UiPointer, AClickIsAPressAndAReleaseOnTheSameButton) {
  AddBlock(button.Object(), {{150, 0}, {400, 200}}, "Label");
  Press(kOn);
  EXPECT_TRUE(button.IsPressed());
  // The label covers x from 250 to 500, so this lies beyond the button's own edge at 300 but still
  // on its child, which counts as the button.
  Release({450, 200});
  EXPECT_EQ(button.clicks, 1);

  Press(kOn);
  Release(kOff);
  EXPECT_FALSE(button.IsPressed());
  Press(kOff);
  Release(kOn);
  Press(kOn);
  world.System<Input>().ReleaseAll();
  EXPECT_FALSE(button.IsPressed());
  EXPECT_EQ(button.clicks, 1);
}

TEST_F(UiPointer, GroupsCombineTheirFlagsAndAlphaDoesNotMatter) {
  auto& outer = panel.Add<CanvasGroup>();
  button.Object().Add<CanvasGroup>().alpha = 0;
  Click(kOn);
  EXPECT_EQ(button.clicks, 1);

  outer.interactable = false;
  Click(kOn);
  EXPECT_EQ(button.clicks, 1);
  // A group that is not interactable stops the click but still takes the hit, so nothing behind it
  // would get the pointer.
  EXPECT_EQ(HitAt(kOn), &button.Object());

  outer.blocksRaycasts = false;
  EXPECT_EQ(HitAt(kOn), nullptr);
}

TEST_F(UiPointer, TheFrontMostGraphicTakesTheHit) {
  Canvas& other = AddCanvas();
  SceneObject& cover = AddBlock(other.Object(), {{0, 0}, {500, 500}});
  EXPECT_EQ(HitAt(kOn), &cover);
  EXPECT_FALSE(WouldTakeClick(button.Object()));

  // Each entry takes the cover out of the way when given true and restores it when given false, so
  // that every way is tried alone.
  const std::function<void(bool)> waysToUncover[] = {
      [&](bool on) { other.sortOrder = on ? -1 : 0; },
      [&](bool on) { other.receivesInput = !on; },
      [&](bool on) { other.SetEnabled(!on); },
      [&](bool on) { cover.SetActive(!on); },
      [&](bool on) { cover.Get<Graphic>().raycastTarget = !on; },
      [&](bool on) { cover.SetLocalScale(Vec3(on ? 0 : 1)); }};
  for (const auto& uncover : waysToUncover) {
    uncover(true);
    EXPECT_EQ(HitAt(kOn), &button.Object());
    uncover(false);
    EXPECT_EQ(HitAt(kOn), &cover);
  }

  cover.SetLocalRotation(AngleAxis(45, kForward));
  // Turned about its centre (250, 250), the square loses its old corner, about 339 away along a
  // diagonal where it now reaches 250, and gains points up to about 354 to the side.
  EXPECT_EQ(HitAt({490, 490}), nullptr);
  EXPECT_EQ(HitAt({560, 250}), &cover);
}

TEST_F(UiPointer, WhatWasPressedGetsTheReleaseWhateverHappens) {
  auto& surface = AddBlock(root, {{600, 600}, {1000, 1000}}).Add<Surface>();
  // A second event system must not make the events arrive twice.
  world.CreateObject("Second").Add<EventSystem>();
  Press(kOff);
  Slide(kOff, kOn);
  surface.Object().SetActive(false);
  Release(kOn);
  EXPECT_THAT(surface.heard, ElementsAre("down", "begin", "up", "end"));
  // Movement is in screen pixels: 600 canvas units each way are 300.
  EXPECT_THAT(surface.dragged, IsNear(Vec2(-300)));
  EXPECT_EQ(button.clicks, 0);

  Press(kOn);
  // The pressed button is gone before the release, which then has nobody to go to.
  button.Object().Destroy();
  Frames(1);
  Release(kOn);
  EXPECT_FALSE(world.System<UiSystem>().IsPointerOverUi());
}

TEST_F(UiPointer, ASliderFollowsTheFingerAndReportsOnlyChanges) {
  auto& slider = AddBlock(root, {{0, 700}, {1000, 900}}).Add<Slider>();
  std::vector<float> values;
  const Subscription heard = slider.OnValueChanged.Subscribe([&](float v) { values.push_back(v); });
  slider.SetValue(0);
  Press({500, 800});
  Slide({1000, 800}, {1070, 0});
  slider.SetValue(7);
  // Three changes go unreported: setting 0 where it already was, sliding past the end, and setting
  // 7, which is limited to 1.
  EXPECT_THAT(values, ElementsAre(0.5f, 1.f));
}

// A list 2000 long, seen through 1000 at the bottom of the screen, with a cell at each end.
class UiScroll : public UiTest {
 protected:
  UiScroll() {
    SceneObject& viewport = AddBlock(root, {{0, 0}, {500, 1000}});
    viewport.Add<RectClip>();
    SceneObject& content = AddRect(viewport, {{0, -1000}, {500, 1000}});
    first = &AddBlock(content, {{0, 1500}, {500, 2000}}).Add<CountingButton>();
    last = &AddBlock(content, {{0, 0}, {500, 200}}, "Last").Add<CountingButton>();
    bar = &AddRect(root, {{500, 0}, {520, 1000}}).Add<Scrollbar>();
    scroll = &viewport.Add<ScrollView>();
    // Adding the component enables it at once; it is switched off while its references are filled
    // in, so that it starts with all three.
    scroll->SetEnabled(false);
    scroll->viewport = viewport.Get<RectTransform>();
    scroll->content = content.Get<RectTransform>();
    scroll->scrollbar = bar;
    scroll->SetEnabled(true);
  }

  CountingButton* first;
  CountingButton* last;
  Scrollbar* bar;
  ScrollView* scroll;
};

TEST_F(UiScroll, ADragFromACellScrollsGlidesAndDoesNotClick) {
  Press({250, 600});
  // Five units each way are too little to start a drag, so this remains a click.
  Slide({250, 600}, {255, 605});
  Release({255, 605});
  EXPECT_EQ(first->clicks, 1);

  Press({250, 600});
  Slide({250, 600}, {250, 800});
  EXPECT_FALSE(first->IsPressed());
  // The content can travel 2000 - 1000 = 1000 units, so 200 make 0.2; 0 is the top of the list.
  EXPECT_NEAR(scroll->NormalizedPosition(), 0.2, 1e-3);
  Release({250, 800});
  EXPECT_EQ(first->clicks, 1);

  Seconds(3);
  const float rest = scroll->NormalizedPosition();
  EXPECT_GT(rest, 0.4);
  Seconds(1);
  EXPECT_EQ(scroll->NormalizedPosition(), rest);
  EXPECT_NEAR(bar->Value(), rest, 1e-3);
  // The handle shows the visible share, 1000 of 2000.
  EXPECT_FLOAT_EQ(bar->Size(), 0.5);
}

TEST_F(UiScroll, ItSpringsBackFromAnEndAndClipsThePointer) {
  const Vec3 home = scroll->content->Object().LocalPosition();
  Press({250, 900});
  Slide({250, 900}, {250, 100});
  EXPECT_LT(scroll->content->Object().LocalPosition().y, home.y - 100);
  Release({250, 100});
  Seconds(1.5f);
  EXPECT_THAT(scroll->content->Object().LocalPosition(), IsNear(home));

  bar->SetValue(0.5f);
  // Half way down, the first cell has moved up to between 1000 and 1500. The point is on it but
  // above the viewport's clip.
  Click({250, 1200});
  EXPECT_EQ(first->clicks, 0);
}

TEST_F(UiScroll, TheWheelMovesItOnlyWhileEnabled) {
  Send(PointerEvent::Kind::Wheel, {250, 600}, -2);
  EXPECT_NEAR(scroll->NormalizedPosition(), 0.3, 1e-3);
  scroll->SetEnabled(false);
  Send(PointerEvent::Kind::Wheel, {250, 600}, -2);
  EXPECT_NEAR(scroll->NormalizedPosition(), 0.3, 1e-3);
}

TEST_F(UiScroll, AScriptCanBringACellIntoViewAndClickIt) {
  SceneObject& cell = *FindUiObjects(world, "Last").at(0);
  EXPECT_FALSE(WouldTakeClick(cell));
  EXPECT_THAT(FindClickableButtons(world), ElementsAre(Ref<Button>(first)));

  ScrollIntoView(cell);
  EXPECT_TRUE(WouldTakeClick(cell));
  // The centre is given in screen pixels, while Click takes canvas units.
  Click(ScreenCenter(cell) * 2.f);
  EXPECT_EQ(last->clicks, 1);

  ScrollIntoView(first->Object());
  EXPECT_EQ(scroll->NormalizedPosition(), 0);
}

}  // namespace
}  // namespace smithereens
