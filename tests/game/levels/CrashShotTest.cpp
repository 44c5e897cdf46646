#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "game/levels/VehicleRaceCar.h"
#include "game/levels/cutSceneOnCollision.h"
#include "packages/vehicle/CarBuilder.h"
#include "packages/vehicle/CarController.h"
#include "tests/game/levels/LevelFixture.h"

namespace {

using engine::Vec3;
using packages::vehicle::CarController;

// Two race cars on flat ground, both heading along +x: the player rams the opponent from
// behind, so the contact lies level with the opponent's middle along z.
class CrashShotTest : public level_testing::LevelTest {
 protected:
  CrashShotTest() {
    auto& ground = engine::GameObject::Create("Ground");
    ground.GetTransform().Position(Vec3(0, -0.5f, 0));
    ground.AddComponent<engine::BoxCollider>().Size(Vec3(600, 1, 60));
    pivot = &engine::GameObject::Create("CameraPivot");
    pivot->Tag("CameraPivot");
    opponent = &Car("Opponent", Vec3(0, 0.1f, 0));
    player = &Car("Player", Vec3(-25, 0.1f, 0));
    shot = &player->AddComponent<cutSceneOnCollision>();
    shot->rightpos = &Marker("RightView", Vec3(5, -1.5f, 6));
    shot->leftpos = &Marker("LeftView", Vec3(-5, -1.5f, 6));
    Step(1, 0.02f);
  }
  engine::GameObject& Car(const char* tag, const Vec3& at) {
    auto& root = engine::GameObject::Create(tag);
    root.Tag(tag);
    root.GetTransform().SetPositionAndRotation(at, kAlongX);
    CarController& car = packages::vehicle::BuildCarPhysics(root);
    car.InputSource(packages::vehicle::CarInputSource::External);
    root.AddComponent<VehicleRaceCar>();
    return root;
  }

  const engine::Quat kAlongX = engine::Euler(0, 90, 0);
  engine::GameObject* pivot;
  engine::GameObject* opponent;
  engine::GameObject* player;
  cutSceneOnCollision* shot;
};

TEST_F(CrashShotTest, RammingAnOpponentAboveAHundredKmhPlaysTheShotOnce) {
  const struct {
    float kmh;
    bool plays;
  } cases[] = {{80, false}, {125, true}};
  for (const auto& c : cases) {
    player->GetComponent<CarController>()->SetInput({1, 0, 0});
    player->GetComponent<engine::Rigidbody>()->Velocity(Vec3(c.kmh / 3.6f, 0, 0));
    bool played = false;
    float highest = 0;
    for (int step = 0; step < 150; ++step) {  // 3 s
      Step(1, 0.02f);
      played = played || shot->istartani;
      highest = std::max(highest, opponent->GetTransform().Position().y);
    }
    EXPECT_EQ(played, c.plays) << c.kmh << " km/h";
    // The shot lifts it 0.3 m once and leaves the rest to the crash; lifted on every step of
    // the 1.5 s shot it would climb more than 20 m.
    EXPECT_LT(highest, 5.0f) << c.kmh << " km/h";
    if (c.plays) {
      EXPECT_EQ(pivot->GetTransform().LocalPosition(), Vec3(0)) << "reset after 1.5 s";
    }
    // Line the two cars up again for the next ram.
    Step(100, 0.02f);
    engine::Time::TimeScale(1);
    for (auto [car, x] : {std::pair{opponent, 0.0f}, std::pair{player, -25.0f}})
      car->GetComponent<CarController>()->ResetTo(Vec3(x, -2.9f, 0), kAlongX);
    player->GetComponent<CarController>()->SetInput({0, 0, 0});
    Step(50, 0.02f);
  }
}

}  // namespace
