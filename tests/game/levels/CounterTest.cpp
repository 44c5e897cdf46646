/*
 * Checks the countdown before a race: which sign is visible at which moment, when the camera is
 * switched off and on, and when the completion event fires. The fixture fills the counter's slots
 * and subscribes to its event while the object is inactive, and activating it starts the
 * countdown.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "game/levels/Counter.h"
#include "tests/support/TestEngine.h"

namespace {

// Stands in for the race camera: any behaviour the countdown switches.
class CameraStandIn : public engine::Behaviour {};

class CounterTest : public testing_support::EngineTest {
 protected:
  CounterTest() {
    auto& root = engine::GameObject::Create("Countdown");
    // Kept inactive until the slots, the camera and the subscription are in place, so the counter
    // cannot start without them.
    root.SetActive(false);
    counter = &root.AddComponent<Counter>();
    engine::Ref<engine::GameObject>* slots[] = {&counter->Three, &counter->Two, &counter->One,
                                                &counter->Go, &counter->Controls};
    const char* names[] = {"Three", "Two", "One", "Go", "Controls"};
    for (int i = 0; i < 5; ++i) {
      *slots[i] = &engine::GameObject::Create(names[i], &root);
      (*slots[i])->SetActive(false);
    }
    camera = &engine::GameObject::Create("Camera").AddComponent<CameraStandIn>();
    counter->rccCamera = camera;
    counter->OnCountComplete.Subscribe([this] { ++completions; });
    root.SetActive(true);
  }
  // Joins the names of all visible signs, so two showing at once would fail a comparison with a
  // single name.
  std::string Shown() const {
    std::string out;
    for (auto* slot :
         {&counter->Three, &counter->Two, &counter->One, &counter->Go, &counter->Controls})
      if ((*slot)->ActiveSelf()) out += (*slot)->Name() + " ";
    return out;
  }

  Counter* counter;
  CameraStandIn* camera;
  int completions = 0;
};

TEST_F(CounterTest, ShowsThreeTwoOneGoThenHandsOverAfterEightSeconds) {
  // The moments lie between the changes, away from the frame on which a sign switches. The camera
  // is off while the numbers show and back on with Go.
  struct Moment {
    float at;
    const char* shown;
    bool cameraOn;
    int completions;
  } timeline[] = {{0.5f, "", true, 0},          {1.5f, "Three ", false, 0},
                  {3.5f, "Two ", false, 0},     {5.5f, "One ", false, 0},
                  {7.5f, "Go ", true, 0},       {8.5f, "Controls ", true, 1},
                  {12.0f, "Controls ", true, 1}};
  float now = 0;
  for (const Moment& m : timeline) {
    // Steps just the time since the last moment, as the list holds times from the start.
    StepSeconds(m.at - now);
    now = m.at;
    EXPECT_EQ(Shown(), m.shown) << "at " << m.at;
    EXPECT_EQ(camera->Enabled(), m.cameraOn) << "at " << m.at;
    EXPECT_EQ(completions, m.completions) << "at " << m.at;
  }
}

TEST_F(CounterTest, ATimeScaleOfZeroHoldsTheCountdown) {
  StepSeconds(1.5f);
  engine::Time::TimeScale(0);
  StepSeconds(10.0f);
  EXPECT_EQ(Shown(), "Three ");
  engine::Time::TimeScale(1);
  // The scaled time is 1.5 + 7 = 8.5 s, past the eight-second mark; the 10 s at scale 0 added
  // nothing.
  StepSeconds(7.0f);
  EXPECT_EQ(completions, 1);
}

}  // namespace
