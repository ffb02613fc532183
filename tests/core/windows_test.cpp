/*
 * Checks how windows are stacked, shown, hidden and clicked, and how mediators are found. The
 * fixture is itself the window factory: the service asks it for a window by type, and it builds a
 * SlowWindow that writes its steps into the shared journal. Tests call the decorator, which passes
 * on to the service, and compare the journal with the expected order. The slow hide leaves time to
 * click, destroy or dispose in the middle of a change.
 */
#include "app/windows_path_provider.h"
#include "content/ui/buttons.h"
#include "core/windows/base_window.h"
#include "core/windows/ui_container.h"
#include "core/windows/window_service.h"
#include "engine/base/log.h"
#include "engine/inject/container.h"
#include "engine/scene/input.h"
#include "engine/ui/controls/event_system.h"
#include "support/world_test.h"

namespace smithereens {

namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

using Journal = std::vector<std::string>;

// One screen-sized button, and a hide that takes 0.2 s.
class SlowWindow : public BaseWindow, public IDataWindow<int> {
 public:
  explicit SlowWindow(Journal& journal) : _journal(journal) {}

  // The qualified call runs the base version directly; an unqualified Show would come back here.
  Task<> Show() override { return Note("show").BaseWindow::Show(); }
  Task<> Show(int data) override { return Note(fmt::format("show {}", data)).BaseWindow::Show(); }
  void Dispose() override { Note("dispose"); }

  Task<> Hide() override {
    // Noted before the wait, so the journal tells when a hide begins, not when it ends.
    Note("hide");
    co_await Delay(0.2f);
    co_await BaseWindow::Hide();
  }

 private:
  // Objects are named after their window type, so the last letter tells them apart: WindowA gives
  // "A show". Returning the window lets a note and the base call share one expression.
  SlowWindow& Note(std::string_view step) {
    _journal.push_back(fmt::format("{} {}", Object().Name().back(), step));
    return *this;
  }

  Journal& _journal;
};

// Declared but never defined: they serve only as type keys for the service and the factory.
struct WindowA;
struct WindowB;
struct Pathless;

class WindowsTest : public WorldTest, public IWindowFactory, public Owner {
 protected:
  WindowsTest() { world.CreateObject("EventSystem").Add<EventSystem>(); }

  Ref<IWindow> CreateWindow(TypeId type) override {
    // PathOf throws for this type, so creation fails before anything is counted or built.
    if (type == TypeOf<Pathless>()) WindowsPathProvider().PathOf(type);
    ++created;
    const Template build = [&](SceneObject& root) {
      const UiButton button =
          AddButton(SetUpCanvas(root, CanvasOrder::Window), "Button", kScreenBox, PanelStyle());
      Listen(button->OnClick, [this] { ++clicks; });
      root.SetName(std::string(type->name));
      root.Add<SlowWindow>(journal).Construct(windows);
    };
    return world.Instantiate(build).Get<SlowWindow>();
  }

  // Each event gets a frame of its own, so a press is handled before its release.
  void Finger(PointerEvent::Kind kind) {
    world.System<Input>().Post({kind, {200, 400}});
    Frames(1);
  }

  void Click() {
    Finger(PointerEvent::Kind::Press);
    Finger(PointerEvent::Kind::Release);
  }

  // 0.3 s outlasts the 0.2 s hide. Result rethrows an error the operation ended with, so a failure
  // reaches the test.
  void Finish(Task<> operation) {
    Seconds(0.3f);
    ASSERT_TRUE(operation.IsDone());
    operation.Result();
  }

