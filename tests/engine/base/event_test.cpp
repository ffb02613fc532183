/*
 * Checks that refs, events and callbacks stay valid to use when an owner, a listener or the event
 * itself goes first. Tests destroy one end, often during a dispatch, and then use the other.
 */
#include "engine/base/event.h"

#include <gmock/gmock.h>

#include "engine/base/error.h"
#include "engine/base/owner.h"
#include "support/out_of_memory.h"

namespace smithereens {
namespace {

using testing::ElementsAre;

struct Thing : Owner {
  int value = 7;
};

TEST(Ref, TestsFalseOnceItsTargetHasGoneEvenWhenTheSlotIsReused) {
  auto thing = std::make_unique<Thing>();
  const Ref<Thing> ref = *thing;
  EXPECT_EQ(ref->value, 7);

  thing.reset();
  // Made right after the reset, so it may get the slot the old Thing had. The ref must not mistake
  // it for its target.
  const Thing successor;
  EXPECT_FALSE(ref);
  EXPECT_EQ(ref, nullptr);
  EXPECT_THAT([&] { return ref->value; },
              testing::ThrowsMessage<Error>(testing::HasSubstr("Thing")));
}

TEST(Event, EitherEndMayDieFirst) {
  int calls = 0;
  auto event = std::make_unique<Event<int>>();
  Subscription outlives = event->Subscribe([&](int by) { calls += by; });
  {
    // Gone at the end of its block, so the dispatch adds 1 and not 101.
    const Subscription brief = event->Subscribe([&](int) { calls += 100; });
  }
  (*event)(1);
  event.reset();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(outlives.IsActive());
  outlives.Reset();
}

TEST(Event, ADispatchRunsOnForLivingOwnersWhateverAListenerDoes) {
  Event<> event;
  std::vector<std::string> calls;
  auto first = std::make_unique<Thing>();
  auto second = std::make_unique<Thing>();
  Thing third;
  // Forty characters exceed the string's inline buffer, so the name lives on the heap. It is read
  // after the listener's owner has gone, which works only if the running closure is kept alive.
  first->Listen(event, [&, name = std::string(40, 'a')] {
    first.reset();
    second.reset();
    event.Clear();
    third.Listen(event, [&] { calls.emplace_back("late"); });
    calls.push_back(name.substr(0, 1));
  });
  second->Listen(event, [&] { calls.emplace_back("dead"); });
  third.Listen(event, [&] { calls.emplace_back("living"); });

  event();
  // The dispatch goes on past Clear but skips the dead owner, and a listener added meanwhile waits
  // for the next one.
  EXPECT_THAT(calls, ElementsAre("a", "living"));
  event();
  EXPECT_THAT(calls, ElementsAre("a", "living", "late"));
}

// A subscription is dropped by its destructor, which must not throw, and a copy of the list of
// listeners takes memory.
TEST(Event, ASubscriptionIsDroppedWithoutMemory) {
  Event<> event;
  std::vector<std::string> heard;
  const Subscription kept = event.Subscribe([&] { heard.emplace_back("kept"); });
  auto dropped = std::make_optional(event.Subscribe([&] { heard.emplace_back("dropped"); }));
  WithoutMemory([&] { dropped.reset(); });
  event();
  const Subscription later = event.Subscribe([&] { heard.emplace_back("later"); });
  event();
  EXPECT_THAT(heard, testing::ElementsAre("kept", "kept", "later"));
}

TEST(Callback, IsDroppedWithItsOwner) {
  int calls = 0;
  auto owner = std::make_unique<Thing>();
  const Callback<bool> callback(*owner, [&](bool) { ++calls; });
  callback(true);
  owner.reset();
  callback(true);
  // An empty callback may be called and does nothing.
  Callback<bool>()(true);
  EXPECT_EQ(calls, 1);
}

}  // namespace
}  // namespace smithereens
