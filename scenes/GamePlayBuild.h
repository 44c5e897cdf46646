#pragma once
// Pieces of the "GamePlay" scene builder: the level templates (each level's circuit from its
// catalogue entry, with its path, start grid, barriers, start gantry over the finish line,
// respawn checkpoints under arches, barrels, pickups and scenery), the race car templates, and
// the race screen. Each builds in the scene being built.
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/Prefab.h"
#include "game/core/CarCatalogue.h"
#include "game/core/LevelCatalogue.h"
#include "packages/racing/TrackSide.h"

class MVL_GamePlay;
class Counter;
class CarHealth;
class LevelRace;
class commonScript;

namespace scenes::gameplay {

inline constexpr const char* kFinishName = "FinishLine";
// Start grid slots "Grid0" (the player's, also the level's SpawnPoint), "Grid1", …
inline constexpr int kGridSlots = 8;

engine::PrefabRef LevelTemplate(const catalogue::LevelEntry& level, int index);
// The barriers beside the level's road, tagged "RoadSide".
packages::racing::TrackSideShape TrackSide(const catalogue::LevelEntry& level);
// The player's cars, indexed like the car catalogue, with the effects of fx/effects.json.
std::vector<engine::PrefabRef> PlayerCarTemplates(const std::vector<catalogue::CarEntry>& cars);
// The computer-driven opponents of the grid's other count slots: opponent i is entry i of the
// opponents in cars.json, round again when there are fewer, in its catalogue body and in the
// first paint of its own and the others' that stands apart from the player car's.
std::vector<engine::PrefabRef> OpponentTemplates(int count);

struct RaceScreen {
  Counter* counter = nullptr;
  engine::GameObject* controls = nullptr;
};
// The heads-up display, driving controls, countdown and the pause, complete, lost and loading
// screens; stores the references in the controllers and wires the buttons.
RaceScreen BuildRaceScreen(MVL_GamePlay& level, CarHealth& health, commonScript& hub,
                           LevelRace& race);

}  // namespace scenes::gameplay
