// The effects that answer the driving: speed lines under the camera while the car is pushed
// past its own top speed, tyre smoke in a slide or under hard braking, sparks where the car
// strikes something, and, in the endless run as the game builds it, the booster's flame and
// lines, a hit's sparks and flash, and a taken pickup's burst. Each fires on its event and stops.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/physics/Collision.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/ParticleSystem.h"
#include "game/endless/GameplayController.h"
#include "game/endless/Pickup.h"
#include "game/endless/PlayerFx.h"
#include "game/traffic/Vorn_TrafficCar.h"
#include "scenes/HudCues.h"
#include "scenes/art/ImpactSparks.h"
#include "scenes/art/SpeedLines.h"
#include "scenes/art/TyreSmoke.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using engine::GameObject;
using engine::ParticleSystem;
using engine::Vec3;

// Tests the effects at two levels. The first fixtures make a bare camera and car and feed an
// effect its input by hand: a requested strength, a collision or a velocity. The last one loads
// the endless run and brings about a boost, a hit or a pickup there, then looks up the particle
// systems by name. Tests step frames, check that the effect shows, then step past its lifetime and
// check that it is gone. The switches for speed lines and screen flashes are static, so the
// fixtures turn them back on when they are destroyed.
ParticleSystem& Burst(GameObject& parent, const char* name) {
  auto& p = GameObject::Create(name, &parent).AddComponent<ParticleSystem>();
  p.PlayOnAwake(false);
  p.Loop(false);
  // With no steady emission, particles come from the burst of 20 alone. They live 0.4 s, so the
  // one-second waits in the tests outlast them.
  p.EmissionRate(0);
  p.Burst(20);
  p.StartLifetime(0.4f);
  return p;
}

class DrivingEffectsTest : public testing_support::EngineTest {
 protected:
  // The speed lines are built on the car but hang themselves under this camera object, so a test
  // needs both.
  DrivingEffectsTest() {
    GameObject& eye = GameObject::Create("Main Camera");
    eye.AddComponent<engine::Camera>();
    camera = &eye;
    car = &GameObject::Create("Car");
  }
  // The switch outlives the test, and a test that stops at a failed assertion would otherwise
  // leave the lines off for the next one.
  ~DrivingEffectsTest() override { scenes::art::SpeedLines::Allowed(true); }

  // Bars shown ahead of the lens, in the camera's space.
  static int BarsAhead(const scenes::art::SpeedLines& lines) {
    // The tests expect no bar ahead when none is showing, so a bar out of use has to sit level
    // with the lens or behind it.
    int ahead = 0;
    for (const auto& s : lines.streaks)
      if (s.bar->GetTransform().LocalPosition().z > 0) ++ahead;
    return ahead;
  }

  GameObject* camera = nullptr;
  GameObject* car = nullptr;
};

TEST_F(DrivingEffectsTest, SpeedLinesShowUnderTheCameraWhileTheirSourceAsksAndStopAfter) {
  float asked = 0;
  // The source captures the variable by reference, so assigning to it between steps changes what
  // the lines are asked for without building them again.
  scenes::art::SpeedLines& lines = scenes::art::BuildSpeedLines(
      *car, [&asked] { return asked; }, 3, 16);
  Step(5);
  EXPECT_EQ(lines.GetGameObject().Parent(), camera);
  EXPECT_EQ(lines.Showing(), 0);
  EXPECT_EQ(BarsAhead(lines), 0);

  asked = 1;
  StepSeconds(1);
  EXPECT_NEAR(lines.Intensity(), 1, 0.01f);
  EXPECT_EQ(lines.Showing(), 16);
  EXPECT_EQ(BarsAhead(lines), 16);
  for (const auto& s : lines.streaks) {
    const Vec3 at = s.bar->GetTransform().LocalPosition();
    // Measures the distance from the view's axis, ignoring depth: a bar at x 0.6, y 0.6 is about
    // 0.85 away and fails.
    EXPECT_GT(std::hypot(at.x, at.y), 1) << "a bar crosses the middle of the view";
    // A bar's length is its z scale, and at full strength it should have reached the longest one
    // allowed.
    EXPECT_NEAR(s.bar->GetTransform().LocalScale().z, lines.longest, 0.05f);
  }

  asked = 0.3f;
  StepSeconds(1);
  // A part strength shows some of the bars but not all 16; the exact number is left open.
  EXPECT_GT(lines.Showing(), 0);
  EXPECT_LT(lines.Showing(), 16);

  asked = 0;
  StepSeconds(1);
  EXPECT_EQ(lines.Showing(), 0);
  EXPECT_EQ(BarsAhead(lines), 0);
}

