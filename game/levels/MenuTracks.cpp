/*
 * Turns track catalogue entries into the records the race setup screen shows. MenuTracks walks the
 * list in order and converts each entry with MenuTrackOf, so a track's position carries over as
 * its level index. Race type and difficulty cross over by number alone, and the compile-time
 * assertions keep the two sets of enumerations in step.
 */
#include "game/levels/MenuTracks.h"

namespace levels {
namespace {

namespace racing = packages::racing;

// The screen's enumerations number their values as the racing package does.
static_assert(int(ModeSelection::RaceType::Circuit) == int(racing::RaceType::Circuit) &&
              int(ModeSelection::RaceType::LapKnockout) == int(racing::RaceType::LapKnockout) &&
              int(ModeSelection::RaceType::TimeTrial) == int(racing::RaceType::TimeTrial) &&
              int(ModeSelection::RaceType::SpeedTrap) == int(racing::RaceType::SpeedTrap) &&
              int(ModeSelection::RaceType::Checkpoints) == int(racing::RaceType::Checkpoints) &&
              int(ModeSelection::RaceType::Elimination) == int(racing::RaceType::Elimination) &&
              int(ModeSelection::RaceType::Drift) == int(racing::RaceType::Drift));
static_assert(int(ModeSelection::AIDifficulty::Custom) == int(racing::AiDifficulty::Custom) &&
              int(ModeSelection::AIDifficulty::Easy) == int(racing::AiDifficulty::Easy) &&
              int(ModeSelection::AIDifficulty::Meduim) == int(racing::AiDifficulty::Meduim) &&
              int(ModeSelection::AIDifficulty::Hard) == int(racing::AiDifficulty::Hard));

}  // namespace

// realPrice and unlocked are not filled from the entry and keep the MenuTrack defaults, 0.5 and
// false.
ModeSelection::MenuTrack MenuTrackOf(const catalogue::TrackEntry& track) {
  ModeSelection::MenuTrack menu;
  menu.Levelname = track.name;
  menu.image = track.image;
  // The cast is sound only for values the assertions cover; a race type added to one enumeration
  // needs its twin and an assertion too.
  menu.raceType = ModeSelection::RaceType(static_cast<int>(track.raceType));
  menu.aiDifficulty = ModeSelection::AIDifficulty(static_cast<int>(track.aiDifficulty));
  menu.laps = track.laps;
  menu.aiCount = track.aiCount;
  menu.VitualPrice = track.price;
  menu.VideosToUnlock = track.videos;
  menu.ProductId = track.productId;
  return menu;
}

std::vector<ModeSelection::MenuTrack> MenuTracks(const std::vector<catalogue::TrackEntry>& tracks) {
  std::vector<ModeSelection::MenuTrack> menu;
  for (const catalogue::TrackEntry& track : tracks) menu.push_back(MenuTrackOf(track));
  return menu;
}

}  // namespace levels
