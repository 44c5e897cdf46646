// The endless run's chase camera keeps the player's car in the picture: through a whole seeded
// run on autopilot until its last hit ends it, and the coasting after, every corner of the car's
// body projects inside the screen, on a wide screen, a phone's and a tablet's. The hits are
// staged, so the run takes them however well the autopilot drives: now and then a traffic car
// is put right ahead of the player's or against its side.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Random.h"
#include "engine/render/Camera.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSystem.h"
#include "game/endless/GameplayController.h"
#include "game/traffic/Vorn_TrafficCar.h"
#include "scenes/RunSetup.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

struct Screen {
  const char* name;
  int width, height;
};

// Where the car's body lies on the screen, in pixels.
struct Footprint {
  float left = 1e9f, right = -1e9f, bottom = 1e9f, top = -1e9f;
  bool behind = false;
};

Footprint FootprintOf(const engine::GameObject& car, const engine::Camera& camera) {
  Footprint f;
  for (const engine::MeshRenderer* r : car.GetComponentsInChildren<engine::MeshRenderer>()) {
    const std::string& part = r->GetGameObject().Name();
    if (part != "Body" && part != "Glass" && part != "Roof") continue;
    const engine::MeshBounds& b = r->Mesh()->LocalBounds();
    const engine::Mat4 toWorld = r->GetTransform().LocalToWorld();
    for (int corner = 0; corner < 8; ++corner) {
      const engine::Vec3 local(corner & 1 ? b.max.x : b.min.x, corner & 2 ? b.max.y : b.min.y,
                               corner & 4 ? b.max.z : b.min.z);
      const engine::Vec3 p =
          camera.WorldToScreenPoint(engine::Vec3(toWorld * engine::Vec4(local, 1)));
      f.behind = f.behind || p.z <= camera.NearClipPlane();
      f.left = std::min(f.left, p.x);
      f.right = std::max(f.right, p.x);
      f.bottom = std::min(f.bottom, p.y);
      f.top = std::max(f.top, p.y);
    }
  }
  return f;
}

// Where a staged hit puts a traffic car: right ahead of the player's in its lane, or against
// its side nearer the road's middle, knocking it outwards.
enum class Hit { Ahead, Side };
struct StagedHit {
  float seconds;
  Hit hit;
};
constexpr StagedHit kHits[] = {
    {4, Hit::Ahead}, {8, Hit::Side}, {12, Hit::Side}, {16, Hit::Ahead}, {20, Hit::Side}};

// Moves a traffic car well away from the player's to the staged place.
void Stage(Hit hit, const engine::GameObject& player) {
  const engine::Vec3 at = player.GetTransform().Position();
  const engine::Vec3 offset =
      hit == Hit::Ahead ? engine::Vec3(0, 0, 7) : engine::Vec3(at.x < 0 ? 2.2f : -2.2f, 0, 0.5f);
  for (Vorn_TrafficCar* car : engine::FindObjectsOfType<Vorn_TrafficCar>()) {
    engine::Transform& t = car->GetTransform();
    if (std::abs(t.Position().z - at.z) < 40) continue;
    t.SetPositionAndRotation({at.x + offset.x, t.Position().y, at.z + offset.z},
                             engine::Identity());
    return;
  }
}

class EndlessFramingTest : public scene_testing::SceneTest,
                           public testing::WithParamInterface<Screen> {
 protected:
  EndlessFramingTest() {
    engine::RenderSystem::Get().ScreenSize(GetParam().width, GetParam().height);
    engine::UISystem::Get().ScreenSize(GetParam().width, GetParam().height);
    engine::Random::Seed(7);
    scenes::UseAutopilot(true);
  }
  ~EndlessFramingTest() override { scenes::UseAutopilot(false); }
};

TEST_P(EndlessFramingTest, ThePlayersCarStaysInThePictureThroughARunWithHits) {
  const Screen screen = GetParam();
  Load("Endless");
  GameplayController& run = *GameplayController::Instance();
  const int hitsAtStart = run.allowedHits;
  std::size_t staged = 0;
  int framesChecked = 0, framesAfterTheEnd = 0;
  for (int frame = 0; frame < 60 * 60 && framesAfterTheEnd < 180; ++frame) {
    Step(1);
    const engine::GameObject* car = engine::GameObject::FindWithTag("Player");
    const engine::Camera* camera = engine::Camera::Main();
    if (!car || !camera) continue;
    if (staged < std::size(kHits) && frame >= kHits[staged].seconds * 60)
      Stage(kHits[staged++].hit, *car);
    if (GameplayController::RunIsOver()) ++framesAfterTheEnd;
    const Footprint f = FootprintOf(*car, *camera);
    const std::string when = "frame " + std::to_string(frame) + ", hits taken " +
                             std::to_string(hitsAtStart - run.allowedHits);
    ASSERT_FALSE(f.behind) << when;
    ASSERT_GE(f.left, 0) << when;
    ASSERT_LE(f.right, screen.width) << when;
    ASSERT_GE(f.bottom, 0) << when;
    ASSERT_LE(f.top, screen.height) << when;
    ++framesChecked;
  }
  EXPECT_GT(framesChecked, 60 * 10);
  EXPECT_GT(hitsAtStart - run.allowedHits, hitsAtStart) << "the hits end the run";
  EXPECT_EQ(framesAfterTheEnd, 180);
}

INSTANTIATE_TEST_SUITE_P(Screens, EndlessFramingTest,
                         testing::Values(Screen{"Wide", 1280, 720}, Screen{"Phone", 844, 390},
                                         Screen{"Tablet", 1024, 768}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