TEST_F(DrivingEffectsTest, SpeedLinesSwitchedOffShowNothingWhateverTheSourceAsks) {
  scenes::art::SpeedLines& lines = scenes::art::BuildSpeedLines(
      *car, [] { return 1.0f; }, 3, 16);
  scenes::art::SpeedLines::Allowed(false);
  StepSeconds(1);
  EXPECT_EQ(lines.Showing(), 0);
  EXPECT_EQ(BarsAhead(lines), 0);
  // The same lines come back without being rebuilt, so the switch has to be read while they run,
  // not only when they are made.
  scenes::art::SpeedLines::Allowed(true);
  StepSeconds(1);
  EXPECT_EQ(lines.Showing(), 16);
}

// A collision with the other side tagged as given, closing at the given speed.
struct StrikeCase {
  const char* name;
  const char* tag;
  float closing;  // m/s
  bool sparks;
};
// Against the minimum of 4 set in the test, 8 and 5 are hard enough and 2 is not. The last case is
// as fast as the first and fails by its tag alone, so each condition is tried by itself.
const StrikeCase kStrikes[] = {
    {"Opponent", "Opponent", 8, true},
    {"Barrier", "RoadSide", 5, true},
    {"Graze", "Opponent", 2, false},
    {"Untagged", "Untagged", 8, false},
};

class ImpactSparksTest : public DrivingEffectsTest,
                         public ::testing::WithParamInterface<StrikeCase> {};

TEST_P(ImpactSparksTest, ThrowsABurstAtTheContactOnlyForATaggedHardStrike) {
  const StrikeCase& c = GetParam();
  auto& impact = car->AddComponent<scenes::art::ImpactSparks>();
  ParticleSystem& sparks = Burst(*car, "Sparks");
  impact.sparks = &sparks;
  impact.tags = {"Opponent", "RoadSide"};
  impact.minImpactSpeed = 4;
  GameObject& other = GameObject::Create("Other");
  other.Tag(c.tag);
  // The collision holds only a span over this local, which therefore has to outlive the call
  // below.
  const engine::ContactPoint contact{Vec3(1, 0.5f, 3), Vec3(0, 0, -1), 0};
  engine::Collision hit;
  hit.gameObject = hit.root = &other;
  // The relative velocity runs along the contact normal, both towards negative z, so the whole
  // closing speed counts as impact: for 8 m/s, the product with the normal is 8.
  hit.relativeVelocity = Vec3(0, 0, -c.closing);
  hit.contacts = std::span<const engine::ContactPoint>(&contact, 1);
  // Called directly, with no physics step to produce the collision, so the speed and the contact
  // point are exactly those given.
  impact.OnCollisionEnter(hit);
  Step(1);
  EXPECT_EQ(impact.Bursts(), c.sparks ? 1 : 0);
  EXPECT_EQ(sparks.ParticleCount() > 0, c.sparks);
  // The particle system itself is moved to the contact, so its position must equal the point
  // exactly.
  if (c.sparks) EXPECT_EQ(sparks.GetTransform().Position(), contact.point);
  StepSeconds(1);
  EXPECT_EQ(sparks.ParticleCount(), 0);
}
INSTANTIATE_TEST_SUITE_P(Strikes, ImpactSparksTest, ::testing::ValuesIn(kStrikes),
                         [](const auto& info) { return std::string(info.param.name); });

