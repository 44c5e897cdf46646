#include "game/endless/Autopilot.h"

#include <algorithm>
#include <cstdlib>

#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "game/endless/GameplayController.h"
#include "game/endless/InputManager.h"
#include "game/endless/LaneManager.h"

namespace {
bool enabled = false;
// Rays start this far behind the car, so a car alongside blocks a lane change.
constexpr float kBehind = 6;
// Room a lane needs ahead of the car to be driven through during a lane change.
constexpr float kPassRoom = 14;
constexpr int kMaxLanes = 16;
}  // namespace

void Autopilot::Enabled(bool on) {
  enabled = on;
}

bool Autopilot::Enabled() {
  return enabled;
}

float AutopilotDriver::FreeDistance(int lane) const {
  const LaneManager* lanes = LaneManager::Instance();
  const GameplayController* run = GameplayController::Instance();
  if (!lanes || !run || !run->player || lane < 0 || lane >= lanes->LaneCount()) return 0;
  const engine::GameObject* marker = lanes->totalLanes[static_cast<std::size_t>(lane)].Get();
  if (!marker) return 0;
  const engine::Vec3 car = run->player->GetTransform().Position();
  const engine::Vec3 origin(marker->GetTransform().Position().x, car.y + 0.3f, car.z - kBehind);
  engine::RaycastHit hit;
  if (engine::Physics::Raycast(origin, engine::Vec3(0, 0, 1), lookAhead + kBehind, &hit,
                               trafficLayerMask))
    return hit.distance - kBehind;
  return lookAhead;
}

void AutopilotDriver::Update() {
  ReleaseControls();
  const GameplayController* run = GameplayController::Instance();
  const LaneManager* lanes = LaneManager::Instance();
  if (!run || !lanes || run->currentGameState != GameState::PLAYING) return;
  cooldown -= engine::Time::DeltaTime();
  if (cooldown > 0) return;

  const int lane = lanes->CurrentLaneIndex();
  const int count = std::min(lanes->LaneCount(), kMaxLanes);
  const float speed = std::max(engine::MpsFromKmh(run->PlayerSpeedKmh()), 10.0f);
  const float wanted = speed * reactionTime + 10;
  float free[kMaxLanes];
  free[lane] = FreeDistance(lane);
  if (free[lane] >= wanted) return;
  for (int i = 0; i < count; ++i)
    if (i != lane) free[i] = FreeDistance(i);

  // The lane with the most room, reachable through lanes with room to pass; nearer lanes win
  // close calls.
  int best = lane;
  float bestScore = free[lane];
  for (int target = 0; target < count; ++target) {
    if (target == lane) continue;
    const int step = target < lane ? -1 : 1;
    bool passable = true;
    for (int i = lane + step; i != target + step; i += step)
      passable = passable && free[i] > kPassRoom;
    const float score = free[target] - 4.0f * std::abs(target - lane);
    if (passable && score > bestScore + 2) {
      best = target;
      bestScore = score;
    }
  }
  if (best == lane) return;
  Press(best < lane);
  cooldown = decisionInterval;
}

void AutopilotDriver::Press(bool left) {
  const InputManager* input = InputManager::Instance();
  const bool keys = input && input->keyboardControls;
  if (keys)
    engine::Input::SetKeyHeld(left ? engine::Key::LeftArrow : engine::Key::RightArrow, true);
  else
    engine::Input::SetButtonHeld(left ? "LEFT" : "RIGHT", true);
  (left ? pressedLeft : pressedRight) = true;
}

void AutopilotDriver::ReleaseControls() {
  const InputManager* input = InputManager::Instance();
  const bool keys = input && input->keyboardControls;
  if (pressedLeft) {
    if (keys)
      engine::Input::SetKeyHeld(engine::Key::LeftArrow, false);
    else
      engine::Input::SetButtonHeld("LEFT", false);
  }
  if (pressedRight) {
    if (keys)
      engine::Input::SetKeyHeld(engine::Key::RightArrow, false);
    else
      engine::Input::SetButtonHeld("RIGHT", false);
  }
  pressedLeft = pressedRight = false;
}

void AutopilotDriver::OnDisable() {
  ReleaseControls();
}
