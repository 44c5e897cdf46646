#pragma once
// The endless run's sky (scenes/art/Sky.h): it follows the main camera across the ground and
// fades from one theme's look to the next as the fog does, starting when a fog changer starts
// (FogChanger::OnFadeStarted) and at the same pace, its horizon always the fog's own colour.
// The far land of the theme being left sinks below the horizon while the next one rises.
#include <memory>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/render/Light.h"
#include "engine/render/Material.h"
#include "scenes/art/Sky.h"

namespace scenes::endless {

class EndlessSky : public engine::Behaviour {
 public:
  // One per theme, indexed by EnvPatchType, with a horizon object and material each.
  std::vector<art::SkyLook> looks;
  std::vector<engine::Ref<engine::GameObject>> horizons;
  std::vector<std::shared_ptr<engine::Material>> horizonMaterials;
  engine::Ref<engine::GameObject> dome, sun;
  engine::Ref<engine::Light> sunGlow;
  std::shared_ptr<engine::Material> domeMaterial, sunMaterial;

  // How much of each theme's look shows now (they add up to 1).
  const std::vector<float>& Weights() const { return weights; }

  void Awake() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void FadeTo(int theme);
  void ShowOnly(int theme);
  void Paint();

  std::vector<float> weights;
  int target = 0;
  engine::EventToken fadeToken = 0;
};

// Builds "Sky" and its pieces into the scene being built, showing the first theme.
EndlessSky& BuildEndlessSky();

}  // namespace scenes::endless
