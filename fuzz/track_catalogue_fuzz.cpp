// Feeds arbitrary bytes to the free-mode track list "tracks.json". It always answers at least
// one track, each with a name, a race type and a difficulty that name an enumerator, at least
// one lap and no negative count or price; a text without a track list gives exactly the
// built-in tracks.
#include <cmath>
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/levels/TrackCatalogue.h"

namespace {

using Track = ModeSelection::MenuTrack;

bool Same(const Track& a, const Track& b) {
  return a.Levelname == b.Levelname && a.image == b.image && a.raceType == b.raceType &&
         a.aiDifficulty == b.aiDifficulty && a.laps == b.laps && a.aiCount == b.aiCount &&
         a.VitualPrice == b.VitualPrice && a.realPrice == b.realPrice &&
         a.VideosToUnlock == b.VideosToUnlock && a.ProductId == b.ProductId;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  const std::string text(fuzz_support::Text(bytes, size));
  const auto json = nlohmann::json::parse(text, nullptr, false);
  const bool hasList = json.is_object() && json.contains("tracks") && json["tracks"].is_array();

  const auto tracks = levels::ParseTrackCatalogue(text);
  FUZZ_EXPECT(!tracks.empty());
  for (const Track& track : tracks) {
    FUZZ_EXPECT(!track.Levelname.empty());
    FUZZ_EXPECT(!ModeSelection::ToString(track.raceType).empty());
    FUZZ_EXPECT(static_cast<int>(track.aiDifficulty) >= 0 &&
                static_cast<int>(track.aiDifficulty) <= 3);
    FUZZ_EXPECT(track.laps >= 1 && track.aiCount >= 0);
    FUZZ_EXPECT(track.VitualPrice >= 0 && track.VideosToUnlock >= 0);
    FUZZ_EXPECT(std::isfinite(track.realPrice) && track.realPrice >= 0);
  }
  if (!hasList) {
    const auto builtIn = levels::DefaultTrackCatalogue();
    FUZZ_EXPECT(tracks.size() == builtIn.size());
    for (std::size_t i = 0; i < tracks.size(); ++i) FUZZ_EXPECT(Same(tracks[i], builtIn[i]));
  }
  return 0;
}
