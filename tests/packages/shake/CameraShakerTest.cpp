/*
 * Runs a CameraShaker on a camera frame by frame and checks the pose it leaves behind. Tests start
 * shakes on the shaker, advance time with Step or StepSeconds, and compare the camera with its
 * base pose, which is either set once or rewritten each frame by Follow. They also cover the life
 * of a shake instance: fading in and out, staying registered after a stop, and being removed and
 * followed by a new one.
 */
#include <gtest/gtest.h>

#include "engine/core/Time.h"
#include "packages/shake/CameraShaker.h"
#include "tests/support/TestEngine.h"

using namespace engine;
using packages::shake::CameraShakeInstance;
using packages::shake::CameraShaker;
using packages::shake::ShakeParameters;
using packages::shake::ShakeState;
using packages::shake::ShakeType;

namespace {

// Stands in for the game's chase camera: sets the whole pose every frame, after the updates.
class Follow : public Behaviour {
 public:
  Vec3 target{0, 0, 0};
  // The pose is worked out from target alone and never from the camera's current pose, so a shake
  // offset cannot feed back into the base.
  void LateUpdate() override {
    GetTransform().SetPositionAndRotation(target + Vec3(0, 3, -6), Euler(10, 0, 0));
  }
};

const ShakeParameters kHit{ShakeType::OneShot, 1.0f, 50, 0.1f, 0.1f, Vec3(1), Vec3(10)};
const ShakeParameters kBooster{ShakeType::Sustained, 0.1f, 20, 0.1f, 0.1f, Vec3(1),
                               Vec3(0.3f, 0.3f, 0)};

class CameraShakerTest : public testing_support::EngineTest {
 protected:
  GameObject& camera = GameObject::Create("Camera");
  CameraShaker& shaker = camera.AddComponent<CameraShaker>();
  Transform& t = camera.GetTransform();
};

TEST_F(CameraShakerTest, OneShotFadesOutAndLeavesTheCameraExactlyAtItsBasePose) {
  t.SetPositionAndRotation(Vec3(2, 3, 4), Euler(10, 0, 0));
  const Vec3 basePos = t.Position();
  const Quat baseRot = t.Rotation();
  CameraShakeInstance* hit = shaker.StartShake(kHit);
  hit->Start(0);  // full strength at once
  float largest = 0;
  for (int i = 0; i < 6; ++i) {
    Step();
    largest = std::max(largest, Distance(t.Position(), basePos));
  }
  // Shows that the camera really moved; otherwise the return to the base pose below would prove
  // nothing.
  EXPECT_GT(largest, 0.01f);
  StepSeconds(1);
  EXPECT_TRUE(hit->IsStopped());
  // Compared exactly, not within a tolerance, so even a rounding error left over from the offset
  // would fail.
  EXPECT_EQ(t.Position(), basePos);
  EXPECT_EQ(t.Rotation(), baseRot);
}

TEST_F(CameraShakerTest, FollowCameraSetsTheBaseAndTheShakeDoesNotDrift) {
  Follow& follow = camera.AddComponent<Follow>();
  CameraShakeInstance* boost = shaker.StartShake(kBooster);
  boost->Start(0.5f);
  // The target travels 60 units over the 120 frames. An offset that added up from frame to frame
  // would soon break the limit of 0.1.
  for (int frame = 0; frame < 120; ++frame) {
    follow.target.z += 0.5f;
    Step();
    const Vec3 base = follow.target + Vec3(0, 3, -6);
    // Strength 0.1: the offset stays within a few centimetres of the base every frame.
    EXPECT_LT(Distance(t.Position(), base), 0.1f);
  }
  EXPECT_EQ(boost->State(), ShakeState::Holding);
  EXPECT_NE(shaker.PositionOffset(), Vec3(0));
  boost->Stop(0.5f, false);
  // The fade takes 0.5 seconds, and the extra 0.1 leaves room for it to end between frames.
  StepSeconds(0.6f);
  EXPECT_TRUE(boost->IsStopped());
  EXPECT_EQ(shaker.Shakes().size(), 1u);  // stays registered for a restart
  EXPECT_EQ(t.Position(), follow.target + Vec3(0, 3, -6));
  EXPECT_EQ(t.Rotation(), Euler(10, 0, 0));
}

TEST_F(CameraShakerTest, FadeInOverItsTimeAndStopWithRemoval) {
  CameraShakeInstance* s = shaker.StartShake(kBooster);
  s->Start(0.5f);
  StepSeconds(0.25f);
  // 0.25 of 0.5 seconds gives a blend of 0.5. At 60 frames a second one frame is worth about
  // 0.033, which the tolerance of 0.04 covers.
  EXPECT_NEAR(s->Blend(), 0.5f, 0.04f);
  EXPECT_EQ(s->State(), ShakeState::FadingIn);
  StepSeconds(0.3f);
  EXPECT_EQ(s->Blend(), 1.0f);
  // Stopping every frame with the same time keeps one steady fade (as the booster end does).
  for (int i = 0; i < 15; ++i) {
    s->Stop(0.5f, false);
    Step();
  }
  // The 15 frames last 0.25 seconds, half of the fade time, so the blend has dropped from 1 to
  // 0.5. If each Stop began a fresh fade, it would not come down at this rate.
  EXPECT_NEAR(s->Blend(), 0.5f, 0.04f);
  s->Start(0);
  EXPECT_EQ(s->Blend(), 1.0f);
  s->Stop(0.1f, true);
  // The shake is dropped from the list during this wait, so s must not be used afterwards.
  StepSeconds(0.2f);
  EXPECT_TRUE(shaker.Shakes().empty());
}

TEST_F(CameraShakerTest, ARemovedShakeComesBackAsANewShakeFromSilence) {
  CameraShakeInstance* first = shaker.StartShake(kBooster);
  first->Start(0);
  Step(3);
  first->Stop(0, true);
  Step();
  ASSERT_TRUE(shaker.Shakes().empty());
  // Uses other parameters than the first shake, so that any type, blend or removal flag carried
  // over from it would show in the checks below.
  CameraShakeInstance* next = shaker.StartShake(kHit);
  ASSERT_EQ(shaker.Shakes().size(), 1u);
  EXPECT_EQ(shaker.Shakes()[0].get(), next);
  EXPECT_EQ(next->Parameters().type, ShakeType::OneShot);
  EXPECT_EQ(next->State(), ShakeState::FadingIn);
  EXPECT_EQ(next->Blend(), 0.0f);
  EXPECT_FALSE(next->RemoveWhenStopped());
  StepSeconds(0.05f);
  EXPECT_NEAR(next->Blend(), 0.5f, 0.1f);  // its own fade-in of 0.1 s
}

TEST_F(CameraShakerTest, PausedTimeFreezesTheShakeAndGameCodeSeesTheUnshakenPose) {
  t.Position(Vec3(0, 5, 0));
  shaker.StartSustained(1, 10, 0);
  Step(3);
  const Vec3 shaken = t.Position();
  ASSERT_NE(shaken, Vec3(0, 5, 0));
  Time::TimeScale(0);
  // Frames still run while time stands still, so the offset must be held: neither advanced nor
  // taken away.
  Step(3);
  EXPECT_EQ(t.Position(), shaken);
  Time::TimeScale(1);
  // Between frames the pose is shaken; as the next frame begins the base is back.
  struct Probe : Behaviour {
    // Records the position that game code finds in Update, which the test can compare after the
    // frame, when the pose is shaken again.
    Vec3 seen{0};
    void Update() override { seen = GetTransform().Position(); }
  };
  Probe& probe = camera.AddComponent<Probe>();
  Step(2);
  EXPECT_EQ(probe.seen, Vec3(0, 5, 0));
}

}  // namespace
