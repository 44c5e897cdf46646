#pragma once
// The race side of the level catalogue "<assets>/catalogue/levels.json" (the menus read the
// prices from the same entries): each level's laps, opponents, race type, opponent difficulty
// (by enumerator name: "Custom", "Easy", "Meduim", "Hard"), reward and track shape and colours.
// A career race keeps to these, whatever the race setup screen stored for a free ride. Missing
// or unusable values fall back to the defaults below with one log line per level; an unusable
// file gives one default level per built-in entry.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "packages/racing/RaceTypes.h"

namespace scenes {

struct LevelRaceEntry {
  std::string name = "Level";
  int laps = 2;
  int opponents = 3;
  packages::racing::RaceType raceType = packages::racing::RaceType::Circuit;
  packages::racing::AiDifficulty aiDifficulty = packages::racing::AiDifficulty::Easy;
  int reward = 100;
  // The oval: length of each straight and radius of the two bends, metres.
  float straight = 160;
  float radius = 45;
  float roadWidth = 12;
  engine::Color road{0.22f, 0.22f, 0.25f, 1};
  engine::Color ground{0.28f, 0.5f, 0.26f, 1};
  engine::Color sky{0.55f, 0.72f, 0.9f, 1};
};

std::vector<LevelRaceEntry> ParseLevelRaceCatalogue(const std::string& text);
std::vector<LevelRaceEntry> LoadLevelRaceCatalogue();

}  // namespace scenes
