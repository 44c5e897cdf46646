#pragma once
// The free-ride tracks of the race setup screen, "<assets>/catalogue/tracks.json", read by
// CatalogueReader's rules. Race types and difficulties are enumerator names ("Circuit",
// "Meduim", …). A track without a name is skipped; when none is left the built-in three are
// used. Track N is level N's product.
//   {"tracks": [{"name": "Meadow Loop", "image": "track_harbour", "raceType": "Circuit",
//                "aiDifficulty": "Easy", "laps": 3, "aiCount": 4, "price": 0, "videos": 3,
//                "productId": "...", "rules": {...}}]}  (RaceRulesCatalogue.h)
#include <string>
#include <string_view>
#include <vector>

#include "packages/racing/RaceRules.h"
#include "packages/racing/RaceTypes.h"
#include "packages/vehicle/AiSkill.h"

namespace catalogue {

struct TrackEntry {
  std::string name;
  std::string image;  // sprite name of the track picture
  packages::racing::RaceType raceType = packages::racing::RaceType::Circuit;
  packages::racing::AiDifficulty aiDifficulty = packages::racing::AiDifficulty::Meduim;
  // The computer drivers' skill for a Custom difficulty, the block "ai" (AiSkillCatalogue.h).
  packages::vehicle::AiSkill customAi;
  int laps = 3;
  int aiCount = 4;  // computer-driven opponents
  int price = 0;    // coins
  int videos = 3;   // rewarded videos that unlock it instead
  std::string productId;
  // The race type's values (RaceRulesCatalogue.h).
  packages::racing::RaceRulesConfig rules;
};

inline constexpr const char* kTracksFile = "catalogue/tracks.json";

std::vector<TrackEntry> BuiltInTracks();
// A text of tracks.json; an unusable one gives the built-in tracks.
std::vector<TrackEntry> ParseTracks(std::string_view text);
std::vector<TrackEntry> LoadTracks();

}  // namespace catalogue
