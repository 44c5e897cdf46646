#include "game/endless/PlayerFollowCamera.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Time.h"
#include "engine/physics/BoxCollider.h"
#include "game/endless/GameplayController.h"

using packages::shake::ShakeParameters;
using packages::shake::ShakeType;

ShakeParameters PlayerFollowCamera::HitShake() {
  return {ShakeType::OneShot,      1.0f, 50, 0.1f, 0.1f, engine::Vec3(1, 1, 1),
          engine::Vec3(10, 10, 10)};
}

ShakeParameters PlayerFollowCamera::BoosterShake() {
  return {ShakeType::Sustained,       0.1f, 20, 0.1f, 0.1f, engine::Vec3(1, 1, 1),
          engine::Vec3(0.3f, 0.3f, 0)};
}

void PlayerFollowCamera::Awake() {
  defaultPosX = GetTransform().Position().x;
  _camera = GetComponent<engine::Camera>();
  _shaker = GetComponent<packages::shake::CameraShaker>();
}

void PlayerFollowCamera::Start() {
  target = engine::GameObject::FindWithTag("Player");
}

void PlayerFollowCamera::LateUpdate() {
  engine::GameObject* car = target.Get();
  if (!car) {
    target = engine::GameObject::FindWithTag("Player");
    return;
  }
  const engine::Vec3 p = car->GetTransform().Position();
  GetTransform().SetPositionAndRotation(engine::Vec3(defaultPosX, p.y + height, p.z - distance),
                                        engine::Euler(yawAngle, 0, 0));
  GameplayController* run = GameplayController::Instance();
  currentFov = run && run->IsBoosterActive() ? maxFov : minFov;
  if (engine::Camera* camera = _camera.Get())
    camera->FieldOfView(
        engine::Lerp(camera->FieldOfView(), currentFov, engine::Time::DeltaTime() * 0.5f));
  if (const float sideways = SidewaysToKeepInFrame(*car); sideways != 0)
    GetTransform().Position(GetTransform().Position() + engine::Vec3(sideways, 0, 0));
}

float PlayerFollowCamera::SidewaysToKeepInFrame(const engine::GameObject& car) const {
  const engine::Camera* camera = _camera.Get();
  const auto* box = car.GetComponent<engine::BoxCollider>();
  if (!camera || !box) return 0;
  // The camera only tilts about x here, so a point's sideways place in the picture is its view
  // x over its view depth, and moving the camera by d moves the point's view x by -d.
  const engine::Mat4 view = camera->ViewMatrix();
  const float halfWidth = std::tan(glm::radians(camera->FieldOfView()) * 0.5f) * camera->Aspect();
  const engine::Bounds b = box->WorldBounds();
  float left = 0, right = 0;
  for (int corner = 0; corner < 8; ++corner) {
    const engine::Vec3 c =
        b.center +
        b.extents * engine::Vec3(corner & 1 ? 1 : -1, corner & 2 ? 1 : -1, corner & 4 ? 1 : -1);
    const engine::Vec4 v = view * engine::Vec4(c, 1);
    if (v.z <= camera->NearClipPlane()) continue;
    const float limit = frameShare * halfWidth * v.z;
    right = std::max(right, v.x - limit);
    left = std::min(left, v.x + limit);
  }
  return right + left;
}

packages::shake::CameraShakeInstance* PlayerFollowCamera::RunningShake() const {
  const packages::shake::CameraShaker* shaker = _shaker.Get();
  if (!shaker || !_shakerInstance) return nullptr;
  for (const auto& shake : shaker->Shakes())
    if (shake.get() == _shakerInstance) return _shakerInstance;
  return nullptr;
}

void PlayerFollowCamera::ShakeOneTime() {
  packages::shake::CameraShaker* shaker = _shaker.Get();
  if (!shaker) return;
  // Hit shakes that have played out are let go (the shaker reuses them), so hits do not pile
  // up silent shakes; nothing restarts them.
  for (const auto& shake : shaker->Shakes())
    if (shake->IsStopped() && shake->Parameters().type == packages::shake::ShakeType::OneShot)
      shake->Stop(0, true);
  _shakerInstance = shaker->StartShake(HitShake());
  _shakerInstance->Start(0);
}

void PlayerFollowCamera::StartCameraShakeSustained() {
  if (shakeInProcess) return;
  packages::shake::CameraShaker* shaker = _shaker.Get();
  if (!shaker) return;
  // Booster shakes that have faded out are let go as well, so a run's boosters do not pile up
  // silent shakes (each new one a new instance).
  for (const auto& shake : shaker->Shakes())
    if (shake->IsStopped() && shake->Parameters().type == packages::shake::ShakeType::Sustained)
      shake->Stop(0, true);
  _shakerInstance = shaker->StartShake(BoosterShake());
  _shakerInstance->Start(0.5f);
  shakeInProcess = true;
}

void PlayerFollowCamera::StopCameraShake() {
  if (!_shakerInstance) return;
  shakeInProcess = false;
  if (packages::shake::CameraShakeInstance* shake = RunningShake()) shake->Stop(0.5f, false);
}
