/*
 * Checks how routines wait, nest and stop, and how delayed calls differ from them. The routines on
 * Ticker append numbers to marks as they pass each wait, so the list shows how far they got. The
 * tests start them, advance time by frames or seconds, and compare the marks. Switching the object
 * off ends its routines but leaves its delayed calls running.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
class Ticker : public Behaviour {
 public:
  std::vector<int> marks;
  int childSteps = 0;

  // Has no end of its own: it marks 1, 2, 3 and so on, once per wait, until something stops it.
  Routine Count(float every) {
    for (int i = 1;; ++i) {
      co_await WaitSeconds(every);
      marks.push_back(i);
    }
  }
  Routine Child() {
    ++childSteps;
    co_await NextFrame();
    ++childSteps;
    co_await WaitSeconds(10);
    ++childSteps;
  }
  // The 99 is reached only when the child has run to its end, so its absence shows the parent was
  // cut short.
  Routine Parent() {
    marks.push_back(0);
    co_await Child();
    marks.push_back(99);
  }
  Routine Realtime() {
    co_await WaitRealtime(0.5f);
    marks.push_back(7);
  }
  Routine StopsItself() {
    marks.push_back(1);
    co_await NextFrame();
    StopAllRoutines();
    marks.push_back(2);  // runs to the next wait, then the frame is dropped
    co_await NextFrame();
    marks.push_back(3);
  }
};

class RoutineTest : public testing_support::EngineTest {
 protected:
  GameObject& object = GameObject::Create("ticker");
  Ticker& ticker = object.AddComponent<Ticker>();
};
}  // namespace

TEST_F(RoutineTest, WaitsInScaledTime) {
  ticker.StartRoutine(ticker.Count(0.25f));
  StepSeconds(1.0f);
  // Waits of 0.25 s end at 0.25, 0.5, 0.75 and 1.0 s, which gives four marks in one second.
  EXPECT_EQ(ticker.marks, (std::vector<int>{1, 2, 3, 4}));
  Time::TimeScale(0);
  StepSeconds(1.0f);
  EXPECT_EQ(ticker.marks.size(), 4u);
}

TEST_F(RoutineTest, RealtimeWaitsIgnoreTimeScale) {
  Time::TimeScale(0);
  ticker.StartRoutine(ticker.Realtime());
  StepSeconds(0.6f);
  EXPECT_EQ(ticker.marks, std::vector<int>{7});
}

TEST_F(RoutineTest, StopWhenObjectIsSwitchedOff) {
  ticker.StartRoutine(ticker.Count(0.1f));
  StepSeconds(0.25f);
  const auto seen = ticker.marks.size();
  object.SetActive(false);
  object.SetActive(true);
  StepSeconds(1.0f);
  // Switching the object back on does not revive the routine.
  EXPECT_EQ(ticker.marks.size(), seen);
}

TEST_F(RoutineTest, CannotStartOnInactiveObject) {
  object.SetActive(false);
  EXPECT_FALSE(ticker.StartRoutine(ticker.Count(0.1f)));
  EXPECT_EQ(log.CountLevel(LogLevel::Warning), 1);
}

TEST_F(RoutineTest, AwaitedChildRunsFirstAndDiesWithItsParent) {
  ticker.StartRoutine(ticker.Parent());
  // Starting a routine runs it up to its first wait at once, through the awaited child, before any
  // frame.
  EXPECT_EQ(ticker.childSteps, 1);
  Step();
  EXPECT_EQ(ticker.childSteps, 2);
  ticker.StopAllRoutines();
  StepSeconds(11);
  EXPECT_EQ(ticker.childSteps, 2);
  EXPECT_EQ(ticker.marks, std::vector<int>{0});

  ticker.marks.clear();
  ticker.StartRoutine(ticker.Parent());
  // Long enough for the child's one frame and its 10 s wait.
  StepSeconds(11);
  EXPECT_EQ(ticker.marks, (std::vector<int>{0, 99}));
}

TEST_F(RoutineTest, StopFromInsideTheRoutineIsSafe) {
  ticker.StartRoutine(ticker.StopsItself());
  Step(3);
  EXPECT_EQ(ticker.marks, (std::vector<int>{1, 2}));
}

TEST_F(RoutineTest, StopOneByHandle) {
  RoutineHandle a = ticker.StartRoutine(ticker.Count(0.1f));
  ticker.StartRoutine(ticker.Realtime());
  // Stopped before its first 0.1 s wait is over, so it leaves no mark; the other routine goes on
  // and adds its 7.
  ticker.StopRoutine(a);
  StepSeconds(0.6f);
  EXPECT_EQ(ticker.marks, std::vector<int>{7});
}

TEST_F(RoutineTest, DelayedCallsKeepRunningWhileOffAndEndWithTheObject) {
  int fired = 0;
  int repeats = 0;
  ticker.Invoke("Respawn", 0.5f, [&] { ++fired; });
  ticker.InvokeRepeating("Tick", 0.1f, 0.1f, [&] { ++repeats; });
  EXPECT_TRUE(ticker.IsInvoking("Respawn"));
  object.SetActive(false);
  StepSeconds(0.55f);
  EXPECT_EQ(fired, 1);
  EXPECT_FALSE(ticker.IsInvoking("Respawn"));
  // The repeats fall at 0.1, 0.2, 0.3, 0.4 and 0.5 s, and the next would come at 0.6 s.
  EXPECT_EQ(repeats, 5);
  ticker.CancelInvoke("Tick");
  StepSeconds(0.3f);
  EXPECT_EQ(repeats, 5);

  ticker.Invoke("Later", 0.1f, [&] { ++fired; });
  Destroy(object);
  StepSeconds(0.5f);
  // The pending call went with the object, so the count stays at the one from "Respawn".
  EXPECT_EQ(fired, 1);
}
