/*
 * Sets up the world that traffic tests share and leaves the timing to them. The fixture's
 * constructor fixes the random seed, names the layers and creates camera and ground; a test then
 * calls MakePool with records made by CarTemplate and steps a frame, after which the cars can be
 * used. MakeRun is optional and is needed where a car or ramp asks for the state of the run.
 */
#pragma once
// A small endless-road scene for the traffic tests: five lane markers, a main camera, a pool
// and a traffic car template with a body box, lamps and wheels.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "engine/core/Random.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/Rigidbody.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "game/endless/GameplayController.h"
#include "game/traffic/Vorn_TrafficCar.h"
#include "game/traffic/Vorn_TrafficPooling.h"
#include "tests/support/TestEngine.h"

namespace traffic_test {

inline constexpr int kTrafficLayer = 8;
inline constexpr int kVolumeLayer = 9;
// Lane centres from left to right, 3 apart; a car's currentLine is an index into this order, 0 to
// 4.
inline const std::vector<float> kLaneX{-6, -3, 0, 3, 6};

struct CarShape {
  engine::Vec3 size{2, 1.5f, 4};
  // Half the box height of 1.5, so the body's underside is level with the ground's top at y = 0. A
  // shape with another height needs another y here.
  engine::Vec3 templatePosition{0, 0.75f, 0};
  float maximumSpeed = 36;
  bool canChangeLanes = true;
};

inline engine::PrefabRef CarTemplate(const CarShape& shape = {}) {
  auto prefab = std::make_shared<engine::Prefab>();
  prefab->name = "TestCar";
  prefab->position = shape.templatePosition;
  // The shape is captured by value because build can run after CarTemplate has returned and its
  // argument is gone.
  prefab->build = [shape](engine::GameObject& root) {
    root.Tag("Traffic");
    auto& body = root.AddComponent<engine::Rigidbody>();
    body.Mass(1000);
    auto& box = root.AddComponent<engine::BoxCollider>();
    box.Size(shape.size);
    auto& car = root.AddComponent<Vorn_TrafficCar>();
    // A mask with one bit set, not the layer's number.
    car.layer = 1u << kTrafficLayer;
    car.maximumSpeed = shape.maximumSpeed;
    car.canChangeLanes = shape.canChangeLanes;
    // The sign of x marks a lamp as left or right; the signal tests depend on it.
    auto lamp = [&](const char* name, engine::Vec3 at) {
      engine::GameObject& o = engine::GameObject::Create(name, &root);
      o.GetTransform().LocalPosition(at);
      return &o.AddComponent<engine::Light>();
    };
    car.headLights = {lamp("HeadL", {-0.7f, 0, 2}), lamp("HeadR", {0.7f, 0, 2})};
    car.brakeLights = {lamp("BrakeL", {-0.7f, 0, -2})};
    car.signalLights = {lamp("SignalL", {-0.9f, 0, -2}), lamp("SignalR", {0.9f, 0, -2})};
    for (const char* name : {"WheelA", "WheelB"})
      car.wheelModels.emplace_back(&engine::GameObject::Create(name, &root));
  };
  return prefab;
}

class TrafficTest : public testing_support::EngineTest {
 protected:
  TrafficTest() {
    // A fixed seed makes random speeds and lane choices repeat from run to run.
    engine::Random::Seed(7);
    // The names are set before any car exists; the volume's number reaches the cars through its
    // name alone.
    engine::LayerMask::SetLayerName(kTrafficLayer, "Traffic");
    engine::LayerMask::SetLayerName(kVolumeLayer, "TrafficCarVolume");
    engine::GameObject& cam = engine::GameObject::Create("Main Camera");
    cam.Tag("MainCamera");
    cam.AddComponent<engine::Camera>();
    camera = &cam;
    engine::GameObject& ground = engine::GameObject::Create("Ground");
    ground.GetTransform().Position(engine::Vec3(0, -0.5f, 0));
    ground.AddComponent<engine::BoxCollider>().Size(engine::Vec3(40, 1, 20000));
  }

  // The pool with the given records; its cars exist after one frame when the delay is 0.
  Vorn_TrafficPooling& MakePool(std::vector<Vorn_TrafficPooling::TrafficCars> records,
                                float delay = 0) {
    engine::GameObject& o = engine::GameObject::Create("Vorn_TrafficPooling");
    auto& pool = o.AddComponent<Vorn_TrafficPooling>();
    for (float x : kLaneX) {
      engine::GameObject& marker = engine::GameObject::Create("Lane", &o);
      marker.GetTransform().Position(engine::Vec3(x, 0, 0));
      pool.lines.emplace_back(&marker);
    }
    // Filled in after the component is added but before the first frame, so a caller has to step
    // before it reads Cars().
    pool.trafficCars = std::move(records);
    pool.trafficSpawnDelay = delay;
    return pool;
  }

  void MoveCamera(float z) { camera->GetTransform().Position(engine::Vec3(0, 3, z)); }

  // A run controller that only answers the booster question.
  GameplayController& MakeRun(float boosterLifeTime) {
    engine::GameObject& o = engine::GameObject::Create("GameplayController");
    // Inactive while the component is added, so that it can be disabled before it wakes.
    o.SetActive(false);
    auto& run = o.AddComponent<GameplayController>();
    run.Enabled(false);  // wakes (and takes the Instance slot) but never starts a run
    o.SetActive(true);
    // Set after waking, so that nothing done on waking can overwrite it.
    run.boosterLifeTime = boosterLifeTime;
    return run;
  }

  engine::GameObject* camera = nullptr;
};

}  // namespace traffic_test
