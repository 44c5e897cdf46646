#include <gtest/gtest.h>

#include <algorithm>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/endless/EnvironmentRegenerator.h"
#include "game/endless/FogChanger.h"
#include "game/endless/PatchEndTrigger.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class RoadTriggerTest : public testing_support::EngineTest {
 protected:
  // A kinematic box driven along +z through the triggers.
  GameObject& Driver(const char* tag, const Vec3& at) {
    GameObject& car = GameObject::Create(tag);
    car.Tag(tag);
    car.GetTransform().Position(at);
    auto& body = car.AddComponent<Rigidbody>();
    body.IsKinematic(true);
    body.UseGravity(false);
    car.AddComponent<BoxCollider>().Size(Vec3(2, 1, 4));
    return car;
  }
  void DriveTo(GameObject& car, float z) {
    car.GetTransform().Position(Vec3(0, 0.5f, z));
    Step(2);
  }
  static BoxCollider& Trigger(GameObject& o, float z) {
    o.GetTransform().Position(Vec3(0, 1, z));
    auto& box = o.AddComponent<BoxCollider>();
    box.IsTrigger(true);
    box.Size(Vec3(20, 4, 1));
    return box;
  }
};

}  // namespace

TEST_F(RoadTriggerTest, OnlyThePlayerLeavingAPatchEndAdvancesTheRing) {
  GameObject& holder = GameObject::Create("Environment");
  auto& ring = holder.AddComponent<EnvironmentRegenerator>();
  ring.patchLengthZ = 100;
  for (float z : {0.0f, 100.0f, 200.0f}) {
    GameObject& patch = GameObject::Create("Patch", &holder);
    patch.GetTransform().Position(Vec3(0, 0, z));
    ring.patches.emplace_back(&patch);
  }
  GameObject& end = GameObject::Create("PatchEnd", ring.patches[0].Get());
  Trigger(end, 100).GetGameObject().AddComponent<PatchEndTrigger>();
  GameObject& traffic = Driver("Traffic", Vec3(0, 0.5f, 90));
  Step(2);
  DriveTo(traffic, 100);
  DriveTo(traffic, 110);
  EXPECT_EQ(ring.patches[0]->GetTransform().Position().z, 0);
  GameObject& player = Driver("Player", Vec3(0, 0.5f, 90));
  Step(2);
  DriveTo(player, 100);
  EXPECT_EQ(ring.patches[0]->GetTransform().Position().z, 0) << "entering does nothing";
  DriveTo(player, 110);
  float maxZ = 0;
  for (const auto& p : ring.patches) maxZ = std::max(maxZ, p->GetTransform().Position().z);
  EXPECT_EQ(maxZ, 300);
}

TEST_F(RoadTriggerTest, FogFadesToTheNextThemeAtFiveTimesTheFrameDelta) {
  GameObject& camObject = GameObject::Create("Main Camera");
  auto& camera = camObject.AddComponent<Camera>();
  GameObject& gate = GameObject::Create("FogChanger");
  Trigger(gate, 50);
  auto& fog = gate.AddComponent<FogChanger>();
  for (int i = 0; i < kEnvPatchTypeCount; ++i)
    fog.Citylights[static_cast<std::size_t>(i)].fogColor = Color{0.1f * i, 0.2f, 0.3f, 1};
  fog.NextPatch = EnvPatchType::Snow;
  RenderSettings::FogColor(Color{1, 1, 1, 1});
  Step();
  // At start: one step toward the city colour.
  const float t = 5.0f / 60;
  EXPECT_NEAR(RenderSettings::FogColor().g, 1 + (0.2f - 1) * t, 1e-4);
  StepSeconds(5);
  EXPECT_NEAR(RenderSettings::FogColor().r, 0, 1e-4);
  EXPECT_EQ(camera.BackgroundColor(), RenderSettings::FogColor());
  GameObject& player = Driver("Player", Vec3(0, 0.5f, 40));
  Step();
  DriveTo(player, 50);
  StepSeconds(5);
  EXPECT_NEAR(RenderSettings::FogColor().r, 0.3f, 1e-3);
  EXPECT_NEAR(camera.BackgroundColor().r, 0.3f, 1e-3);
}
