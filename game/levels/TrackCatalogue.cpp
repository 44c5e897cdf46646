/*
 * Builds the track list from JSON text and falls back to three built-in tracks. Loading reads the
 * file and hands its text to the parser, which converts the entries one at a time. The entry
 * readers report bad data by throwing, and the parser's loop catches that, logs it and moves on to
 * the next entry.
 */
#include "game/levels/TrackCatalogue.h"

#include <nlohmann/json.hpp>
#include <stdexcept>

#include "engine/core/Log.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "game/menus/MenuCatalogue.h"

namespace levels {
namespace {

using nlohmann::json;
using Track = ModeSelection::MenuTrack;

// Tries the enum values 0 to 6 against their own names, so a race type numbered above 6 is not
// found until the bound is raised.
ModeSelection::RaceType RaceTypeNamed(const std::string& name) {
  for (int v = 0; v <= 6; ++v) {
    const auto type = ModeSelection::RaceType(v);
    if (ModeSelection::ToString(type) == name) return type;
  }
  throw std::runtime_error("unknown race type \"" + name + "\"");
}

// The position in the array is the enum value, so the order matters, and the match is exact: the
// file must use the spelling "Meduim".
ModeSelection::AIDifficulty DifficultyNamed(const std::string& name) {
  const char* names[] = {"Custom", "Easy", "Meduim", "Hard"};
  for (int v = 0; v < 4; ++v)
    if (name == names[v]) return ModeSelection::AIDifficulty(v);
  throw std::runtime_error("unknown difficulty \"" + name + "\"");
}

// Only the name is required, as at() throws when it is missing. The other fields keep the
// MenuTrack default when absent, but value() still throws on a value of the wrong type.
Track ReadTrack(const json& entry) {
  Track t;
  t.Levelname = entry.at("name").get<std::string>();
  t.image = entry.value("image", t.image);
  if (entry.contains("raceType"))
    t.raceType = RaceTypeNamed(entry.at("raceType").get<std::string>());
  if (entry.contains("aiDifficulty"))
    t.aiDifficulty = DifficultyNamed(entry.at("aiDifficulty").get<std::string>());
  t.laps = entry.value("laps", t.laps);
  t.aiCount = entry.value("aiCount", t.aiCount);
  t.VitualPrice = entry.value("price", t.VitualPrice);
  t.realPrice = entry.value("realPrice", t.realPrice);
  t.VideosToUnlock = entry.value("videos", t.VideosToUnlock);
  t.ProductId = entry.value("productId", t.ProductId);
  // Zero is accepted for the opponents, prices and videos, but not for the laps.
  if (t.Levelname.empty() || t.laps < 1 || t.aiCount < 0 || t.VitualPrice < 0 || t.realPrice < 0 ||
      t.VideosToUnlock < 0)
    throw std::runtime_error("a name, at least one lap and no negative counts are needed");
  return t;
}

}  // namespace

std::vector<Track> DefaultTrackCatalogue() {
  // Fields not set below keep their MenuTrack defaults.
  std::vector<Track> tracks(3);
  tracks[0].Levelname = "Harbour Loop";
  tracks[0].VitualPrice = 0;
  tracks[0].ProductId = "com.nbx.duelrun.level1";
  tracks[1].Levelname = "Canyon Run";
  tracks[1].VitualPrice = 1500;
  tracks[1].ProductId = "com.nbx.duelrun.level2";
  tracks[2].Levelname = "Night City";
  tracks[2].VitualPrice = 3000;
  tracks[2].ProductId = "com.nbx.duelrun.level3";
  return tracks;
}

std::vector<Track> ParseTrackCatalogue(const std::string& text) {
  std::string reason;  // set when the text is refused before or by the parser
  const json root = engine::ParseBoundedJson(text, engine::kAssetFileLimit, &reason);
  auto list = root.is_object() ? root.find("tracks") : root.end();
  // The order of the tests matters: the iterator may be dereferenced only once it is known not to
  // be the end.
  if (root.is_discarded() || !root.is_object() || list == root.end() || !list->is_array()) {
    engine::Debug::LogWarning("Track catalogue: no \"tracks\" list" +
                              (reason.empty() ? "" : " (" + reason + ")") +
                              "; using the built-in tracks");
    return DefaultTrackCatalogue();
  }
  std::vector<Track> tracks;
  for (std::size_t i = 0; i < list->size(); ++i) {
    // The try sits inside the loop so that a bad entry costs only itself. The logged index counts
    // from 0.
    try {
      tracks.push_back(ReadTrack((*list)[i]));
    } catch (const std::exception& e) {
      engine::Debug::LogWarning("Track catalogue: track " + std::to_string(i) + " skipped (" +
                                e.what() + ")");
    }
  }
  // Reached with an empty list as well as when every entry was skipped.
  if (tracks.empty()) {
    engine::Debug::LogWarning("Track catalogue: no usable track; using the built-in tracks");
    return DefaultTrackCatalogue();
  }
  return tracks;
}

std::vector<Track> LoadTrackCatalogue() {
  const std::string text = menus::ReadCatalogueFile("tracks.json");
  // Empty text goes straight to the built-in tracks, without the parser's warning.
  return text.empty() ? DefaultTrackCatalogue() : ParseTrackCatalogue(text);
}

}  // namespace levels
