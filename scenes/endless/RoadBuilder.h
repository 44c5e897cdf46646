#pragma once
// The endless road of the scene "Endless": a ring of equally long patches, each with its road,
// an end trigger, a fog changer at its start and its roadside, and the sky above it. The themes
// (city, autumn, desert, snow, bridge, then city again) follow each other along the road, each
// for `patchesPerTheme` patches, the first of them a transition (ThemeSchedule): a patch the
// ring moves on is dressed for its new place (PatchDressing). The first patch lies one patch
// behind z = 0, so the car starting at z = 0 never sees a patch move behind it, and the
// frontmost patch is always far beyond the fog.
#include <functional>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/endless/EnvPatchType.h"
#include "game/endless/FogChanger.h"

class EnvironmentRegenerator;

namespace scenes::endless {

class EndlessSky;

struct RoadLayout {
  // Lane centres from the leftmost lane; equally spaced and centred on x = 0.
  std::vector<float> laneX{-7.0f, -3.5f, 0.0f, 3.5f, 7.0f};
  float patchLength = 100;
  // The ring's size: how much road there is at once, and how often a patch comes round again
  // with its pickups.
  int patches = 10;
  // About 13 s of each theme at full speed: long enough to feel like a place.
  int patchesPerTheme = 10;
  float fogStart = 80;
  float fogEnd = 450;
};

// Called once per patch after its road is built, to add pickups as children of the patch:
// local z runs from 0 to the patch length, x is world x; the theme is the one it starts in.
// Pickups move with their patch.
using PatchFiller =
    std::function<void(engine::GameObject& patch, int patchIndex, EnvPatchType theme)>;

struct Road {
  engine::GameObject* root = nullptr;
  EnvironmentRegenerator* regenerator = nullptr;
  std::vector<engine::GameObject*> patches;
  std::vector<FogChanger*> fogChangers;
  EndlessSky* sky = nullptr;
};

// The fog colour of each theme, indexed by EnvPatchType.
std::vector<GameplayLight> ThemeFogColours();

// Builds the ring and the sky into the scene being built and sets the scene's fog to the city
// colour.
Road BuildRoad(const RoadLayout& layout = {}, const PatchFiller& fill = {});

}  // namespace scenes::endless