// The car's velocity for half a second, then another for a frame, then that one held.
struct SkidCase {
  const char* name;
  Vec3 cruise, then;
  bool smokes;
};
// At 60 frames a second, HardBrake loses 1 in one frame, a slowing of 60 per second squared, while
// GentleSlowing loses 0.1, which makes 6. The last case moves sideways with no forward speed and
// must not smoke.
const SkidCase kSkids[] = {
    {"Straight", {0, 0, 30}, {0, 0, 30}, false},
    {"Drift", {0, 0, 30}, {6, 0, 28}, true},
    {"HardBrake", {0, 0, 30}, {0, 0, 29}, true},
    {"GentleSlowing", {0, 0, 30}, {0, 0, 29.9f}, false},
    {"SlidingWhileStanding", {0, 0, 0}, {3, 0, 0}, false},
};

class TyreSmokeTest : public DrivingEffectsTest, public ::testing::WithParamInterface<SkidCase> {};

TEST_P(TyreSmokeTest, SmokesInASlideOrAHardBrakeAndClearsAfter) {
  const SkidCase& c = GetParam();
  auto& body = car->AddComponent<engine::Rigidbody>();
  body.UseGravity(false);
  auto& smoke = car->AddComponent<scenes::art::TyreSmoke>();
  ParticleSystem& puff = Burst(*car, "Puff");
  // Unlike the spark burst, the puff loops, so it goes on until the smoke effect stops it; that is
  // what makes IsPlaying a fair check at the end.
  puff.Loop(true);
  puff.EmissionRate(30);
  smoke.puffs.emplace_back(&puff);
  // Half a second at a steady speed gives the single frame that follows a settled velocity to
  // differ from.
  for (int i = 0; i < 30; ++i) {
    body.Velocity(c.cruise);
    Step(1);
  }
  EXPECT_FALSE(smoke.Smoking());
  body.Velocity(c.then);
  Step(1);
  EXPECT_EQ(smoke.Smoking(), c.smokes);
  EXPECT_EQ(puff.IsPlaying(), c.smokes);
  for (int i = 0; i < 60; ++i) {
    // A drift that smoked gives up its sideways part and keeps the forward one, (6, 0, 28)
    // becoming (0, 0, 28), so the slide really ends. The braking case just holds its new speed,
    // which is no longer braking.
    body.Velocity(c.then.x != 0 && c.smokes ? Vec3(0, 0, c.then.z) : c.then);
    Step(1);
  }
  EXPECT_FALSE(smoke.Smoking());
  EXPECT_FALSE(puff.IsPlaying());
}
INSTANTIATE_TEST_SUITE_P(Skids, TyreSmokeTest, ::testing::ValuesIn(kSkids),
                         [](const auto& info) { return std::string(info.param.name); });

// The endless run as the game builds it.
class EndlessEffectsTest : public scene_testing::SceneTest {
 protected:
  // The wait lets the traffic pool put its cars on the road; StageHit needs one to move.
  EndlessEffectsTest() {
    Load("Endless");
    StepSeconds(1.5f);
  }
  ~EndlessEffectsTest() override { scenes::HitFlash::ScreenFlashes(true); }
  static GameplayController& Run() { return *GameplayController::Instance(); }
  static GameObject& Player() { return *GameObject::FindWithTag("Player"); }
  static ParticleSystem& Named(GameObject& under, const std::string& name) {
    GameObject* o = under.FindChild(name);
    // A missing object ends the test with its name in the message instead of a null dereference.
    if (!o) throw std::runtime_error("no " + name);
    return *o->GetComponent<ParticleSystem>();
  }
  static bool FlashShown() {
    return GameObject::Find("GameplayCanvas")->FindChild("Hud/HitFlash")->ActiveInHierarchy();
  }
  // Puts a traffic car right ahead of the player's, in its lane, waits for the hit and takes
  // the car out of the way, so the one hit is all there is.
  int StageHit() {
    const int before = Run().allowedHits;
    const Vec3 at = Player().GetTransform().Position();
    engine::Transform* struck = nullptr;
    for (Vorn_TrafficCar* traffic : engine::FindObjectsOfType<Vorn_TrafficCar>()) {
      engine::Transform& t = traffic->GetTransform();
      // Cars within 40 of the player along the road are passed over, so the one moved comes from
      // well away.
      if (std::abs(t.Position().z - at.z) < 40) continue;
      t.SetPositionAndRotation({at.x, t.Position().y, at.z + 7}, engine::Identity());
      struck = &t;
      break;
    }
    // Stops at the frame where the count changes, while sparks and flash are still fresh, or after
    // 120 frames. With no hit by then the result is 0, and the callers' assertion fails.
    for (int i = 0; i < 120 && Run().allowedHits == before; ++i) Step(1);
    if (struck) struck->Position(struck->Position() + Vec3(0, 0, -400));
    return before - Run().allowedHits;
  }
};

