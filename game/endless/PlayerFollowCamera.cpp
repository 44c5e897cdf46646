#include "game/endless/PlayerFollowCamera.h"

#include "engine/core/Time.h"
#include "game/endless/GameplayController.h"

CameraShakeParameters PlayerFollowCamera::HitShake() {
  return {false, 1.0f, 50, 0.1f, 0.1f, engine::Vec3(1, 1, 1), engine::Vec3(10, 10, 10)};
}

CameraShakeParameters PlayerFollowCamera::BoosterShake() {
  return {true, 0.1f, 20, 0.1f, 0.1f, engine::Vec3(1, 1, 1), engine::Vec3(0.3f, 0.3f, 0)};
}

void PlayerFollowCamera::Awake() {
  defaultPosX = GetTransform().Position().x;
  _camera = GetComponent<engine::Camera>();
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

namespace {
std::shared_ptr<CameraShakeInstance> StartShake(
    std::vector<std::shared_ptr<CameraShakeInstance>>& shaker, const CameraShakeParameters& p,
    float fadeIn) {
  auto shake = std::make_shared<CameraShakeInstance>();
  shake->parameters = p;
  shake->fadeIn = fadeIn;
  shaker.push_back(shake);
  return shake;
}
}  // namespace

void PlayerFollowCamera::ShakeOneTime() {
  _shakerInstance = StartShake(_shaker, HitShake(), 0);
}

void PlayerFollowCamera::StartCameraShakeSustained() {
  if (shakeInProcess) return;
  _shakerInstance = StartShake(_shaker, BoosterShake(), 0.5f);
  shakeInProcess = true;
}

void PlayerFollowCamera::StopCameraShake() {
  if (!_shakerInstance) return;
  shakeInProcess = false;
  _shakerInstance->stopped = true;
  _shakerInstance->fadeOut = 0.5f;
  _shakerInstance->removeWhenStopped = false;
}
