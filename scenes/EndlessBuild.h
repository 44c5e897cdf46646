#pragma once
// Pieces of the "Endless" scene builder. Each builds its objects in the scene being built.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "scenes/CarCatalogue.h"
#include "scenes/EndlessSettings.h"

class EnvironmentRegenerator;
class GameplayController;

namespace scenes::endless {

// Layer of the traffic cars' bodies (the autopilot looks for it).
inline constexpr int kTrafficLayer = 8;

// The heads-up display, the pause, end and loading screens and the on-screen LEFT and RIGHT
// buttons; stores the UI references in the run controller and wires its buttons.
void BuildHud(GameplayController& run);

// The car templates, one per catalogue entry, indexed like the catalogue.
std::vector<engine::PrefabRef> PlayerCarTemplates(const std::vector<CarEntry>& cars,
                                                  const EndlessSettings& settings);
// The time gate spanning the road.
engine::PrefabRef CheckpointTemplate(const EndlessSettings& settings);

// The ring of road patches with scenery, end triggers and fog changers; the returned
// regenerator lists the patches.
EnvironmentRegenerator& BuildRoad(const EndlessSettings& settings);
// Coins in lines and arcs, bolts and magnets inside every patch.
void AddPickups(EnvironmentRegenerator& road, const EndlessSettings& settings);
// The traffic pool with its car models.
void BuildTraffic(const EndlessSettings& settings,
                  const std::vector<engine::Ref<engine::GameObject>>& lanes);
// Main camera with the chase behaviour and shaker, and the lights.
void BuildCameraAndLights(const EndlessSettings& settings);

// A box mesh object with a plain colour, as a child of parent.
engine::GameObject& ShadedBox(const char* name, engine::GameObject& parent,
                              const engine::Vec3& position, const engine::Vec3& size,
                              const engine::Color& color);

}  // namespace scenes::endless
