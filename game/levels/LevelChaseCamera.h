#pragma once
// The level race's chase camera: sits behind and above the followed car along its heading,
// easing after it so bends swing the view smoothly, and looks a little ahead of the car. The
// crash shot moves the camera's pivot child, which this camera leaves alone.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class LevelChaseCamera : public engine::Behaviour {
 public:
  // Looked up by the tag "Player" while unset.
  engine::Ref<engine::GameObject> target;
  float distance = 9;
  float height = 4.2f;
  // Per-second easing rate of position and heading.
  float follow = 6;

  void LateUpdate() override;

 private:
  bool placed = false;
};
