/*
 * Checks how an event treats its list of subscribers when handlers change it during a raise, and
 * that the random generator keeps its ranges and replays from a seed. The event tests record calls
 * in local variables captured by the handlers.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Event.h"
#include "engine/core/Random.h"

using engine::Event;
using engine::EventToken;

TEST(EventTest, SubscribersRunInOrderWithTheListFixedAtRaise) {
  Event<> event;
  std::vector<int> order;
  // Captured by reference, so the first handler reads the token that is assigned only after its
  // own subscription.
  EventToken second = 0;
  event.Subscribe([&] {
    order.push_back(1);
    event.Unsubscribe(second);                     // removed during the raise: still called
    event.Subscribe([&] { order.push_back(3); });  // added during the raise: next raise only
  });
  second = event.Subscribe([&] { order.push_back(2); });
  event.Raise();
  EXPECT_EQ(order, (std::vector<int>{1, 2}));
  order.clear();
  // The first handler runs again and adds one more subscriber, which has to wait in turn, so 3
  // appears once.
  event.Raise();
  EXPECT_EQ(order, (std::vector<int>{1, 3}));
}

TEST(EventTest, SelfUnsubscribingHandlerRunsOnceAndNestedRaisesSeeIt) {
  Event<> event;
  int calls = 0;
  EventToken token = 0;
  bool nested = false;
  token = event.Subscribe([&] {
    event.Unsubscribe(token);
    ++calls;
    if (!nested) {
      nested = true;
      event.Raise();  // already unsubscribed: the nested raise does not call it
    }
  });
  event.Raise();
  event.Raise();
  EXPECT_EQ(calls, 1);
  EXPECT_FALSE(event.HasSubscribers());
}

TEST(EventTest, ClearRemovesEveryone) {
  Event<int> event;
  int sum = 0;
  event.Subscribe([&](int v) { sum += v; });
  EXPECT_TRUE(event.HasSubscribers());
  event.Clear();
  event.Raise(5);
  EXPECT_EQ(sum, 0);
}

TEST(RandomTest, RangesAndReplay) {
  engine::Random::Seed(42);
  std::vector<int> first;
  for (int i = 0; i < 1000; ++i) {
    int v = engine::Random::Range(0, 3);
    ASSERT_GE(v, 0);
    ASSERT_LT(v, 3);
    float f = engine::Random::Range(150.0f, 499.0f);
    ASSERT_GE(f, 150.0f);
    ASSERT_LE(f, 499.0f);
    first.push_back(v);
  }
  engine::Random::Seed(42);
  for (int i = 0; i < 1000; ++i) {
    ASSERT_EQ(engine::Random::Range(0, 3), first[i]);
    // The draw is unused but must stay: skipping it would shift the sequence and the integers
    // would no longer match.
    engine::Random::Range(150.0f, 499.0f);
  }
  // An empty range answers its lower bound.
  EXPECT_EQ(engine::Random::Range(5, 5), 5);
}
