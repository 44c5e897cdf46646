// What a frame skips: behaviours whose per-frame callback is the empty base one, and transforms
// set to the value they already hold.
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/core/internal/EngineState.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {
// The log shared by all behaviours here, one "object.Callback" entry per call, in the order the
// engine made them.
std::vector<std::string> calls;

class UpdateOnly : public Behaviour {
 public:
  void Update() override { calls.push_back(Name() + ".Update"); }
};

class FixedAndLate : public Behaviour {
 public:
  void FixedUpdate() override { calls.push_back(Name() + ".FixedUpdate"); }
  void LateUpdate() override { calls.push_back(Name() + ".LateUpdate"); }
};

// Inherits each per-frame callback from the base, so it should drop out of all the lists.
class NoCallbacks : public Behaviour {};

// Overrides through an intermediate class that overrides nothing itself.
class Derived : public NoCallbacks {
 public:
  void Update() override { calls.push_back(Name() + ".Update"); }
};

// Counts the entries in use, since a list can contain null ones.
std::size_t Listed(Lifecycle::Callback callback) {
  std::size_t n = 0;
  for (const Behaviour* b : Lifecycle::CallbackList(callback)) n += b != nullptr;
  return n;
}

class FrameSweepTest : public testing_support::EngineTest {
 protected:
  // The log is global and outlives a test, so each one starts by emptying it.
  FrameSweepTest() { calls.clear(); }
  // One fixed step per frame.
  void Frame() { Step(1, Time::FixedDeltaTime()); }
};
}  // namespace

TEST_F(FrameSweepTest, EachCallbackKeepsOnlyTheBehavioursThatOverrideIt) {
  GameObject::Create("a").AddComponent<UpdateOnly>();
  GameObject::Create("b").AddComponent<NoCallbacks>();
  GameObject::Create("c").AddComponent<FixedAndLate>();
  GameObject::Create("d").AddComponent<Derived>();
  Frame();
  // Order goes by callback first and by creation within a callback: d comes after a among the
  // updates, and c's late update closes the frame.
  EXPECT_EQ(calls,
            (std::vector<std::string>{"c.FixedUpdate", "a.Update", "d.Update", "c.LateUpdate"}));
  // The sweep has met every base callback once; they are gone from their lists now.
  EXPECT_EQ(Listed(Lifecycle::kFixedUpdate), 1u);
  // These are a and d; the entries of b and c, which do not override Update, have been dropped.
  EXPECT_EQ(Listed(Lifecycle::kUpdate), 2u);
  EXPECT_EQ(Listed(Lifecycle::kLateUpdate), 1u);

  calls.clear();
  // A behaviour added after the lists were trimmed must still join them, behind those already
  // there.
  GameObject::Create("e").AddComponent<UpdateOnly>();
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"c.FixedUpdate", "a.Update", "d.Update", "e.Update",
                                             "c.LateUpdate"}));
}

TEST_F(FrameSweepTest, ADestroyedOrDisabledBehaviourIsNotCalled) {
  GameObject& a = GameObject::Create("a");
  UpdateOnly& kept = a.AddComponent<UpdateOnly>();
  GameObject& b = GameObject::Create("b");
  b.AddComponent<UpdateOnly>();
  GameObject::Create("c").AddComponent<NoCallbacks>();
  Frame();
  calls.clear();
  kept.Enabled(false);
  Destroy(b);
  Frame();  // b goes at the end of this frame
  Frame();
  // The single entry comes from the first of the two frames, as b lives until that frame ends. The
  // second frame calls nothing.
  EXPECT_EQ(calls, (std::vector<std::string>{"b.Update"}));
  // The entry left belongs to the disabled behaviour. It stays listed without being called, and
  // enabling it brings its calls back.
  EXPECT_EQ(Listed(Lifecycle::kUpdate), 1u);
  kept.Enabled(true);
  calls.clear();
  Frame();
  EXPECT_EQ(calls, (std::vector<std::string>{"a.Update"}));
}

TEST_F(FrameSweepTest, SettingTheSameValueLeavesTheTransformUnchanged) {
  GameObject& parent = GameObject::Create("parent");
  GameObject& child = GameObject::Create("child", &parent);
  Transform& p = parent.GetTransform();
  Transform& c = child.GetTransform();
  p.SetPositionAndRotation(Vec3(1, 2, 3), Euler(0, 30, 0));
  c.LocalPosition(Vec3(0, 0, 1));

  // The cases run in turn on the same parent, each starting from the pose the last one left. Those
  // that change nothing must come first, as their values match only the pose set above.
  struct Case {
    const char* what;
    void (*set)(Transform&);
    bool changes;
  } cases[] = {
      {"same position", [](Transform& t) { t.Position(Vec3(1, 2, 3)); }, false},
      {"same local rotation", [](Transform& t) { t.LocalRotation(t.LocalRotation()); }, false},
      {"same scale", [](Transform& t) { t.LocalScale(Vec3(1)); }, false},
      {"same pose", [](Transform& t) { t.SetPositionAndRotation(t.Position(), t.Rotation()); },
       false},
      {"new position", [](Transform& t) { t.Position(Vec3(1, 2, 4)); }, true},
      {"new rotation", [](Transform& t) { t.LocalRotation(Euler(0, 45, 0)); }, true},
      {"new scale", [](Transform& t) { t.LocalScale(Vec3(2)); }, true},
  };
  for (const Case& k : cases) {
    const auto parentVersion = p.Version();
    const auto childVersion = c.Version();
    const auto changes = Transform::ChangeCount();
    k.set(p);
    EXPECT_EQ(p.Version() != parentVersion, k.changes) << k.what;
    // The child is never set itself, but its version must follow the parent's, because its world
    // pose depends on it.
    EXPECT_EQ(c.Version() != childVersion, k.changes) << k.what;
    EXPECT_EQ(Transform::ChangeCount() != changes, k.changes) << k.what;
  }
  // The changing cases leave the parent at z = 4, turned 45 degrees and scaled by 2. The child's
  // local offset of 1 along z becomes 2 * cos(45°), about 1.414, so its world z is about 5.414.
  EXPECT_NEAR(c.Position().z, 4 + 2 * std::cos(glm::radians(45.0f)), 1e-4f);
}