TEST_F(EndlessEffectsTest, TheBoosterLightsTheFlameAndTheSpeedLinesUntilItRunsOut) {
  ParticleSystem& flame = Named(Player(), "BoostActiveFx");
  const auto& lines = Find<scenes::art::SpeedLines>();
  EXPECT_FALSE(flame.IsPlaying());
  EXPECT_EQ(lines.Showing(), 0);
  // Two seconds of boost are checked one second in, then again at four, two seconds after it has
  // run out.
  Run().AddBoosterLifeTime(2);
  StepSeconds(1);
  EXPECT_TRUE(flame.IsPlaying());
  EXPECT_GT(flame.ParticleCount(), 0);
  EXPECT_GT(lines.Showing(), 0);
  StepSeconds(3);
  EXPECT_FALSE(flame.IsPlaying());
  EXPECT_EQ(lines.Showing(), 0);
}

TEST_F(EndlessEffectsTest, AHitThrowsSparksAndFlashesTheWindowThenBothClear) {
  const auto& impact = Find<scenes::art::ImpactSparks>();
  ASSERT_EQ(StageHit(), 1);
  EXPECT_GE(impact.Bursts(), 1);
  EXPECT_GT(Named(Player(), "ImpactSparks").ParticleCount(), 0);
  EXPECT_TRUE(FlashShown());
  StepSeconds(1);
  EXPECT_EQ(Named(Player(), "ImpactSparks").ParticleCount(), 0);
  EXPECT_FALSE(FlashShown());
}

TEST_F(EndlessEffectsTest, WithScreenFlashesOffAHitStillSparksButLeavesTheWindowClear) {
  // The scene is already built at this point, so the flash has to heed the switch when the hit
  // comes.
  scenes::HitFlash::ScreenFlashes(false);
  ASSERT_EQ(StageHit(), 1);
  EXPECT_GT(Named(Player(), "ImpactSparks").ParticleCount(), 0);
  EXPECT_FALSE(FlashShown());
}

TEST_F(EndlessEffectsTest, CoinsGlitterWhereTheyWaitAndBurstWhenTaken) {
  Pickup* coin = nullptr;
  // Wants an untaken coin more than 30 ahead, which leaves room for the car to drive on during the
  // glitter check without reaching it.
  for (Pickup* p : engine::FindObjectsOfType<Pickup>())
    if (p->pickupType == PickupType::COIN && !p->consumed &&
        p->GetTransform().Position().z > Player().GetTransform().Position().z + 30) {
      coin = p;
      break;
    }
  ASSERT_NE(coin, nullptr);
  ParticleSystem& glitter = Named(coin->GetGameObject(), "Glitter");
  StepSeconds(0.5f);
  EXPECT_TRUE(glitter.IsPlaying());
  EXPECT_GT(glitter.ParticleCount(), 0);

  const Vec3 at = Player().GetTransform().Position();
  // Put 4 ahead in the car's own line, the coin is taken by driving into it; the loop gives that
  // up to 60 frames.
  coin->GetGameObject().GetTransform().Position(at + Vec3(0, 0, 4));
  for (int i = 0; i < 60 && !coin->consumed; ++i) Step(1);
  ASSERT_TRUE(coin->consumed);
  Step(2);
  // Several sparkle systems may exist, so they are counted: one coin must set off exactly one of
  // them.
  int bursting = 0;
  for (ParticleSystem* p : engine::FindObjectsOfType<ParticleSystem>())
    if (p->GetGameObject().Name() == "PickupSparkle" && p->ParticleCount() > 0) ++bursting;
  EXPECT_EQ(bursting, 1);
  StepSeconds(1);
  for (ParticleSystem* p : engine::FindObjectsOfType<ParticleSystem>())
    if (p->GetGameObject().Name() == "PickupSparkle") EXPECT_EQ(p->ParticleCount(), 0);
}

}  // namespace
