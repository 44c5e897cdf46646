/*
 * Checks that looking up a component by type stays right while an object's components change, even
 * when an earlier answer has been kept. The tests ask first, so that a hit or a miss is on record,
 * then add or destroy components and ask again. Every test works on its own car, made by the
 * fixture.
 */
#include <gtest/gtest.h>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "tests/support/TestEngine.h"

using namespace engine;

namespace {

class Wheel : public Component {};
// Derives from Wheel, so a lookup for Wheel can be answered by a FrontWheel too.
class FrontWheel : public Wheel {};
class Engine_ : public Component {};
// Asks for its object's wheel as it is destroyed.
class WheelAsker : public Behaviour {
 public:
  bool asked = false;
  Wheel* found = nullptr;
  void OnDestroy() override {
    asked = true;
    found = GetGameObject().GetComponent<Wheel>();
  }
};
// Types enough to fill every kept answer more than once over.
template <int N>
class Part : public Component {};

class ComponentLookupTest : public testing_support::EngineTest {
 protected:
  GameObject& car = GameObject::Create("Car");

  // No Part is ever added, so each of these lookups is a miss.
  void AskForMany() {
    (void)car.GetComponent<Part<0>>();
    (void)car.GetComponent<Part<1>>();
    (void)car.GetComponent<Part<2>>();
    (void)car.GetComponent<Part<3>>();
    (void)car.GetComponent<Part<4>>();
    (void)car.GetComponent<Part<5>>();
    (void)car.GetComponent<Part<6>>();
    (void)car.GetComponent<Part<7>>();
    (void)car.GetComponent<Part<8>>();
  }
};

TEST_F(ComponentLookupTest, KeptAnswersFollowEveryChangeOfTheComponents) {
  EXPECT_EQ(car.GetComponent<Wheel>(), nullptr);
  EXPECT_EQ(car.GetComponent<Wheel>(), nullptr) << "a kept miss";
  auto& front = car.AddComponent<FrontWheel>();
  EXPECT_EQ(car.GetComponent<Wheel>(), &front) << "added after a miss";
  auto& plain = car.AddComponent<Wheel>();
  // The order of adding decides, not the closest type: the FrontWheel came first and is a Wheel,
  // so it wins over the plain one.
  EXPECT_EQ(car.GetComponent<Wheel>(), &front) << "still the first that is one";
  EXPECT_EQ(car.GetComponent<FrontWheel>(), &front);
  const GameObject& seen = car;
  EXPECT_EQ(seen.GetComponent<const Wheel>(), &front);

  Destroy(front);
  Step();
  EXPECT_EQ(car.GetComponent<Wheel>(), &plain) << "after a destroy at the frame's end";
  EXPECT_EQ(car.GetComponent<FrontWheel>(), nullptr);

  auto& motor = car.AddComponent<Engine_>();
  AskForMany();
  EXPECT_EQ(car.GetComponent<Engine_>(), &motor) << "asked again after many others";
  DestroyImmediate(plain);
  EXPECT_EQ(car.GetComponent<Wheel>(), nullptr) << "after an immediate destroy";
  EXPECT_EQ(car.GetComponent<Engine_>(), &motor);
}

TEST_F(ComponentLookupTest, ADyingObjectsDestroyedComponentsAreNoLongerFound) {
  // Added before the asker, so it is already destroyed when the asker's OnDestroy looks for it.
  auto& wheel = car.AddComponent<Wheel>();
  auto& asker = car.AddComponent<WheelAsker>();
  Step();
  // Puts a hit on record just before the destroy, so a stale answer would show up in the asker's
  // lookup.
  ASSERT_EQ(car.GetComponent<Wheel>(), &wheel);
  DestroyImmediate(car);
  EXPECT_TRUE(asker.asked);
  EXPECT_EQ(asker.found, nullptr) << "its wheel went first";
}

}  // namespace
