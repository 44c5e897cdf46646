#pragma once
// Makes a lamp's flare follow its light: colour, and brightness as intensity / 15, every frame.
#include "engine/core/Behaviour.h"
#include "engine/render/LensFlare.h"
#include "engine/render/Light.h"

class Vorn_LensFlare : public engine::Behaviour {
 public:
  // The first light among the parents, and the flare on this object; taken when it wakes.
  engine::Ref<engine::Light> parentLight;
  engine::Ref<engine::LensFlare> flare;

  void Awake() override;
  void Update() override;
};
