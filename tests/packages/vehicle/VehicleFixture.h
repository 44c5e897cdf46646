#pragma once
// A flat ground and race cars built the way the level races build them; frames run with the
// fixed delta, so one frame is one physics step.
#include <cmath>

#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/physics/WheelVehicle.h"
#include "packages/vehicle/CarBuilder.h"
#include "packages/vehicle/CarController.h"
#include "tests/support/TestEngine.h"

namespace vehicle_testing {

using namespace engine;
using namespace packages::vehicle;

class VehicleTest : public testing_support::EngineTest {
 protected:
  static constexpr float kDt = 0.02f;

  VehicleTest() {
    GameObject& ground = GameObject::Create("Ground");
    ground.GetTransform().Position(Vec3(0, -0.5f, 0));
    ground.AddComponent<BoxCollider>().Size(Vec3(2000, 1, 4000));
  }
  ~VehicleTest() override { Input::ReleaseAll(); }

  static CarController& Car(const Vec3& position = Vec3(0, 0.1f, 0), CarSettings settings = {}) {
    GameObject& car = GameObject::Create("Car");
    car.GetTransform().Position(position);
    return BuildCarPhysics(car, settings);
  }

  void Steps(int n) { Step(n, kDt); }
  void Seconds(float s) { Steps(static_cast<int>(std::lround(s / kDt))); }
  // Runs up to s seconds, stopping early once done() holds; returns the seconds it took.
  template <class F>
  float SecondsUntil(float s, F&& done) {
    const int limit = static_cast<int>(std::lround(s / kDt));
    for (int i = 0; i < limit; ++i) {
      if (done()) return static_cast<float>(i) * kDt;
      Steps(1);
    }
    return done() ? s : -1;
  }
};

}  // namespace vehicle_testing
