#pragma once
// A trigger on the road that fades the scene fog, and the camera background with it, to the
// colour of the theme coming next. At start it fades to the city colour.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Math.h"
#include "engine/render/Camera.h"
#include "game/endless/EnvPatchType.h"

struct GameplayLight {
  engine::Color fogColor{0.5f, 0.5f, 0.5f, 1};
};

class FogChanger : public engine::Behaviour {
 public:
  // One fog colour per theme, indexed by the EnvPatchType value.
  std::vector<GameplayLight> Citylights = std::vector<GameplayLight>(kEnvPatchTypeCount);
  EnvPatchType NextPatch = EnvPatchType::City;
  // Follows the fog; the main camera when not set.
  engine::Ref<engine::Camera> _camera;

  // Starts a fade to Citylights[index]. Earlier fades keep running until they reach their own
  // colour. An index without a colour is logged and ignored.
  void SwitchLight(int index);
  // Raised as a fade starts, with the theme it fades to, for whatever follows the fog's change
  // at the same pace (a sky's colours): each frame it moves the fog five times the frame delta
  // of the way left to the theme's colour.
  static engine::Event<EnvPatchType>& OnFadeStarted();

  void Start() override;
  void OnTriggerEnter(engine::Collider& other) override;

 private:
  engine::Routine Fade(engine::Color target);
};
