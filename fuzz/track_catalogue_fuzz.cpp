// Feeds arbitrary bytes to the track catalogue reader ("tracks.json") and makes the race setup
// screen's list of it. It always answers at least one track, each with a name, a race type and a
// difficulty that name an enumerator (on the screen too), laps and opponents in the race's
// ranges and no negative price or video count; a text without a track list gives exactly the
// built-in tracks. Every warning names the file.
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/core/TrackCatalogue.h"
#include "game/levels/MenuTracks.h"

namespace {

using catalogue::TrackEntry;

bool Same(const TrackEntry& a, const TrackEntry& b) {
  return a.name == b.name && a.image == b.image && a.raceType == b.raceType &&
         a.aiDifficulty == b.aiDifficulty && a.laps == b.laps && a.aiCount == b.aiCount &&
         a.price == b.price && a.videos == b.videos && a.productId == b.productId;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  const std::string text(fuzz_support::Text(bytes, size));
  const auto json = nlohmann::json::parse(text, nullptr, false);
  const bool hasList = json.is_object() && json.contains("tracks") && json["tracks"].is_array();

  const engine::LogCapture log;
  const auto tracks = catalogue::ParseTracks(text);
  for (const auto& line : log.Lines()) FUZZ_EXPECT(line.text.rfind(catalogue::kTracksFile, 0) == 0);
  FUZZ_EXPECT(!tracks.empty());
  namespace racing = packages::racing;
  for (const TrackEntry& track : tracks) {
    FUZZ_EXPECT(!track.name.empty());
    FUZZ_EXPECT(racing::RaceTypeFromName(racing::RaceTypeName(track.raceType)) == track.raceType);
    FUZZ_EXPECT(racing::AiDifficultyFromName(racing::AiDifficultyName(track.aiDifficulty)) ==
                track.aiDifficulty);
    FUZZ_EXPECT(track.laps >= 1 && track.laps <= 20 && track.aiCount >= 0 && track.aiCount <= 7);
    FUZZ_EXPECT(track.price >= 0 && track.videos >= 0);
  }
  const auto menu = levels::MenuTracks(tracks);
  FUZZ_EXPECT(menu.size() == tracks.size());
  for (std::size_t i = 0; i < menu.size(); ++i)
    FUZZ_EXPECT(ModeSelection::ToString(menu[i].raceType) ==
                racing::RaceTypeName(tracks[i].raceType));
  if (!hasList) {
    const auto builtIn = catalogue::BuiltInTracks();
    FUZZ_EXPECT(tracks.size() == builtIn.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) FUZZ_EXPECT(Same(tracks[i], builtIn[i]));
  }
  return 0;
}
