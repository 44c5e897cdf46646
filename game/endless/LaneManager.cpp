/*
 * Keeps the index of the target lane and moves it one step at a time, handing back the marker
 * found there. Awake and Start both bring the index into range, and the random switch builds on
 * the left and right ones.
 */
#include "game/endless/LaneManager.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Random.h"
#include "engine/core/Singleton.h"

namespace {
engine::SingletonSlot<LaneManager> instance;
}

LaneManager* LaneManager::Instance() {
  return instance.Get();
}

void LaneManager::Awake() {
  instance.ClaimFirst(*this);
  ClampCurrentLane();
}

void LaneManager::ClampCurrentLane() {
  // Markers may still be on their way (a manager made in code gets them after it wakes).
  if (totalLanes.empty()) return;
  const int last = std::max(0, LaneCount() - 1);
  const int clamped = std::clamp(currentLane, 0, last);
  if (clamped != currentLane) {
    engine::Debug::LogWarning("LaneManager: starting lane " + std::to_string(currentLane) +
                              " is outside the " + std::to_string(LaneCount()) +
                              " lanes; using lane " + std::to_string(clamped));
    currentLane = clamped;
  }
}

engine::GameObject* LaneManager::CurrentLane() const {
  if (totalLanes.empty()) return nullptr;
  // The index is a public field that may change after start, so the look-up clamps a copy and
  // leaves the field alone.
  const int index = std::clamp(currentLane, 0, LaneCount() - 1);
  return totalLanes[static_cast<std::size_t>(index)].Get();
}

engine::GameObject* LaneManager::SwitchToLeftLane() {
  if (currentLane > 0) --currentLane;
  return CurrentLane();
}

engine::GameObject* LaneManager::SwitchToRightLane() {
  if (currentLane < LaneCount() - 1) ++currentLane;
  return CurrentLane();
}

engine::GameObject* LaneManager::AutoSwitchLaneRandomly() {
  // With a single lane this branch is taken and the right switch leaves the index at 0.
  if (currentLane <= 0) return SwitchToRightLane();
  if (currentLane >= LaneCount() - 1) return SwitchToLeftLane();
  // The draw is 0, 1 or 2, and only 1 goes left.
  return engine::Random::Range(0, 3) == 1 ? SwitchToLeftLane() : SwitchToRightLane();
}
