#include "game/endless/PlayerFollowCamera.h"

#include "engine/core/Time.h"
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
  _shakerInstance = shaker->StartShake(BoosterShake());
  _shakerInstance->Start(0.5f);
  shakeInProcess = true;
}

void PlayerFollowCamera::StopCameraShake() {
  if (!_shakerInstance) return;
  shakeInProcess = false;
  if (packages::shake::CameraShakeInstance* shake = RunningShake()) shake->Stop(0.5f, false);
}
