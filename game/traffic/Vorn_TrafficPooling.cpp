/*
 * Keeps a fixed set of traffic cars circulating around the moving camera. Start runs a routine
 * that takes the camera and, after a delay, fills _trafficCars with hidden copies; Update then
 * scans that list and hands cars outside the camera's window to ReAlignTraffic. There a car is
 * shown, placed, and hidden again if it clips another or exceeds carsInPlay. Hidden cars stay in
 * the scan, so they get another draw once the camera has passed their place. The lane and clipping
 * queries read the same list.
 */
#include "game/traffic/Vorn_TrafficPooling.h"

#include <algorithm>
#include <cmath>
#include <optional>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"
#include "engine/physics/BoxCollider.h"
#include "engine/platform/Report.h"
#include "engine/render/Camera.h"
#include "game/endless/GameplayController.h"
#include "game/traffic/Vorn_TrafficCar.h"
#include "game/traffic/internal/Vorn_BoundsExtension.h"

namespace {
constexpr const char* kReportSection = "traffic";
engine::SingletonSlot<Vorn_TrafficPooling> instance;
}  // namespace

// The scene is searched only while the slot is empty, so a call made before the pool's own Awake
// can still find it.
Vorn_TrafficPooling* Vorn_TrafficPooling::Instance() {
  if (!instance.Get())
    if (Vorn_TrafficPooling* found = engine::FindObjectOfType<Vorn_TrafficPooling>())
      instance.ClaimFirst(*found);
  return instance.Get();
}

void Vorn_TrafficPooling::Awake() {
  // Only the pool that holds the slot registers the section, and only once; reportRegistered also
  // tells OnDestroy whether the section is this pool's to remove.
  if (!instance.ClaimFirst(*this) || reportRegistered) return;
  reportRegistered = true;
  // The callback holds a Ref instead of this, so it can answer null once the pool is gone.
  engine::Ref<Vorn_TrafficPooling> self(this);
  engine::Report::AddSection(kReportSection, [self]() -> nlohmann::ordered_json {
    const Vorn_TrafficPooling* pool = self.Get();
    if (!pool) return nullptr;
    nlohmann::ordered_json out;
    int active = 0;
    std::optional<float> nearest, farthest;
    const engine::GameObject* camera = pool->reference.Get();
    for (const auto& ref : pool->_trafficCars) {
      const Vorn_TrafficCar* car = ref.Get();
      if (!car || !car->GetGameObject().ActiveInHierarchy()) continue;
      ++active;
      if (!camera) continue;
      const float offset = car->GetTransform().Position().z - camera->GetTransform().Position().z;
      // Offsets are compared by size but kept with their sign: with cars at -10 and 40, nearest is
      // -10 (behind the camera) and farthest is 40. Both stay null without a camera or an active
      // car.
      if (!nearest || std::abs(offset) < std::abs(*nearest)) nearest = offset;
      if (!farthest || std::abs(offset) > std::abs(*farthest)) farthest = offset;
    }
    out["carsCreated"] = pool->_trafficCars.size();
    out["carsActive"] = active;
    out["nearestCarOffsetZ"] = nearest ? nlohmann::ordered_json(*nearest) : nullptr;
    out["farthestCarOffsetZ"] = farthest ? nlohmann::ordered_json(*farthest) : nullptr;
    // Capped at the number of cars created, since the default limit of 1 << 30 would tell the
    // reader nothing.
    out["carsInPlay"] = std::min(pool->carsInPlay, static_cast<int>(pool->_trafficCars.size()));
    out["speedScale"] = pool->speedScale;
    return out;
  });
}

void Vorn_TrafficPooling::OnDestroy() {
  if (reportRegistered) engine::Report::RemoveSection(kReportSection);
  reportRegistered = false;
}

void Vorn_TrafficPooling::Start() {
  StartRoutine(SpawnAfterDelay());
}

engine::Routine Vorn_TrafficPooling::SpawnAfterDelay() {
  // The camera is looked up only here. If there is no main camera at this moment, reference keeps
  // its earlier value, and while that is empty AnimateTraffic moves nothing.
  if (engine::Camera* camera = engine::Camera::Main()) reference = &camera->GetGameObject();
  co_await engine::WaitSeconds{trafficSpawnDelay};
  CreateTraffic();
}

void Vorn_TrafficPooling::CreateTraffic() {
  for (const TrafficCars& record : trafficCars) {
    if (!record.trafficCar) {
      engine::Debug::LogWarning("Vorn_TrafficPooling: a traffic record has no car template");
      continue;
    }
    for (int i = 0; i < record.frequence; ++i) {
      engine::GameObject& copy = engine::Instantiate(*record.trafficCar);
      _trafficCars.emplace_back(copy.GetComponent<Vorn_TrafficCar>());
      copy.SetActive(false);
    }
  }
}

void Vorn_TrafficPooling::Update() {
  AnimateTraffic();
}

