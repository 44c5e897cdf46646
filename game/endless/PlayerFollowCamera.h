#pragma once
// The endless run's chase camera: behind and above the player car at the sideways position it
// woke at (lane changes do not move it), unless the car's box would reach past the middle
// frameShare of the picture's width (an outer lane on a narrow screen, a car knocked past its
// lane): then it moves sideways just enough to keep it there. Tilted down by a fixed angle, with
// a wider field of
// view while the booster runs. It drives the camera shake on the same object: a short hard
// shake per traffic hit and a light sustained shake while boosting. It runs after every
// per-frame update so it sees the car's final position of the frame.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"
#include "packages/shake/CameraShaker.h"

class PlayerFollowCamera : public engine::Behaviour {
 public:
  static packages::shake::ShakeParameters HitShake();
  static packages::shake::ShakeParameters BoosterShake();

  // The followed car, looked up by the tag "Player".
  engine::Ref<engine::GameObject> target;
  float height = 0;
  float distance = 0;
  // Tilt about the x axis in degrees (positive looks down).
  float yawAngle = 0;
  float minFov = 60;
  float maxFov = 60;
  float currentFov = 60;
  float defaultPosX = 0;
  float frameShare = 0.8f;
  engine::Ref<engine::Camera> _camera;
  engine::Ref<packages::shake::CameraShaker> _shaker;
  // The shake last started; it stays registered with the shaker after it is stopped.
  packages::shake::CameraShakeInstance* _shakerInstance = nullptr;
  bool shakeInProcess = false;

  // A hard one-shot shake at full strength at once (a traffic hit without booster).
  void ShakeOneTime();
  // A light sustained shake fading in over 0.5 s; does nothing while one is running.
  void StartCameraShakeSustained();
  // Fades the last started shake out over 0.5 s; nothing when none was started.
  void StopCameraShake();
  // The last started shake, while the shaker still holds it.
  packages::shake::CameraShakeInstance* RunningShake() const;

  void Awake() override;
  void Start() override;
  void LateUpdate() override;

 private:
  // How far to move sideways to bring the car's box inside the middle frameShare.
  float SidewaysToKeepInFrame(const engine::GameObject& car) const;
};
