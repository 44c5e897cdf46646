/*
 * Plans over short time steps which lane to drive in, and presses the lane controls to get there.
 * Update releases the last press, waits out the cooldown and any unfinished lane change, then asks
 * ChooseLane for a target. ChooseLane looks at the road, PredictRoom turns the cars seen into a
 * mask of free lanes per step, and PlanSurvival fills a table from those masks. SafeSteps and
 * Worth then compare the current lane with its neighbours. The stages hand results on through
 * members, so their order must stay.
 */
#include "game/endless/Autopilot.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/input/Input.h"
#include "game/endless/GameplayController.h"
#include "game/endless/InputManager.h"
#include "game/endless/LaneManager.h"

namespace {
bool enabled = false;
constexpr int kMaxLanes = AutopilotView::kMaxLanes;
// The car this close to its lane's centre has finished its lane change.
constexpr float kSettled = 0.6f;
}  // namespace

void Autopilot::Enabled(bool on) {
  enabled = on;
}

bool Autopilot::Enabled() {
  return enabled;
}

void AutopilotDriver::PredictRoom() {
  // The upper limit keeps index steps inside freeAt and survival. With the defaults, 3 s in steps
  // of 0.05 s gives 60 steps, and a lane change of 0.4 s takes 8.
  steps = std::clamp(static_cast<int>(std::lround(horizon / planStep)), 1, kMaxSteps - 1);
  changeSteps = std::clamp(static_cast<int>(std::lround(laneChangeTime / planStep)), 1, steps);
  const AutopilotCar* cars = view.Cars();
  for (int k = 0; k <= steps; ++k) {
    const float t = static_cast<float>(k) * planStep;
    unsigned blocked = 0;
    for (int c = 0; c < view.CarCount(); ++c) {
      // Every car keeps its speed: what a player reads from the moving picture.
      const float rear = cars[c].rear - cars[c].closing * t;
      const float front = cars[c].front - cars[c].closing * t;
      // By default a car takes room while its span overlaps -3.6 to 3.6 m around the player. One
      // whose rear is 20 m ahead, closing at 10 m/s, starts to block after 1.64 s, so from step
      // 33.
      if (rear < halfLength + safetyMargin && front > -halfLength - safetyMargin)
        blocked |= cars[c].lanes;
    }
    freeAt[static_cast<std::size_t>(k)] = ~blocked;
  }
}

bool AutopilotDriver::Free(int lane, int step) const {
  // The shift binds before the &, so this tests the lane's bit. Steps past the horizon reuse the
  // last mask.
  return freeAt[static_cast<std::size_t>(std::min(step, steps))] >> lane & 1u;
}

int AutopilotDriver::SafeSteps(int from, int to, int step) const {
  // Reads the row for step + 1, so step must be below steps and the later rows must already be
  // filled.
  if (to == from) return Free(from, step + 1) ? 1 + survival[step + 1][from] : 0;
  // Changing lanes takes the room of both lanes until the car is over.
  const int over = std::min(changeSteps, steps - step);
  // Stops at the first step where either lane is taken: blocked at step 3 of the change, it
  // survives 2.
  for (int j = 1; j <= over; ++j)
    if (!Free(from, step + j) || !Free(to, step + j)) return j - 1;
  return over + survival[step + over][to];
}

// Fills the table backwards from the horizon, because each row builds on later ones. A lane that
// stays free scores steps - k, so 60 at step 0 with the defaults.
void AutopilotDriver::PlanSurvival(int laneCount) {
  for (int lane = 0; lane < laneCount; ++lane) survival[steps][lane] = 0;
  for (int k = steps - 1; k >= 0; --k)
    for (int lane = 0; lane < laneCount; ++lane) {
      int best = SafeSteps(lane, lane, k);
      if (lane > 0) best = std::max(best, SafeSteps(lane, lane - 1, k));
      if (lane + 1 < laneCount) best = std::max(best, SafeSteps(lane, lane + 1, k));
      survival[k][lane] = best;
    }
}

