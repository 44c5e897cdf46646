/*
 * Checks that with reduced motion switched on a shake still runs to its end while the camera keeps
 * its exact pose and the shaker reports no offset.
 */
#include <gtest/gtest.h>

#include "engine/core/Accessibility.h"
#include "packages/shake/CameraShaker.h"
#include "tests/support/TestEngine.h"

namespace {

using packages::shake::CameraShakeInstance;
using packages::shake::CameraShaker;
using packages::shake::ShakeParameters;
using packages::shake::ShakeType;

const ShakeParameters kHit{ShakeType::OneShot, 1.0f, 50, 0.1f, 0.1f, engine::Vec3(1),
                           engine::Vec3(10)};

class ReducedMotionTest : public testing_support::EngineTest {
 protected:
  // The setting is changed through static calls and so outlives the fixture. Without the Reset in
  // the destructor it would stay on for later tests and still their shakes.
  ReducedMotionTest() { engine::Accessibility::ReducedMotion(true); }
  ~ReducedMotionTest() override { engine::Accessibility::Reset(); }
  engine::GameObject& camera = engine::GameObject::Create("Camera");
  CameraShaker& shaker = camera.AddComponent<CameraShaker>();
  engine::Transform& t = camera.GetTransform();
};

// A hit's shake runs its course as ever, but the camera never leaves its pose.
TEST_F(ReducedMotionTest, AHitLeavesTheCameraUnshaken) {
  t.SetPositionAndRotation(engine::Vec3(2, 3, 4), engine::Euler(10, 0, 0));
  const engine::Vec3 pos = t.Position();
  const engine::Quat rot = t.Rotation();
  CameraShakeInstance* hit = shaker.StartShake(kHit);
  hit->Start(0);
  for (int i = 0; i < 30; ++i) {
    Step();
    // Checked in every frame, since a shake that had moved the camera and faded out would also end
    // at this pose.
    ASSERT_EQ(t.Position(), pos) << "frame " << i;
    ASSERT_EQ(t.Rotation(), rot) << "frame " << i;
    ASSERT_EQ(shaker.PositionOffset(), engine::Vec3(0));
  }
  // The instance must still reach its end, so code that waits for a shake to stop works as usual.
  EXPECT_TRUE(hit->IsStopped());
}

}  // namespace
