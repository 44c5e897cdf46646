#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/GameObject.h"
#include "game/levels/LevelChaseCamera.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

using engine::Vec3;

// The followed car at the origin heading +z, the chase camera behind it and one opponent placed
// by each case; frames of a fixed 1/60 s.
class LevelChaseCameraTest : public level_testing::LevelTest {
 protected:
  LevelChaseCameraTest() {
    player = &engine::GameObject::Create("Player");
    player->Tag("Player");
    camera = &engine::GameObject::Create("CameraRig").AddComponent<LevelChaseCamera>();
  }
  engine::GameObject& Opponent(const Vec3& at) {
    engine::GameObject& car = engine::GameObject::Create("Opponent");
    car.Tag("Opponent");
    car.GetTransform().Position(at);
    return car;
  }
  void Seconds(float s) { Step(static_cast<int>(std::lround(s * 60)), 1.0f / 60); }

  // Whether the sight from the camera to the followed car's middle crosses the opponent's box.
  bool Hidden(const engine::GameObject& opponent) const {
    const Vec3 eye = camera->GetTransform().Position();
    const Vec3 seen = player->GetTransform().Position() + Vec3(0, 0.7f, 0);
    const Vec3 at = opponent.GetTransform().Position();
    const Vec3 half = camera->occluderSize / 2.0f;
    for (float k = 0; k <= 1; k += 0.01f) {
      const Vec3 p = eye + (seen - eye) * k - at;
      if (std::fabs(p.x) < half.x && p.y > 0 && p.y < camera->occluderSize.y &&
          std::fabs(p.z) < half.z)
        return true;
    }
    return false;
  }

  engine::GameObject* player;
  LevelChaseCamera* camera;
};

TEST_F(LevelChaseCameraTest, RisesOverACarBetweenItAndThePlayerAndOnlyThen) {
  const struct {
    const char* where;
    Vec3 at;
    bool lifts;
  } cases[] = {
      {"right behind", {0, 0, -3.8f}, true},
      {"halfway back", {0.5f, 0, -4.5f}, true},
      {"beside", {3.2f, 0, -2}, false},
      {"ahead", {0, 0, 12}, false},
      {"behind the camera", {0, 0, -14}, false},
  };
  for (const auto& c : cases) {
    engine::GameObject& opponent = Opponent(c.at);
    Seconds(2);
    EXPECT_FALSE(Hidden(opponent)) << c.where;
    if (c.lifts)
      EXPECT_GT(camera->Lift(), 0.4f) << c.where;
    else
      EXPECT_LT(camera->Lift(), 0.05f) << c.where;
    // Once the way is clear it sinks back to its own height.
    engine::DestroyImmediate(opponent);
    Seconds(6);
    EXPECT_LT(camera->Lift(), 0.05f) << c.where;
    EXPECT_NEAR(camera->GetTransform().Position().y, camera->height + camera->Lift(), 0.05f)
        << c.where;
  }
}

}  // namespace
