// The physics of the endless run's traffic: a road (one large static box) with 40 car-sized
// bodies driving in four lanes. Measured: one physics step alone, and one full headless frame
// (1/60 s) with a lane-keeping behaviour on every car. Each car carries its look-ahead trigger.
// Cars that run far ahead are put back behind, the way the traffic pool re-places them.
#include <benchmark/benchmark.h>

#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"

namespace {

using namespace engine;

constexpr int kCars = 40;
constexpr float kRoadLength = 1200;
constexpr float kLaneX[] = {-4.5f, -1.5f, 1.5f, 4.5f};

// A stand-in for the traffic car's per-step work: hold the lane, drive toward a top speed.
class LaneKeeper : public Behaviour {
 public:
  float laneX = 0;
  float topSpeed = 20;
  void Start() override { body = GetComponent<Rigidbody>(); }
  void FixedUpdate() override {
    const float dt = Time::DeltaTime();
    const Vec3 v = body->Velocity();
    const float e = laneX - body->Position().x;
    const float lateral = (e > 0.1f ? 18 : e < -0.1f ? -18 : 0) * dt - 16 * v.x * dt;
    const float forward = v.z < topSpeed ? 10 * dt : 0;
    body->AddForce(Vec3(lateral, 0, forward), ForceMode::VelocityChange);
  }
  void Update() override {
    if (GetTransform().Position().z > kRoadLength * 0.45f)
      body->Position(body->Position() - Vec3(0, 0, kRoadLength * 0.8f));
  }

 private:
  Rigidbody* body = nullptr;
};

void BuildTraffic(bool withBehaviours, std::vector<Rigidbody*>& bodies) {
  GameObject& road = GameObject::Create("Road");
  road.GetTransform().Position(Vec3(0, -0.5f, 0));
  road.AddComponent<BoxCollider>().Size(Vec3(14, 1, kRoadLength));
  for (int i = 0; i < kCars; ++i) {
    GameObject& car = GameObject::Create("Traffic" + std::to_string(i));
    car.Tag("Traffic");
    const float x = kLaneX[i % 4];
    car.GetTransform().Position(Vec3(x, 0.75f, -kRoadLength * 0.4f + (i / 4) * 40.0f + i % 4 * 9));
    car.AddComponent<BoxCollider>().Size(Vec3(1.9f, 1.5f, 4.4f));
    Rigidbody& rb = car.AddComponent<Rigidbody>();
    rb.Mass(1000);
    rb.Drag(1);
    rb.AngularDrag(4);
    rb.MaxAngularVelocity(2.5f);
    rb.Constraints(RigidbodyConstraints::FreezePositionY | RigidbodyConstraints::FreezeRotationX |
                   RigidbodyConstraints::FreezeRotationZ);
    rb.Velocity(Vec3(0, 0, 15 + i % 7));
    // The look-ahead volume every traffic car carries: a trigger from its rear to three lengths
    // beyond its front.
    GameObject& volume = GameObject::Create("TriggerVolume", &car);
    BoxCollider& look = volume.AddComponent<BoxCollider>();
    look.Size(Vec3(1.9f * 1.5f, 1.5f, 4.4f * 4));
    look.Center(Vec3(0, 0, 4.4f * 1.5f));
    look.IsTrigger(true);
    if (withBehaviours) {
      auto& keeper = car.AddComponent<LaneKeeper>();
      keeper.laneX = x;
      keeper.topSpeed = 15 + i % 7;
    }
    bodies.push_back(&rb);
  }
}

void BM_PhysicsStep(benchmark::State& state) {
  Debug::SetEcho(false);
  Engine engine;
  std::vector<Rigidbody*> bodies;
  BuildTraffic(false, bodies);
  engine.RunFrames(10, 0.02f);  // wake, settle on the road
  PhysicsWorld& world = PhysicsWorld::Get();
  int steps = 0;
  for (auto _ : state) {
    world.FixedStep(0.02f);
    if (++steps % 500 == 0)
      for (Rigidbody* rb : bodies)
        if (rb->Position().z > kRoadLength * 0.45f)
          rb->Position(rb->Position() - Vec3(0, 0, kRoadLength * 0.8f));
  }
  state.counters["bodies"] = kCars;
}
BENCHMARK(BM_PhysicsStep)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

void BM_HeadlessFrame(benchmark::State& state) {
  Debug::SetEcho(false);
  Engine engine;
  std::vector<Rigidbody*> bodies;
  BuildTraffic(true, bodies);
  engine.RunFrames(10, 1.0f / 60);
  for (auto _ : state) engine.Frame(1.0f / 60);
  state.counters["bodies"] = kCars;
}
BENCHMARK(BM_HeadlessFrame)
    ->Unit(benchmark::kMicrosecond)
    ->Repetitions(5)
    ->ReportAggregatesOnly(true);

}  // namespace

BENCHMARK_MAIN();
