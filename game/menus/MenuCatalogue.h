#pragma once
// The menu's share of the catalogues in "<assets>/catalogue/": the showroom extras of the cars
// (rim colour, real-money price and stat bar targets, matched to the car list by name) and the
// level list of the level selection panel ("levels.json"). A malformed entry is skipped with
// one log line; an unusable file gives the built-in defaults.
#include <string>
#include <vector>

#include "engine/core/Math.h"
#include "game/menus/MVL_LevelSelection.h"
#include "game/menus/MVL_PlayerSelection.h"

namespace menus {

struct ShowroomExtras {
  std::string name;
  engine::Color rimColor{0.8f, 0.8f, 0.82f, 1};
  float realPrice = 3.0f;
  ::PlayerInfo bars;  // fill targets 0..1
};

// From the text of cars.json: one entry per car that has a name.
std::vector<ShowroomExtras> ParseShowroomExtras(const std::string& text);
std::vector<ShowroomExtras> LoadShowroomExtras();

std::vector<LevelAttributes> DefaultLevelCatalogue();
std::vector<LevelAttributes> ParseLevelCatalogue(const std::string& text);
std::vector<LevelAttributes> LoadLevelCatalogue();

// Reads "<assets>/catalogue/<name>"; empty when it cannot be read (logged).
std::string ReadCatalogueFile(const std::string& name);

}  // namespace menus
