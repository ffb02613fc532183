/*
 * Exercises the dependency container and the scene director built on it. Services and components
 * write each step of their lives into one shared trace, and the tests compare that trace with the
 * exact expected sequence. The trace is bound in the application's container, from which scene
 * services and parts receive it. It has to be declared before the director, since tearing the
 * director down still writes to it.
 */
#include "engine/base/error.h"
#include "engine/inject/scene_director.h"
#include "engine/inject/signal_bus.h"
#include "support/world_test.h"

namespace smithereens {
namespace {

using testing::AllOf;
using testing::ElementsAre;
using testing::HasSubstr;
using testing::ThrowsMessage;
using Trace = std::vector<std::string>;

// The letter makes each service a type of its own, so several can be bound side by side and told
// apart in the trace.
template <char kName>
struct Service : IInitializable, ITickable, IDisposable, ILateDisposable {
  explicit Service(Trace& into) : trace(into) { Note("new"); }
  ~Service() override { Note("delete"); }

  void Initialize() override { Note("initialize"); }
  void Tick() override { Note("tick"); }
  void Dispose() override { Note("dispose"); }
  void LateDispose() override { Note("late"); }
  void Note(const char* step) { trace.push_back(fmt::format("{} {}", kName, step)); }

  Trace& trace;
};

struct BasePart : Component {
  // Part::Construct hides the base's method of the same name, so the base registers its own here.
  // It must run first, because it sets the pointer that Part::Construct uses.
  BasePart() { InjectThrough<BasePart>(); }
  void Construct(Trace& into) { (trace = &into)->emplace_back("base"); }
  Trace* trace = nullptr;
};

struct Part : BasePart {
  void Construct(World&) { trace->emplace_back("part"); }
  void Start() override { trace->emplace_back("start"); }
  void OnDestroy() override { trace->emplace_back("destroy"); }
};

struct IShape {
  virtual ~IShape() = default;
};
struct Circle : IShape {};
struct Square : IShape {};

// The number merely tells types apart, so that a binding can be aimed at one holder and not the
// other.
template <int>
struct Holder {
  Holder(const Clock&, IShape& given) : shape(given) {}
  IShape& shape;
};

struct Egg;
// Hen and Egg need each other, so neither can be built first.
struct Hen {
  explicit Hen(Egg&) {}
};
struct Egg {
  explicit Egg(Hen&) {}
};

using ContainerTest = WorldTest;

TEST_F(ContainerTest, BindingsResolveAsDeclared) {
  Container parent(world);
  parent.Bind<Circle>().As<IShape>();
  Container child(world, &parent);
  // Seen by Holder<1> alone; a request from elsewhere passes over it and reaches the parent's
  // Circle.
  child.Bind<Square>().As<IShape>().Transient().OnlyFor<Holder<1>>();
  child.Bind<Holder<1>>().Transient();
  child.Bind<Holder<2>>();
  // The parent bound its circle as IShape, so a request for Circle is led to that same object.
  child.BindThrough<Circle, IShape>();

  IShape& special = child.Resolve<Holder<1>>().shape;
  EXPECT_TRUE(dynamic_cast<Square*>(&special));
  // Both holder and square are transient, so a second request brings a new square.
  EXPECT_NE(&special, &child.Resolve<Holder<1>>().shape);
  EXPECT_EQ(&child.Resolve<Holder<2>>().shape, &parent.Resolve<IShape>());
  EXPECT_EQ(&child.Resolve<Circle>(), &parent.Resolve<IShape>());
  // Lookups go from child to parent and not back, so the parent cannot see the child's holder.
  EXPECT_THROW(parent.Resolve<Holder<2>>(), Error);
}

TEST_F(ContainerTest, ErrorsNameTheTypes) {
  Container container(world);
  container.Bind<Holder<1>>();
  container.Bind<Hen>();
  container.Bind<Egg>();
  EXPECT_THAT([&] { container.Resolve<Holder<1>>(); },
              ThrowsMessage<Error>(AllOf(HasSubstr("IShape"), HasSubstr("Holder<1>"))));
  // The message spells out the chain of requests, which shows where the circle closes.
  EXPECT_THAT([&] { container.Resolve<Hen>(); },
              ThrowsMessage<Error>(testing::ContainsRegex("Hen -> .*Egg -> .*Hen")));
  EXPECT_THAT([] { SignalBus().Fire<Circle>(); }, ThrowsMessage<Error>(HasSubstr("Circle")));
}

TEST_F(ContainerTest, AScenesStepsRunInOrderAndItsServicesOutliveItsObjects) {
  Trace trace;
  // Hands over the steps so far and leaves the trace empty for the next stage.
  const auto take = [&trace] { return std::exchange(trace, {}); };
  SceneDirector director(world);
  director.AppContainer().BindInstance(trace);
  director.Register("Empty", {});
  director.Register("Full", {[](SceneObject& root) { root.Add<Part>(); },
                             [](Container& container) {
                               container.Bind<Service<'a'>>().WithSteps();
                               container.Bind<Service<'b'>>().WithSteps();
                               // Has no steps and is requested by nobody, so it is not even built
                               // and must be absent from the trace.
                               container.Bind<Service<'c'>>();
                             }});
  director.Launch("Full");
  Frames(1);
  EXPECT_THAT(take(), ElementsAre("a new", "b new", "base", "part", "a initialize", "b initialize",
                                  "start", "a tick", "b tick"));

  const auto load = director.Load("Empty");
  // Loading may finish but not take over, so five frames later the old scene is still the current
  // one.
  load->AllowActivation(false);
  Frames(5);
  EXPECT_EQ(load->Progress(), SceneLoad::kReadyProgress);
  EXPECT_EQ(director.SceneName(), "Full");

  // Drops the ticks of the frames spent waiting.
  take();
  load->AllowActivation(true);
  Frames(1);
  EXPECT_TRUE(load->IsDone());
  // Services are disposed in reverse order, but deleted after the objects, so that a part's
  // OnDestroy can still reach them.
  EXPECT_THAT(take(), ElementsAre("b dispose", "a dispose", "b late", "a late", "destroy",
                                  "b delete", "a delete"));
}

TEST_F(ContainerTest, TheApplicationsObjectsSurviveScenesAndGoBeforeItIsDisposed) {
  Trace trace;
  {
    SceneDirector director(world);
    director.AppContainer().BindInstance(trace);
    director.AppContainer().Bind<Service<'a'>>().WithSteps();
    director.AppContainer().BindNewComponent<Part>().Eager();
    director.Register("Empty", {});
    director.Launch("Empty");
    // Replaces the scene with a fresh copy; the part belongs to the application and must live
    // through it.
    director.Load("Empty");
    Frames(2);
    trace.clear();
  }
  // Unlike in a scene, the part goes before the services are disposed.
  EXPECT_THAT(trace, ElementsAre("destroy", "a dispose", "a late", "a delete"));
}

}  // namespace
}  // namespace smithereens
