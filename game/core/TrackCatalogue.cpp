/*
 * Turns track JSON into TrackEntry values, with three tracks held in code as the fallback.
 * ReadTrack fills one entry, TracksOf applies it to a list, and kTracks ties both to the file name
 * and the fallback, so ParseTracks and LoadTracks differ only in whether they hand over a text.
 */
#include "game/core/TrackCatalogue.h"

#include "game/core/AiSkillCatalogue.h"
#include "game/core/CatalogueReader.h"
#include "game/core/RaceRulesCatalogue.h"

namespace catalogue {
namespace {

std::string ProductOfTrack(std::size_t index) {
  return "com.nbx.duelrun.level" + std::to_string(index + 1);
}

TrackEntry ReadTrack(const CatalogueEntry& track, std::size_t index) {
  namespace racing = packages::racing;
  TrackEntry out;
  // Set before "productId" is read below, so that the file's own value can replace it; index 0
  // gives the id ending in level1.
  out.productId = ProductOfTrack(index);
  track.Text("name", out.name);
  track.Text("image", out.image);
  track.Name("raceType", out.raceType, racing::RaceTypeFromName, racing::RaceTypeName);
  track.Name("aiDifficulty", out.aiDifficulty, racing::AiDifficultyFromName,
             racing::AiDifficultyName);
  track.Number("laps", out.laps, 1, 20);
  track.Number("aiCount", out.aiCount, 0, 7);
  track.Number("price", out.price, 0, 100000000);
  track.Number("videos", out.videos, 0, 1000);
  track.Text("productId", out.productId);
  out.customAi = ReadAiSkill(track.Block("ai"));
  ReadRaceRules(track.Block("rules"), out.rules);
  return out;
}

std::vector<TrackEntry> TracksOf(const CatalogueList& list) {
  return NamedEntries<TrackEntry>(list, "name", ReadTrack);
}

constexpr CatalogueKind<TrackEntry> kTracks{kTracksFile, "tracks", "the built-in tracks", TracksOf,
                                            BuiltInTracks};

}  // namespace

std::vector<TrackEntry> BuiltInTracks() {
  const struct {
    const char* name;
    int price;
  } kBuiltIn[] = {{"Meadow Loop", 0}, {"Canyon Run", 1500}, {"Alpine Pass", 3000}};
  std::vector<TrackEntry> tracks;
  for (const auto& t : kBuiltIn) {
    TrackEntry track;
    track.name = t.name;
    track.price = t.price;
    // The size before the push is this track's zero-based index, so Meadow Loop gets level1 and
    // Alpine Pass level3. Taken after the push, each id would be one too high.
    track.productId = ProductOfTrack(tracks.size());
    tracks.push_back(std::move(track));
  }
  return tracks;
}

std::vector<TrackEntry> ParseTracks(std::string_view text) {
  return ReadCatalogue(kTracks, text);
}

std::vector<TrackEntry> LoadTracks() {
  return ReadCatalogue(kTracks, std::nullopt);
}

}  // namespace catalogue