void Vorn_TrafficPooling::AnimateTraffic() {
  const engine::GameObject* camera = reference.Get();
  // After the end the traffic stands where it is around the stopped camera; a recycled car
  // would pop up in front of the end screen.
  if (!camera || GameplayController::RunIsOver()) return;
  for (const auto& ref : _trafficCars) {
    Vorn_TrafficCar* car = ref.Get();
    if (!car || car->destroyed) continue;
    // Read every pass: a re-alignment in this scan must not shift the camera's z.
    const float cz = camera->GetTransform().Position().z;
    const float z = car->GetTransform().Position().z;
    // With the camera at z 1000 a car is left alone from 985 to 1525, both included; at 984 or
    // 1526 it is re-aligned. New places lie 150 to 499 ahead, inside that window, so a placed car
    // is not moved again at once.
    if (cz > z + kBehindLimit || cz < z - kAheadLimit) ReAlignTraffic(*car);
  }
}

void Vorn_TrafficPooling::ReAlignTraffic(Vorn_TrafficCar& car) {
  engine::GameObject& object = car.GetGameObject();
  // Shown before the checks below because CarsOnRoad counts active cars, this one included. With
  // carsInPlay at 10 and ten others on the road the count is 11, so this car is hidden again.
  if (!object.ActiveSelf()) object.SetActive(true);
  car.currentLine = engine::Random::Range(0, LaneCount());
  engine::Transform& transform = car.GetTransform();
  const float cz = reference ? reference->GetTransform().Position().z : 0.0f;
  const float z = cz + static_cast<float>(engine::Random::Range(kPlacementMin, kPlacementEnd));
  transform.SetPositionAndRotation(engine::Vec3(LaneX(car.currentLine), transform.Position().y, z),
                                   engine::Identity());
  car.OnReAligned();
  // Has to follow the placement above: the clipping test reads the trigger's position and world
  // box, which must be those of the new place.
  if (const engine::BoxCollider* trigger = car.triggerCollider.Get();
      trigger && CheckIfClipping(*trigger))
    object.SetActive(false);
  else if (CarsOnRoad() > carsInPlay)
    object.SetActive(false);
}

int Vorn_TrafficPooling::CarsOnRoad() const {
  int shown = 0;
  for (const auto& ref : _trafficCars)
    if (const Vorn_TrafficCar* car = ref.Get();
        car && !car->destroyed && car->GetGameObject().ActiveInHierarchy())
      ++shown;
  return shown;
}

bool Vorn_TrafficPooling::CheckIfClipping(const engine::BoxCollider& trafficCarBound) const {
  const engine::GameObject& boundObject = trafficCarBound.GetGameObject();
  const engine::Vec3 t = boundObject.GetTransform().Position();
  const engine::Bounds bounds = trafficCarBound.WorldBounds();
  for (const auto& ref : _trafficCars) {
    const Vorn_TrafficCar* car = ref.Get();
    if (!car) continue;
    const engine::GameObject& other = car->GetGameObject();
    // Skips the car that owns the tested trigger; its own box would otherwise count as a hit.
    if (boundObject.GetTransform().IsChildOf(other.GetTransform())) continue;
    if (!other.ActiveInHierarchy()) continue;
    const engine::BoxCollider* otherTrigger = car->triggerCollider.Get();
    if (!otherTrigger) continue;
    if (Vorn_BoundsExtension::ContainBounds(t, bounds, otherTrigger->WorldBounds())) return true;
  }
  return false;
}

std::vector<Vorn_TrafficCar*> Vorn_TrafficPooling::GetCarsOnLane(int laneIndex) const {
  std::vector<Vorn_TrafficCar*> out;
  for (const auto& ref : _trafficCars)
    if (Vorn_TrafficCar* car = ref.Get(); car && car->currentLine == laneIndex) out.push_back(car);
  return out;
}

bool Vorn_TrafficPooling::CheckAdjacentLanes(const Vorn_TrafficCar& car) const {
  const int lane = car.currentLine;
  const float z = car.GetTransform().Position().z;
  for (const auto& ref : _trafficCars) {
    const Vorn_TrafficCar* other = ref.Get();
    if (!other) continue;
    const int otherLane = other->currentLine;
    bool adjacent;
    if (lane == 0)
      adjacent = otherLane == 1;
    else if (lane == 4)
      adjacent = otherLane == 3;
    else
      adjacent = otherLane == lane + 1 || otherLane == lane - 1;
    // The distance counts in both directions and must be below the limit, so a car exactly 100
    // units away does not match. The car itself never matches, as its own lane is not adjacent to
    // itself.
    if (adjacent && std::abs(other->GetTransform().Position().z - z) < kAdjacencyDistance)
      return true;
  }
  return false;
}

float Vorn_TrafficPooling::LaneX(int laneIndex) const {
  // An index out of range and a marker that is gone both give 0, which a caller cannot tell from a
  // lane lying at x 0.
  if (laneIndex < 0 || laneIndex >= LaneCount()) return 0;
  const engine::GameObject* marker = lines[laneIndex].Get();
  return marker ? marker->GetTransform().Position().x : 0.0f;
}
