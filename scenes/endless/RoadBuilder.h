#pragma once
// The endless road of the scene "Endless": a ring of equally long patches covering the five
// themes in order (city, autumn, desert, snow, bridge, then city again), each with its roadside
// scenery and an end trigger, and a fog changer where each theme begins. The first patch lies
// one patch behind z = 0, so the car starting at z = 0 never sees a patch move behind it, and
// the frontmost patch is always far beyond the fog.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/endless/EnvPatchType.h"
#include "game/endless/FogChanger.h"

class EnvironmentRegenerator;

namespace scenes::endless {

struct RoadLayout {
  // Lane centres from the leftmost lane; equally spaced and centred on x = 0.
  std::vector<float> laneX{-7.0f, -3.5f, 0.0f, 3.5f, 7.0f};
  float patchLength = 100;
  int patchesPerTheme = 2;
  float fogStart = 80;
  float fogEnd = 450;
};

// Called once per patch after its scenery is built, to add pickups as children of the patch:
// local z runs from 0 to the patch length, x is world x. Pickups move with their patch.
using PatchFiller =
    std::function<void(engine::GameObject& patch, int patchIndex, EnvPatchType theme)>;

struct Road {
  engine::GameObject* root = nullptr;
  EnvironmentRegenerator* regenerator = nullptr;
  std::vector<engine::GameObject*> patches;
  std::vector<FogChanger*> fogChangers;
};

// The fog colour of each theme, indexed by EnvPatchType.
std::vector<GameplayLight> ThemeFogColours();

// Builds the ring into the scene being built and sets the scene's fog to the city colour.
Road BuildRoad(const RoadLayout& layout = {}, const PatchFiller& fill = {});

}  // namespace scenes::endless
