#include "game/levels/LevelChaseCamera.h"

#include <cmath>

#include "engine/core/Time.h"

void LevelChaseCamera::LateUpdate() {
  if (!target) target = engine::GameObject::FindWithTag("Player");
  engine::GameObject* car = target.Get();
  if (!car) return;
  engine::Vec3 heading = car->GetTransform().Forward();
  heading.y = 0;
  heading = glm::length(heading) > 1e-3f ? glm::normalize(heading) : engine::Vec3(0, 0, 1);
  const engine::Vec3 carPosition = car->GetTransform().Position();
  const engine::Vec3 wanted = carPosition - heading * distance + engine::Vec3(0, height, 0);
  engine::Transform& self = GetTransform();
  // Unscaled so the crash shot's slow motion does not leave the camera behind.
  const float t = placed ? 1 - std::exp(-follow * engine::Time::UnscaledDeltaTime()) : 1.0f;
  placed = true;
  const engine::Vec3 position = glm::mix(self.Position(), wanted, t);
  const engine::Vec3 look = carPosition + heading * 6.0f + engine::Vec3(0, 0.8f, 0) - position;
  self.SetPositionAndRotation(position, engine::LookRotation(look));
}
