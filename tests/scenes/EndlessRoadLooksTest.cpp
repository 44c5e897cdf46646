// The endless road as a journey: every patch is dressed for the theme of its place as the ring
// moves it on, a transition and a sign where a theme begins, while the run's triggers stay
// where they always were; the sky fades from theme to theme with the fog.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "game/endless/EnvironmentRegenerator.h"
#include "game/endless/FogChanger.h"
#include "game/endless/ThemeSchedule.h"
#include "scenes/art/Sky.h"
#include "scenes/endless/EndlessSky.h"
#include "scenes/endless/PatchDressing.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vec3;
using scenes::endless::EndlessSky;
using scenes::endless::PatchDressing;

const GameObject* Child(const GameObject& o, const std::string& name) {
  for (const engine::Transform* child : o.GetTransform().Children())
    if (child->GetGameObject().Name() == name) return &child->GetGameObject();
  return nullptr;
}

bool HasNamed(const GameObject& o, const std::string& name) {
  if (o.Name() == name) return true;
  for (const engine::Transform* child : o.GetTransform().Children())
    if (HasNamed(child->GetGameObject(), name)) return true;
  return false;
}

class EndlessRoadLooksTest : public scene_testing::SceneTest {
 protected:
  void SetUp() override {
    Load("Endless");
    ring = &Find<EnvironmentRegenerator>();
  }
  std::vector<PatchDressing*> Dressings() const {
    std::vector<PatchDressing*> all;
    for (const auto& patch : ring->patches) all.push_back(patch->GetComponent<PatchDressing>());
    return all;
  }
  EnvironmentRegenerator* ring = nullptr;
};

TEST_F(EndlessRoadLooksTest, TheRoadStartsInTheCityWithTheRunsTriggersWhereTheyWere) {
  ASSERT_EQ(ring->patches.size(), 10u);
  for (const auto& patch : ring->patches) {
    SCOPED_TRACE(patch->Name());
    const PatchDressing* dressing = patch->GetComponent<PatchDressing>();
    ASSERT_NE(dressing, nullptr);
    EXPECT_EQ(dressing->Dressed(), (PatchTheme{EnvPatchType::City, EnvPatchType::City}));
    ASSERT_NE(dressing->Roadside(), nullptr);
    // The ring's end trigger and a fog changer at every patch's start, as wide as the road.
    const GameObject* end = Child(*patch, "PatchEnd");
    const GameObject* fog = Child(*patch, "FogChanger");
    ASSERT_TRUE(end && fog);
    EXPECT_FLOAT_EQ(end->GetTransform().LocalPosition().z, 100);
    EXPECT_FLOAT_EQ(fog->GetTransform().LocalPosition().z, 2);
    for (const GameObject* gate : {end, fog}) {
      const auto* box = gate->GetComponent<engine::BoxCollider>();
      ASSERT_NE(box, nullptr);
      EXPECT_TRUE(box->IsTrigger());
      EXPECT_EQ(box->Size(), Vec3(17.5f + 4, 12, 1));
    }
    EXPECT_EQ(fog->GetComponent<FogChanger>()->NextPatch, EnvPatchType::City);
    EXPECT_TRUE(dressing->Roadside()->GetComponentsInChildren<engine::Collider>().empty());
  }
}

TEST_F(EndlessRoadLooksTest, APatchTheRingMovesOnIsDressedForItsNewPlace) {
  const ThemeSchedule schedule(10);
  bool sawSign = false;
  for (int moves = 1; moves <= 100; ++moves) {
    ring->Regenerate();
    Step(1);
    for (const PatchDressing* d : Dressings()) {
      const float z = d->GetTransform().Position().z;
      const int place = static_cast<int>(std::lround(z / 100)) + 1;
      SCOPED_TRACE(testing::Message() << "after " << moves << " moves, the patch at z " << z);
      ASSERT_EQ(d->DressedNumber(), place);
      ASSERT_EQ(d->Dressed(), schedule.At(place));
      ASSERT_EQ(d->fogChanger->NextPatch, schedule.At(place).theme);
      const bool sign = HasNamed(*d->Roadside(), "Sign");
      ASSERT_EQ(sign, schedule.At(place).Transition());
      sawSign = sawSign || sign;
      // One dress shows; the others wait, switched off, for their theme to come round: one
      // for each theme and transition the patch has been, never more.
      std::size_t dresses = 0, shown = 0;
      for (const engine::Transform* child : d->GetTransform().Children()) {
        const GameObject& o = child->GetGameObject();
        if (o.Name() != "Roadside") continue;
        ++dresses;
        shown += o.ActiveSelf();
      }
      ASSERT_EQ(shown, 1u);
      ASSERT_TRUE(d->Roadside()->ActiveSelf());
      ASSERT_EQ(dresses, d->Dresses());
      ASSERT_LE(dresses, 10u);
    }
  }
  EXPECT_TRUE(sawSign);
}

