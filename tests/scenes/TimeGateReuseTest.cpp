// The endless run's time gates come back from their pool once passed: a gate placed again is
// the same object switched on at its new place, and nothing about it tells it from a new one.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/physics/BoxCollider.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "game/endless/CheckPoint.h"
#include "game/endless/GameplayController.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using engine::GameObject;
using engine::Vec3;

// Everything a driver or the run can tell of a gate, its place along the road aside.
struct GateLook {
  float x = 0, y = 0;
  bool active = false, passed = false, triggerOn = false, isTrigger = false, playing = false;
  Vec3 size{0}, centre{0};
  float seconds = 0, after = 0;
  std::vector<std::string> parts;  // name, switched on, texture, for every object under the gate

  // Floats are compared exactly, so a reused gate must be set back to the very values a new one
  // has.
  bool operator==(const GateLook&) const = default;
};

// Walks depth first, parent before children, so the order of the list also captures the shape of
// the tree. ActiveSelf reads each object's own switch, so a child left off shows even under a
// parent that is on.
void Parts(const GameObject& o, std::vector<std::string>& out) {
  std::string part = o.Name() + (o.ActiveSelf() ? " on" : " off");
  if (const auto* mesh = o.GetComponent<engine::MeshRenderer>())
    part += " " + mesh->SharedMaterial()->MainTexture();
  out.push_back(part);
  for (const engine::Transform* child : o.GetTransform().Children())
    Parts(child->GetGameObject(), out);
}

GateLook LookOf(const CheckPoint& gate) {
  const GameObject& o = gate.GetGameObject();
  const auto& box = *o.GetComponent<engine::BoxCollider>();
  GateLook l;
  l.x = o.GetTransform().Position().x;
  l.y = o.GetTransform().Position().y;
  l.active = o.ActiveInHierarchy();
  l.passed = gate.Passed();
  l.triggerOn = box.Enabled();
  l.isTrigger = box.IsTrigger();
  l.size = box.Size();
  l.centre = box.Center();
  // A gate without an sfxPlayer reads as not playing.
  l.playing = gate.sfxPlayer && gate.sfxPlayer->IsPlaying();
  l.seconds = gate.timeToAddInSeconds;
  l.after = gate.destroyAfterSeconds;
  Parts(o, l.parts);
  return l;
}

class TimeGateReuseTest : public scene_testing::SceneTest {
 protected:
  // Find goes by name alone, so the test relies on it giving the newly placed gate, which the
  // pointer checks confirm. Throwing ends the test with a message instead of dereferencing null.
  CheckPoint& Gate() {
    GameObject* o = GameObject::Find("CheckPoint");
    if (!o || !o->GetComponent<CheckPoint>()) throw std::runtime_error("no gate on the road");
    return *o->GetComponent<CheckPoint>();
  }
  void Pass(CheckPoint& gate) {
    GameplayController& run = *GameplayController::Instance();
    // Calls the trigger handler directly, so no frame runs and the third gate has to be in place
    // by the time the second pass returns.
    gate.OnTriggerEnter(*run.player->GetComponent<engine::Collider>());
  }
};

TEST_F(TimeGateReuseTest, APassedGateComesBackAsIfNew) {
  Load("Endless");
  GameplayController& run = *GameplayController::Instance();
  run.gameplayTimeInSeconds = 60;
  CheckPoint& first = Gate();
  // Usable after the pass because the gate is switched off, not destroyed; comparing this address
  // later proves the reuse.
  const GameObject* firstObject = &first.GetGameObject();
  const GateLook fresh = LookOf(first);
  const float spacing = run.nextCheckpointDistance;
  const float firstZ = first.GetTransform().Position().z;
  ASSERT_TRUE(fresh.active && fresh.triggerOn && !fresh.passed);

  Pass(first);
  EXPECT_TRUE(first.Passed());
  // Runs just past the delay so that the first gate is off and free before the second is passed.
  StepSeconds(first.destroyAfterSeconds + 0.1f);
  EXPECT_FALSE(firstObject->ActiveInHierarchy());
  CheckPoint& second = Gate();
  ASSERT_NE(&second.GetGameObject(), firstObject);
  EXPECT_EQ(LookOf(second), fresh) << "a second new gate, for comparison";

  Pass(second);
  CheckPoint& third = Gate();
  ASSERT_EQ(&third.GetGameObject(), firstObject) << "the first gate is reused";
  EXPECT_EQ(LookOf(third), fresh);
  // Gates stand one spacing apart: firstZ, then firstZ + spacing, then firstZ + 2 * spacing.
  EXPECT_FLOAT_EQ(third.GetTransform().Position().z, firstZ + 2 * spacing);
  EXPECT_EQ(run.lastCheckpontPositionZ, third.GetTransform().Position().z);
  EXPECT_EQ(run.CheckpointsPassed(), 2);

  // No frame runs between this reading and the check, so the gate's bonus is the only change
  // expected.
  const float left = run.gameplayTimeInSeconds;
  Pass(third);
  EXPECT_FLOAT_EQ(run.gameplayTimeInSeconds, left + third.timeToAddInSeconds);
  EXPECT_EQ(run.CheckpointsPassed(), 3);
}

}  // namespace
