/*
 * Drives tagged kinematic boxes through trigger boxes and checks how the road responds: leaving a
 * patch end moves the patch ring forward, and entering a fog gate starts a fade of the fog colour.
 * Driver and Trigger build the two sides, and DriveTo places a car and steps the engine so that
 * the contact is noticed before the test checks anything. The ring tests watch patch positions;
 * the fog tests watch the render settings, the camera background and the fade event.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/RenderSettings.h"
#include "game/endless/EnvironmentRegenerator.h"
#include "game/endless/FogChanger.h"
#include "game/endless/GameplayController.h"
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
    // Kinematic and without gravity, so the box stays where DriveTo puts it and no fall or push
    // can carry it into a trigger.
    auto& body = car.AddComponent<Rigidbody>();
    body.IsKinematic(true);
    body.UseGravity(false);
    car.AddComponent<BoxCollider>().Size(Vec3(2, 1, 4));
    return car;
  }
  void DriveTo(GameObject& car, float z) {
    // The car is placed outright, not moved along the way, so a test that wants an enter and then
    // an exit stops once inside the trigger.
    car.GetTransform().Position(Vec3(0, 0.5f, z));
    Step(2);
  }
  static BoxCollider& Trigger(GameObject& o, float z) {
    // This is a world position: an end that hangs under a patch is put at z itself, and afterwards
    // it travels with its parent.
    o.GetTransform().Position(Vec3(0, 1, z));
    auto& box = o.AddComponent<BoxCollider>();
    box.IsTrigger(true);
    // With a depth of 1 here and a car 4 long, the two overlap while their z values are less than
    // 2.5 apart. A car at 90 or 110 is therefore clear of a trigger at 100.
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
  // Traffic goes through the whole enter and exit first, so the ring staying still is down to the
  // tag and not to a missed contact.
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
  // The patch at 0 goes to 200 + 100.
  EXPECT_EQ(maxZ, 300);
}

// Both of the car's boxes enter and leave each patch end, which makes two exits for one passage.
// Counting both would move two patches, and the frontmost would end up 100 too far ahead.
TEST_F(RoadTriggerTest, APlayerCarWithSeveralCollidersAdvancesTheRingOncePerPatchEnd) {
  GameObject& holder = GameObject::Create("Environment");
  auto& ring = holder.AddComponent<EnvironmentRegenerator>();
  ring.patchLengthZ = 100;
  // As on the scene's road, the first patch lies behind the car.
  for (float z : {-100.0f, 0.0f, 100.0f}) {
    GameObject& patch = GameObject::Create("Patch", &holder);
    patch.GetTransform().Position(Vec3(0, 0, z));
    ring.patches.emplace_back(&patch);
    GameObject& end = GameObject::Create("PatchEnd", &patch);
    Trigger(end, z + 100).GetGameObject().AddComponent<PatchEndTrigger>();
  }
  GameObject& player = Driver("Player", Vec3(0, 0.5f, 90));
  // A second box 5 behind the body leaves each trigger a few steps after it.
  GameObject& tail = GameObject::Create("Tail", &player);
  tail.GetTransform().LocalPosition(Vec3(0, 0, -5));
  tail.AddComponent<BoxCollider>().Size(Vec3(2, 1, 2));
  Step(2);
  auto frontmost = [&] {
    float z = 0;
    for (const auto& p : ring.patches) z = std::max(z, p->GetTransform().Position().z);
    return z;
  };
  // The last end is the first one again, carried ahead with its patch.
  for (float end : {100.0f, 200.0f, 300.0f, 400.0f}) {
    // At the end itself only the body is inside. At +6 the body spans 4 to 8 beyond the end and
    // has left, while the tail spans 0 to 2 and is inside. At +12 both are out.
    for (float dz : {0.0f, 6.0f, 12.0f}) DriveTo(player, end + dz);
    // Starting from -100, 0 and 100, passing the end at 100 sends the rearmost patch to 200, which
    // is end + 100. Each later end adds another 100.
    EXPECT_EQ(frontmost(), end + 100) << "patch end at " << end;
    // Stops 10 short of the next end, clear of its trigger, so the next pass begins with a fresh
    // enter.
    DriveTo(player, end + 90);
  }
}

TEST_F(RoadTriggerTest, AfterTheRunIsOverTheRingStaysAroundTheStoppedCamera) {
  GameObject& runObject = GameObject::Create("GameplayController");
  // The object stays inactive while the component is added, so the controller can be disabled
  // before activation wakes it.
  runObject.SetActive(false);
  auto& run = runObject.AddComponent<GameplayController>();
  run.Enabled(false);  // takes the Instance slot but never starts a run
  runObject.SetActive(true);
  GameObject& holder = GameObject::Create("Environment");
  auto& ring = holder.AddComponent<EnvironmentRegenerator>();
  ring.patchLengthZ = 100;
  for (float z : {-100.0f, 0.0f, 100.0f}) {
    GameObject& patch = GameObject::Create("Patch", &holder);
    patch.GetTransform().Position(Vec3(0, 0, z));
    ring.patches.emplace_back(&patch);
    GameObject& end = GameObject::Create("PatchEnd", &patch);
    Trigger(end, z + 100).GetGameObject().AddComponent<PatchEndTrigger>();
  }
  auto patchZs = [&] {
    std::vector<float> zs;
    for (const auto& p : ring.patches) zs.push_back(p->GetTransform().Position().z);
    std::sort(zs.begin(), zs.end());
    return zs;
  };
  GameObject& player = Driver("Player", Vec3(0, 0.5f, 90));
  Step(2);
  DriveTo(player, 100);
  DriveTo(player, 110);
  // Leaving the end at 100 moved the patch from -100 to 200. This has to hold first, or the
  // unchanged positions checked later would prove nothing.
  ASSERT_EQ(patchZs(), (std::vector<float>{0, 100, 200})) << "the ring moves while playing";
  run.currentGameState = GameState::END;
  // Enters and leaves two more live ends: the one at 200 belongs to the patch at 100, and the one
  // at 300 came along with the patch moved to 200.
  for (float z : {200.0f, 210.0f, 300.0f, 310.0f}) DriveTo(player, z);
  EXPECT_EQ(patchZs(), (std::vector<float>{0, 100, 200}));
}

TEST_F(RoadTriggerTest, FogFadesToTheNextThemeAtFiveTimesTheFrameDelta) {
  GameObject& camObject = GameObject::Create("Main Camera");
  auto& camera = camObject.AddComponent<Camera>();
  GameObject& gate = GameObject::Create("FogChanger");
  Trigger(gate, 50);
  auto& fog = gate.AddComponent<FogChanger>();
  // Only red differs between themes, at 0.1 times the index, so a final red of 0.3 identifies
  // Snow, at index 3, and 0 identifies City.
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

TEST_F(RoadTriggerTest, EveryFadeAnnouncesTheThemeItFadesTo) {
  std::vector<EnvPatchType> announced;
  const EventToken token =
      FogChanger::OnFadeStarted().Subscribe([&](EnvPatchType t) { announced.push_back(t); });
  GameObject& gate = GameObject::Create("FogChanger");
  Trigger(gate, 50);
  auto& fog = gate.AddComponent<FogChanger>();
  fog.NextPatch = EnvPatchType::Bridge;
  Step();
  EXPECT_EQ(announced, std::vector<EnvPatchType>{EnvPatchType::City}) << "the start's fade";
  GameObject& player = Driver("Player", Vec3(0, 0.5f, 40));
  Step();
  DriveTo(player, 50);
  EXPECT_EQ(announced, (std::vector<EnvPatchType>{EnvPatchType::City, EnvPatchType::Bridge}));
  // Leaves indexes 0 and 1 only, so 3 lies past the end of the list.
  fog.Citylights.resize(2);
  fog.SwitchLight(3);  // no colour for it: nothing fades, nothing is announced
  EXPECT_EQ(announced.size(), 2u);
  // The event is reached through a static call and the handler writes to a local vector, so it has
  // to be removed before that vector goes away.
  FogChanger::OnFadeStarted().Unsubscribe(token);
}

TEST_F(RoadTriggerTest, FogSwitchesOnlyForThePlayerTaggedObjectItselfAndAKnownTheme) {
  GameObject& gate = GameObject::Create("FogChanger");
  Trigger(gate, 50);
  auto& fog = gate.AddComponent<FogChanger>();
  fog.Citylights[0].fogColor = Color{0, 0, 0, 1};
  fog.Citylights[2].fogColor = Color{1, 0, 0, 1};
  fog.NextPatch = static_cast<EnvPatchType>(7);
  // Lets the starting fade reach the black of index 0, so that any red seen later must come from a
  // gate that fired.
  StepSeconds(5);
  GameObject& car = Driver("Player", Vec3(0, 0.5f, 40));
  Step();
  DriveTo(car, 50);
  StepSeconds(2);
  EXPECT_LT(RenderSettings::FogColor().r, 1e-3) << "a theme outside 0..4 does nothing";
  // Takes the car out of the gate, so that its return at the end counts as a new enter.
  DriveTo(car, 40);
  fog.NextPatch = EnvPatchType::Desert;
  // A collider on a child of the player's car: its own object carries no tag.
  GameObject& root = GameObject::Create("Car");
  root.Tag("Player");
  GameObject& part = Driver("Untagged", Vec3(0, 0.5f, 40));
  part.SetParent(&root, true);
  Step();
  DriveTo(part, 50);
  StepSeconds(2);
  EXPECT_LT(RenderSettings::FogColor().r, 1e-3);
  DriveTo(part, 40);
  DriveTo(car, 50);
  StepSeconds(5);
  // The same gate does react to the tagged car, so the untagged part was turned away because of
  // its tag and not because the gate was dead.
  EXPECT_NEAR(RenderSettings::FogColor().r, 1, 1e-3);
}