class EndlessSkyTest : public testing_support::EngineTest {
 protected:
  EndlessSkyTest() {
    GameObject& cam = GameObject::Create("Main Camera");
    cam.Tag("MainCamera");
    cam.GetTransform().Position({3, 4.5f, 250});
    camera = &cam.AddComponent<engine::Camera>();
    sky = &scenes::endless::BuildEndlessSky();
    changer = &GameObject::Create("FogChanger").AddComponent<FogChanger>();
    for (int i = 0; i < kEnvPatchTypeCount; ++i)
      changer->Citylights[static_cast<std::size_t>(i)].fogColor =
          scenes::art::SkyLookOf(static_cast<scenes::art::Theme>(i)).horizon;
    engine::RenderSettings::FogColor(changer->Citylights[0].fogColor);
    Step();
  }
  GameObject& Horizon(std::size_t theme) { return *sky->horizons[theme].Get(); }

  engine::Camera* camera = nullptr;
  EndlessSky* sky = nullptr;
  FogChanger* changer = nullptr;
};

TEST_F(EndlessSkyTest, TheSkyFadesWithTheFogAndItsHorizonIsTheFogsColour) {
  EXPECT_FLOAT_EQ(sky->Weights()[0], 1);
  EXPECT_TRUE(Horizon(0).ActiveSelf());
  EXPECT_FALSE(Horizon(2).ActiveSelf());

  changer->SwitchLight(static_cast<int>(EnvPatchType::Desert));
  Step(6);
  // Half way: the city's skyline sinks as the desert's mesas rise.
  EXPECT_GT(sky->Weights()[2], 0.2f);
  EXPECT_LT(sky->Weights()[2], 0.9f);
  EXPECT_TRUE(Horizon(0).ActiveSelf());
  EXPECT_TRUE(Horizon(2).ActiveSelf());
  EXPECT_LT(Horizon(0).GetTransform().LocalScale().y, 1);

  StepSeconds(4);
  EXPECT_NEAR(sky->Weights()[2], 1, 1e-3);
  EXPECT_FALSE(Horizon(0).ActiveSelf());
  EXPECT_NEAR(Horizon(2).GetTransform().LocalScale().y, 1, 1e-3);
  // At weight 0 the dome is the haze, the fog's colour; overhead the desert's zenith.
  const engine::Color fog = engine::RenderSettings::FogColor();
  const engine::Color haze = sky->domeMaterial->EmissionColor();
  const engine::Color overhead = {haze.r + sky->domeMaterial->Color().r,
                                  haze.g + sky->domeMaterial->Color().g,
                                  haze.b + sky->domeMaterial->Color().b, 1};
  const engine::Color zenith = scenes::art::SkyLookOf(scenes::art::Theme::Desert).zenith;
  EXPECT_NEAR(haze.r, fog.r, 1e-4);
  EXPECT_NEAR(haze.b, fog.b, 1e-4);
  EXPECT_NEAR(overhead.r, zenith.r, 1e-3);
  EXPECT_NEAR(overhead.b, zenith.b, 1e-3);
  // Drawn beyond the fog, without it.
  EXPECT_FALSE(sky->domeMaterial->Fogged());
  EXPECT_FALSE(sky->horizonMaterials[2]->Fogged());
}

TEST_F(EndlessSkyTest, TheSkyStaysRoundTheCameraAndTheSunAhead) {
  camera->GetTransform().Position({-2, 4.5f, 1234});
  Step();
  const Vec3 centre = sky->GetTransform().Position();
  EXPECT_FLOAT_EQ(centre.x, -2);
  EXPECT_FLOAT_EQ(centre.z, 1234);
  const Vec3 toSun = sky->sun->GetTransform().Position() - camera->GetTransform().Position();
  EXPECT_NEAR(glm::length(toSun), scenes::art::kSunDistance, 0.01f);
  EXPECT_GT(toSun.z, 0) << "ahead";
  EXPECT_GT(toSun.x, 0) << "to the right";
  EXPECT_GT(toSun.y, 0) << "above the horizon";
  // The unknown theme a changer could be given changes nothing.
  changer->Citylights.resize(8);
  changer->SwitchLight(7);
  Step();
  EXPECT_FLOAT_EQ(sky->Weights()[0], 1);
}

}  // namespace