float AutopilotDriver::Worth(int lane, bool moving) const {
  const AutopilotLane& seen = view.Lane(lane);
  // Seconds until the gap is used up: 40 m closing at 20 m/s gives 2. The floor of 1 m/s avoids a
  // division by zero behind a car of equal speed.
  const float clearance = seen.gap >= view.viewDistance
                              ? horizon
                              : std::min(horizon, seen.gap / std::max(seen.closing, 1.0f));
  float worth = clearance - (moving ? laneCost : 0.0f);
  if (clearance < pickupSafety) return worth;
  // A pickup counts when the car is in its lane before it and it lies before the traffic.
  const float arrival = moving ? speed * laneChangeTime : 0.0f;
  // At 30 m/s a lane change covers 12 m, so a bolt 10 m ahead in the next lane earns nothing.
  if (seen.boltAt > arrival && seen.boltAt < seen.gap) worth += boltWorth;
  if (seen.magnetAt > arrival && seen.magnetAt < seen.gap) worth += magnetWorth;
  worth += std::min(coinsWorthAtMost, coinWorth * static_cast<float>(seen.coins));
  return worth;
}

int AutopilotDriver::ChooseLane() {
  const GameplayController* run = GameplayController::Instance();
  const LaneManager* lanes = LaneManager::Instance();
  // Answering the current lane makes Update see no change and press nothing.
  if (!run || !lanes || !run->player || lanes->LaneCount() == 0)
    return lanes ? lanes->CurrentLaneIndex() : 0;
  const int count = std::min(lanes->LaneCount(), kMaxLanes);
  float laneX[kMaxLanes];
  for (int i = 0; i < count; ++i) {
    const engine::GameObject* marker = lanes->totalLanes[static_cast<std::size_t>(i)].Get();
    laneX[i] = marker ? marker->GetTransform().Position().x : 0.0f;
  }
  AutopilotView::Car car;
  car.position = run->player->GetTransform().Position();
  // The floor of 10 m/s lets a slow or standing car plan as if it were rolling.
  speed = std::max(engine::MpsFromKmh(run->PlayerSpeedKmh()), 10.0f);
  car.speed = speed;
  car.halfLength = halfLength;
  view.viewDistance = viewDistance;
  view.trafficLayerMask = trafficLayerMask;
  view.Look(car, laneX, count);
  PredictRoom();
  PlanSurvival(count);

  // The lane that lasts longest; among equals the one with the most room and pickups, staying
  // unless another is clearly better.
  const int lane = std::clamp(lanes->CurrentLaneIndex(), 0, count - 1);
  int best = lane;
  int bestSteps = SafeSteps(lane, lane, 0);
  // Only staying gets the bonus: at a worth of 2.0, a neighbour that lasts equally long must
  // exceed 2.25. A lane that lasts longer wins whatever its worth.
  float bestWorth = Worth(lane, false) + hysteresis;
  for (const int target : {lane - 1, lane + 1}) {
    if (target < 0 || target >= count) continue;
    const int safe = SafeSteps(lane, target, 0);
    const float worth = Worth(target, true);
    if (safe > bestSteps || (safe == bestSteps && worth > bestWorth)) {
      best = target;
      bestSteps = safe;
      bestWorth = worth;
    }
  }
  return best;
}

void AutopilotDriver::Update() {
  // Runs before the early returns, so a press lasts until the next Update even if the run has left
  // PLAYING by then.
  ReleaseControls();
  const GameplayController* run = GameplayController::Instance();
  const LaneManager* lanes = LaneManager::Instance();
  if (!run || !lanes || run->currentGameState != GameState::PLAYING) return;
  cooldown -= engine::Time::DeltaTime();
  if (cooldown > 0) return;
  cooldown = decisionInterval;
  const int lane = lanes->CurrentLaneIndex();
  // One lane at a time: the next change is chosen once the car is over.
  if (const engine::GameObject* marker = lanes->CurrentLane(); marker && run->player) {
    const float off =
        marker->GetTransform().Position().x - run->player->GetTransform().Position().x;
    // The cooldown is already reset here, so a car still moving over is checked again only after
    // decisionInterval.
    if (std::abs(off) > kSettled) return;
  }
  const int target = ChooseLane();
  if (target == lane) return;
  Press(target < lane);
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
  // The flags remember what this driver pressed, so a control it did not press is left alone.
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

// A disabled driver gets no further Update, so a control still held would stay down.
void AutopilotDriver::OnDisable() {
  ReleaseControls();
}
