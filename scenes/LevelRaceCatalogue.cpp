/*
 * Turns the level list's JSON text into one race entry per list element, in the same order. An
 * entry starts from the defaults for its index and is overwritten by the keys that are present and
 * valid. Bad input costs a warning, not a failure: an unusable list yields the built-in levels,
 * and an unusable race value puts that whole level back to its defaults.
 */
#include "scenes/LevelRaceCatalogue.h"

#include <algorithm>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "game/menus/MenuCatalogue.h"

namespace scenes {
namespace {

using json = nlohmann::json;

constexpr int kDefaultLevels = 12;

// Reads key into out when it is a number within [lo, hi]; answers false when it is present
// but unusable.
template <class T>
bool ReadNumber(const json& entry, const char* key, T& out, T lo, T hi) {
  auto it = entry.find(key);
  // An absent key counts as success and leaves the caller's default in out, so false is kept for
  // values that are there but wrong.
  if (it == entry.end()) return true;
  if (!it->is_number()) return false;
  // The range is tested on the double before the cast, so a huge number cannot overflow T. For an
  // int, a fraction within the range is cut: laps 2.7 gives 2, while 20.5 is above 20 and refused.
  const double value = it->get<double>();
  if (value < static_cast<double>(lo) || value > static_cast<double>(hi)) return false;
  out = static_cast<T>(value);
  return true;
}

// Reads key into out when it is a string that `from` knows; answers false when it is present
// but unusable.
template <class T, class From>
bool ReadName(const json& entry, const char* key, T& out, From from) {
  auto it = entry.find(key);
  if (it == entry.end()) return true;
  if (!it->is_string()) return false;
  const auto value = from(it->template get<std::string>());
  if (!value) return false;
  out = *value;
  return true;
}

bool ReadColor(const json& entry, const char* key, engine::Color& out) {
  auto it = entry.find(key);
  if (it == entry.end()) return true;
  // Entries after the third are accepted but ignored; alpha is set to 1 below.
  if (!it->is_array() || it->size() < 3) return false;
  float c[3];
  for (int i = 0; i < 3; ++i) {
    if (!(*it)[i].is_number()) return false;
    // Channels out of range are clamped, not refused: 1.4 becomes 1, and so does 128, so colours
    // have to be given as fractions.
    c[i] = std::clamp((*it)[i].get<float>(), 0.0f, 1.0f);
  }
  out = {c[0], c[1], c[2], 1};
  return true;
}

// Index 2 gives the name "Level 3" and a reward of 300; the other fields keep the struct's initial
// values.
LevelRaceEntry Default(int index) {
  LevelRaceEntry entry;
  entry.name = "Level " + std::to_string(index + 1);
  entry.reward = 100 * (index + 1);
  return entry;
}

}  // namespace

std::vector<LevelRaceEntry> ParseLevelRaceCatalogue(const std::string& text) {
  std::string reason;  // set when the text is refused before or by the parser
  const json root = engine::ParseBoundedJson(text, engine::kAssetFileLimit, &reason);
  // The pointer refers into root, which therefore has to stay alive and unchanged until the loop
  // below is done.
  const json* list = root.is_object() && root.contains("levels") && root["levels"].is_array()
                         ? &root["levels"]
                         : nullptr;
  std::vector<LevelRaceEntry> levels;
  if (!list || list->empty()) {
    engine::Debug::LogWarning("Level races: no usable level list" +
                              (reason.empty() ? "" : " (" + reason + ")") +
                              "; using the built-in levels");
    for (int i = 0; i < kDefaultLevels; ++i) levels.push_back(Default(i));
    return levels;
  }
  for (std::size_t i = 0; i < list->size(); ++i) {
    const json& item = (*list)[i];
    LevelRaceEntry entry = Default(static_cast<int>(i));
    if (!item.is_object()) {
      engine::Debug::LogWarning("Level races: level " + std::to_string(i) +
                                " is not an object; using defaults");
      levels.push_back(entry);
      continue;
    }
    // A name of the wrong type is passed over without a warning and does not count against the
    // level.
    if (item.contains("name") && item["name"].is_string()) entry.name = item["name"];
    const json track = item.contains("track") && item["track"].is_object() ? item["track"] : json();
    // The chain stops at the first unusable value, when earlier keys may already have been written
    // to entry; the reset below undoes those.
    bool ok =
        ReadNumber(item, "laps", entry.laps, 1, 20) &&
        ReadNumber(item, "opponents", entry.opponents, 0, 7) &&
        ReadNumber(item, "reward", entry.reward, 0, 1000000) &&
        ReadName(item, "raceType", entry.raceType, packages::racing::RaceTypeFromName) &&
        ReadName(item, "aiDifficulty", entry.aiDifficulty, packages::racing::AiDifficultyFromName);
    if (track.is_object())
      ok = ok && ReadNumber(track, "straight", entry.straight, 60.0f, 600.0f) &&
           ReadNumber(track, "radius", entry.radius, 20.0f, 200.0f) &&
           ReadNumber(track, "roadWidth", entry.roadWidth, 8.0f, 30.0f) &&
           ReadColor(track, "road", entry.road) && ReadColor(track, "ground", entry.ground) &&
           ReadColor(track, "sky", entry.sky);
    if (!ok) {
      engine::Debug::LogWarning("Level races: level " + std::to_string(i) +
                                " has unusable race values; using defaults");
      // Replaces the whole entry, so one bad value also discards the level's own name and its
      // valid numbers and colours.
      entry = Default(static_cast<int>(i));
    }
    levels.push_back(entry);
  }
  return levels;
}

std::vector<LevelRaceEntry> LoadLevelRaceCatalogue() {
  return ParseLevelRaceCatalogue(menus::ReadCatalogueFile("levels.json"));
}

}  // namespace scenes
