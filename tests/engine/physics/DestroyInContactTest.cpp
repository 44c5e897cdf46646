// Contact and trigger callbacks may destroy either side, at once or at the end of the frame;
// delivery to the remaining receivers and the next steps carry on safely (the suite runs under
// AddressSanitizer).
#include <gtest/gtest.h>

#include "PhysicsFixture.h"

using namespace physics_testing;

namespace {

enum class Victim { Self, Other, Both };

struct Case {
  bool trigger;
  Victim victim;
  bool immediately;
};

class Destroyer : public Behaviour {
 public:
  Destroyer(Victim victim, bool immediately) : victim(victim), immediately(immediately) {}
  void OnCollisionEnter(const Collision& c) override { Fire(*c.gameObject); }
  void OnTriggerEnter(Collider& other) override { Fire(other.GetGameObject()); }
  int fired = 0;

 private:
  void Fire(GameObject& other) {
    ++fired;
    GameObject& self = GetGameObject();
    auto destroy = [&](GameObject& o) { immediately ? DestroyImmediate(o) : Destroy(o); };
    if (victim != Victim::Self) destroy(other);
    if (victim != Victim::Other) destroy(self);
  }
  Victim victim;
  bool immediately;
};

class DestroyInContactTest : public PhysicsTest, public ::testing::WithParamInterface<Case> {};

TEST_P(DestroyInContactTest, EitherSideMayGoFromInsideTheCallback) {
  const Case c = GetParam();
  GameObject& mover = Box("Mover", Vec3(0));
  Body(mover).Velocity(Vec3(0, 0, 10));
  // Two receivers on each side: the second must not be reached through freed memory.
  mover.AddComponent<Destroyer>(c.victim, c.immediately);
  mover.AddComponent<Recorder>();
  GameObject& wall = Box("Wall", Vec3(0, 0, 3));
  if (c.trigger) ColliderOf(wall).IsTrigger(true);
  wall.AddComponent<Recorder>();
  wall.AddComponent<Destroyer>(c.victim, c.immediately);
  const Ref<GameObject> moverRef = &mover, wallRef = &wall;

  Steps(30);

  const bool moverGoes = c.victim != Victim::Other;  // its own destroyer runs first
  EXPECT_FALSE(moverRef.Alive() && wallRef.Alive()) << "someone was destroyed";
  if (moverGoes) EXPECT_FALSE(moverRef.Alive());
  GameObject& later = Box("Later", Vec3(5, 0, 0));
  Body(later).Velocity(Vec3(0, 0, 1));
  Steps(5);
  EXPECT_GT(later.GetTransform().Position().z, 0.05f);
}

std::vector<Case> AllCases() {
  std::vector<Case> cases;
  for (bool trigger : {false, true})
    for (Victim victim : {Victim::Self, Victim::Other, Victim::Both})
      for (bool immediately : {false, true}) cases.push_back({trigger, victim, immediately});
  return cases;
}

std::string CaseName(const ::testing::TestParamInfo<Case>& info) {
  const Case& c = info.param;
  const char* victims[] = {"Self", "Other", "Both"};
  return std::string(c.trigger ? "Trigger" : "Contact") + "_" +
         victims[static_cast<int>(c.victim)] + (c.immediately ? "_Immediately" : "_AtFrameEnd");
}

INSTANTIATE_TEST_SUITE_P(Cases, DestroyInContactTest, ::testing::ValuesIn(AllCases()), CaseName);

}  // namespace