  LogCapture log;
  Journal journal;
  int created = 0;
  int clicks = 0;
  // The service is declared before the decorator that is built on it, and so also outlives it.
  WindowService service{*this};
  WindowServiceDecorator windows{service};
};

TEST_F(WindowsTest, AShowHidesTheTopWhichComesBackWhenTheNewOneIsPopped) {
  // With nothing on the stack, this completes without a trace in the journal.
  Finish(windows.HideTopWindow());
  Finish(windows.Show<WindowA, int>(7));
  Finish(windows.Show<WindowB>());
  Finish(windows.Show<WindowB>());
  Finish(windows.HideTopWindow());
  Finish(windows.HideTopWindow());
  // The stack grows to A, B, B, with B hidden and shown again for its second entry. The first pop
  // therefore hides and shows B, and the second brings back A, this time without its 7. Only two
  // windows are created, since a type's window is reused.
  EXPECT_THAT(journal, ElementsAre("A show 7", "A hide", "B show", "B hide", "B show", "B hide",
                                   "B show", "B hide", "A show"));
  EXPECT_EQ(created, 2);

  journal.clear();
  Finish(windows.Show<WindowB>());
  EXPECT_EQ(windows.Current(), TypeOf<WindowB>());
  for (const Ref<SlowWindow>& window : world.FindAll<SlowWindow>()) {
    if (window->Object().Name().ends_with("WindowB")) window->Close();
  }
  Seconds(0.3f);
  EXPECT_THAT(journal, ElementsAre("A hide", "B show", "B hide", "A show"));
  EXPECT_EQ(service.Top(), TypeOf<WindowA>());
}

TEST_F(WindowsTest, AWindowTakesNoClickFromTheStartOfItsHideUntilItShowsAgain) {
  Finish(windows.Show<WindowA>());
  Click();
  EXPECT_EQ(clicks, 1);

  // The press lands before the hide and the release after its start, so the pair must not count as
  // a click. The release and the extra click take three frames, well within the 0.2 s hide.
  Finger(PointerEvent::Kind::Press);
  Task<> again = windows.Show<WindowA>();
  Finger(PointerEvent::Kind::Release);
  Click();
  EXPECT_EQ(clicks, 1);

  Finish(std::move(again));
  Click();
  EXPECT_EQ(clicks, 2);
}

TEST_F(WindowsTest, AShowGoesOnWhenWhoeverAskedForItHasGone) {
  Finish(windows.Show<WindowA>());
  TypeId announced = nullptr;
  Listen(windows.OnShow, [&](TypeId type) { announced = type; });
  SceneObject& asker = world.CreateObject("Asker");
  // The asker only waits for the show. Destroying it ends the waiting, while the show still
  // finishes and announces its window.
  asker.Add<CanvasGroup>().Spawn(windows.Show<WindowB>());
  asker.Destroy();
  Seconds(0.3f);
  EXPECT_EQ(service.Top(), TypeOf<WindowB>());
  EXPECT_EQ(announced, TypeOf<WindowB>());
}

TEST_F(WindowsTest, AFailedShowLeavesTheStackAndReportsToTheWaiterOrElseTheLog) {
  Finish(windows.Show<WindowA>());
  // SlowWindow takes an int, so a float is refused. The error goes to the waiter here, and the log
  // stays empty.
  EXPECT_THAT([&] { Finish(windows.Show<WindowA, float>(1)); },
              testing::ThrowsMessage<Error>(HasSubstr("does not take float")));
  EXPECT_THAT(log.errors, IsEmpty());

  (void)windows.Show<Pathless>();
  Seconds(0.3f);
  EXPECT_THAT(log.errors, ElementsAre(HasSubstr("Not found path for window : ")));
  EXPECT_EQ(service.Top(), TypeOf<WindowA>());
}

TEST_F(WindowsTest, DisposingInTheMiddleOfAHideOpensNothingMore) {
  Finish(windows.Show<WindowA>());
  // Window A is still in its 0.2 s hide when everything is torn down, so a show that carried on
  // would add "B show" to the journal.
  Spawn(windows.Show<WindowB>());
  windows.Dispose();
  world.DestroyScene();
  Seconds(0.3f);
  EXPECT_THAT(journal, ElementsAre("A show", "A hide", "A dispose"));
  EXPECT_THAT(log.errors, IsEmpty());
}

class Mediator final : public SelfBindingMediator {
  void Bind(IUIContainerWriter& writer) override { writer.Add(*this); }
};

// Does not bind itself, so a UIMediatorProvider on the same object registers it.
struct PlainMediator final : Component, IMediator {};

TEST_F(WindowsTest, TheFirstMediatorOfATypeIsFoundOnceItHasStarted) {
  Container container(world);
  UIContainer mediators;
  container.BindInstance(mediators).As<IUIContainerWriter>();
  const Template build = [](SceneObject& root) { root.Add<Mediator>(); };
  SceneObject& first = container.Instantiate(build);
  container.Instantiate(build);
  const SceneObject& provided = container.Instantiate([](SceneObject& root) {
    root.Add<UIMediatorProvider<PlainMediator>>().mediator = root.Add<PlainMediator>();
  });
  // Registration waits for the first frame. Of the two Mediator objects, the one created first is
  // then kept.
  EXPECT_EQ(mediators.Get<Mediator>(), nullptr);
  EXPECT_EQ(mediators.Get<PlainMediator>(), nullptr);
  Frames(1);
  EXPECT_EQ(mediators.Get<Mediator>(), first.Find<Mediator>());
  EXPECT_EQ(mediators.Get<PlainMediator>(), provided.Find<PlainMediator>());
}

}  // namespace

}  // namespace smithereens
