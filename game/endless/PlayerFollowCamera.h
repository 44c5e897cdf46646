#pragma once
// The endless run's chase camera: behind and above the player car at the sideways position it
// woke at (lane changes do not move it), tilted down by a fixed angle, with a wider field of
// view while the booster runs. It drives the camera shake: a short hard shake per traffic hit
// and a light sustained shake while boosting. It runs after every per-frame update so it sees
// the car's final position of the frame.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/render/Camera.h"

// What the chase camera hands the shake facility.
struct CameraShakeParameters {
  bool sustained = false;
  float strength = 1;
  float roughness = 1;
  float fadeIn = 0;
  float fadeOut = 0;
  engine::Vec3 positionInfluence{1};
  engine::Vec3 rotationInfluence{1};
};

// One shake started by the camera. Stopped shakes stay registered until the scene is left.
struct CameraShakeInstance {
  CameraShakeParameters parameters;
  float fadeIn = 0;
  bool stopped = false;
  float fadeOut = 0;
  bool removeWhenStopped = false;
};

class PlayerFollowCamera : public engine::Behaviour {
 public:
  static CameraShakeParameters HitShake();
  static CameraShakeParameters BoosterShake();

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
  engine::Ref<engine::Camera> _camera;
  // Every shake started, in order; the last one is the running shake.
  std::vector<std::shared_ptr<CameraShakeInstance>> _shaker;
  // The shake last started; stays registered after it is stopped.
  std::shared_ptr<CameraShakeInstance> _shakerInstance;
  bool shakeInProcess = false;

  // A hard one-shot shake at full strength at once (a traffic hit without booster).
  void ShakeOneTime();
  // A light sustained shake fading in over 0.5 s; does nothing while one is running.
  void StartCameraShakeSustained();
  // Fades the last started shake out over 0.5 s; nothing when none was started.
  void StopCameraShake();

  void Awake() override;
  void Start() override;
  void LateUpdate() override;
};
