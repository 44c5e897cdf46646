#pragma once
// The numbered levels, "<assets>/catalogue/levels.json", read by CatalogueReader's rules: the
// level selection's prices and the race each level runs (laps, opponents, race type and
// opponent difficulty by enumerator name, reward, the oval's shape and colours). A career race
// keeps to these, whatever the race setup screen stored for a free ride. An entry's position is
// its level number, so none is skipped: a value it lacks or cannot use, or an entry that is no
// object, takes the built-in level's; an unusable file gives the twelve built-in levels.
//   {"levels": [{"name": "Green Hills 1", "price": 0, "videos": 3, "productId": "...",
//                "laps": 2, "opponents": 3, "raceType": "Circuit", "aiDifficulty": "Easy",
//                "reward": 100, "track": {"straight": 140, "radius": 45, "roadWidth": 12,
//                                         "road": [r, g, b], "ground": [...], "sky": [...]}}]}
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "packages/racing/RaceTypes.h"

namespace catalogue {

struct LevelEntry {
  std::string name = "Level";
  int price = 0;   // coins
  int videos = 3;  // rewarded videos that unlock it instead
  std::string productId;
  int laps = 2;
  int opponents = 3;
  packages::racing::RaceType raceType = packages::racing::RaceType::Circuit;
  packages::racing::AiDifficulty aiDifficulty = packages::racing::AiDifficulty::Easy;
  int reward = 100;  // coins for a finish
  // The oval: length of each straight and radius of the two bends, metres.
  float straight = 160;
  float radius = 45;
  float roadWidth = 12;
  engine::Color road{0.22f, 0.22f, 0.25f, 1};
  engine::Color ground{0.28f, 0.5f, 0.26f, 1};
  engine::Color sky{0.55f, 0.72f, 0.9f, 1};
};

inline constexpr const char* kLevelsFile = "catalogue/levels.json";

// Level index + 1: "Level 3", 1000 coins, reward 300, product "…level3".
LevelEntry BuiltInLevel(int index);
std::vector<LevelEntry> BuiltInLevels();
// A text of levels.json; an unusable one gives the built-in levels.
std::vector<LevelEntry> ParseLevels(std::string_view text);
std::vector<LevelEntry> LoadLevels();

}  // namespace catalogue
