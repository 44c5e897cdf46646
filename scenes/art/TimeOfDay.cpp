/*
 * Keeps one darkness value that other code reaches through a singleton slot, claimed in Awake and
 * released in OnDestroy.
 */
#include "scenes/art/TimeOfDay.h"

#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Singleton.h"

namespace scenes::art {
namespace {
engine::SingletonSlot<TimeOfDay> instance;
}

TimeOfDay* TimeOfDay::Instance() {
  return instance.Get();
}

bool TimeOfDay::LampsLit() {
  const TimeOfDay* time = Instance();
  return time && time->darkness >= kLampsLitFrom;
}

void TimeOfDay::Darkness(float value) {
  // Clamped here, so readers can count on 0 to 1: a value of 1.4 is stored as 1.
  darkness = engine::Clamp01(value);
}

void TimeOfDay::Awake() {
  instance.ClaimFirst(*this);
}

void TimeOfDay::OnDestroy() {
  instance.Release(*this);
}

TimeOfDay& BuildTimeOfDay(float darkness) {
  auto& time = engine::GameObject::Create("TimeOfDay").AddComponent<TimeOfDay>();
  time.Darkness(darkness);
  return time;
}

}  // namespace scenes::art
