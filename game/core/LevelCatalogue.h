#pragma once
// The numbered levels, "<assets>/catalogue/levels.json", read by CatalogueReader's rules: the
// level selection's prices and the race each level runs (laps, opponents, race type and
// opponent difficulty by enumerator name, reward, the track's layout, scenery and colours). A
// career race keeps to these, whatever the race setup screen stored for a free ride. An entry's
// position is its level number, so none is skipped: a value it lacks or cannot use, or an entry
// that is no object, takes the built-in level's; an unusable file gives the twelve built-in
// levels.
//   {"levels": [{"name": "Green Hills 1", "price": 0, "videos": 3, "productId": "...",
//                "laps": 2, "opponents": 3, "raceType": "Circuit", "aiDifficulty": "Easy",
//                "reward": 100, "track": {"scenery": "hills", "roadWidth": 12,
//                  "corners": [{"x": 0, "z": 150, "radius": 40, "height": 0}, ...],
//                  "road": [r, g, b], "ground": [...], "sky": [...]}}]}
// The track is a circuit through its corners (packages/racing/CircuitLine.h): the start line
// lies on the straight from the last corner into the first. Corners that make no circuit give
// one warning and the oval of "straight" and "radius" (as a level without corners has).
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Math.h"
#include "packages/racing/CircuitLine.h"
#include "packages/racing/RaceRules.h"
#include "packages/racing/RaceTypes.h"
#include "packages/vehicle/AiSkill.h"

namespace catalogue {

// What stands around a level's track, by name in the file ("hills", "desert", "snow", "night").
enum class TrackScenery { Hills, Desert, Snow, Night };
std::optional<TrackScenery> TrackSceneryFromName(std::string_view name);
std::string_view TrackSceneryName(TrackScenery scenery);

struct LevelEntry {
  std::string name = "Level";
  int price = 0;   // coins
  int videos = 3;  // rewarded videos that unlock it instead
  std::string productId;
  int laps = 2;
  int opponents = 3;
  packages::racing::RaceType raceType = packages::racing::RaceType::Circuit;
  packages::racing::AiDifficulty aiDifficulty = packages::racing::AiDifficulty::Easy;
  // The computer drivers' skill for a Custom difficulty, the block "ai" (AiSkillCatalogue.h).
  packages::vehicle::AiSkill customAi;
  int reward = 100;  // coins for a finish
  // The race type's values, the block "rules" (RaceRulesCatalogue.h).
  packages::racing::RaceRulesConfig rules;
  // The circuit's corners; none races the oval of two straights of `straight` metres joined by
  // half circles of `radius`.
  std::vector<packages::racing::CircuitCorner> corners;
  float straight = 160;
  float radius = 45;
  float roadWidth = 12;
  TrackScenery scenery = TrackScenery::Hills;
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
// The corners the level's track runs through: its own, or its oval's.
std::vector<packages::racing::CircuitCorner> TrackCorners(const LevelEntry& level);

}  // namespace catalogue
