#pragma once
// Pieces of the "Endless" scene builder. Each builds its objects in the scene being built.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/core/CarCatalogue.h"
#include "scenes/EndlessSettings.h"

class GameplayController;

namespace scenes::endless {

// The heads-up display, the pause, end and loading screens and the on-screen LEFT and RIGHT
// buttons; stores the UI references in the run controller and wires its buttons.
void BuildHud(GameplayController& run);
// The one-thumb controls the player chose (EndlessTouch), as the HUD's first children: the
// window's halves as LEFT and RIGHT, or an area that turns swipes into them; nothing for the
// pads alone.
void BuildTouchControls(engine::GameObject& hud);

// The car templates, one per catalogue entry, indexed like the catalogue.
std::vector<engine::PrefabRef> PlayerCarTemplates(const std::vector<catalogue::CarEntry>& cars,
                                                  const EndlessSettings& settings);
// The time gate spanning the road.
engine::PrefabRef CheckpointTemplate(const EndlessSettings& settings);

// Coins in lines and arcs, bolts and magnets inside one road patch (local z from 0 to the
// patch length, world x), from a seed so every patch gets its own layout.
void AddPickups(engine::GameObject& patch, int patchIndex, float patchLength,
                const EndlessSettings& settings);
// Main camera with the chase behaviour and shaker, and the sun.
void BuildCameraAndLights(const EndlessSettings& settings);

// A box mesh object with a plain colour, as a child of parent.
engine::GameObject& ShadedBox(const char* name, engine::GameObject& parent,
                              const engine::Vec3& position, const engine::Vec3& size,
                              const engine::Color& color);

}  // namespace scenes::endless
