#pragma once
// The race setup screen's free-ride list, made from the track catalogue: track i of the
// catalogue is menu track i (and level i's product).
#include <vector>

#include "game/core/TrackCatalogue.h"
#include "game/levels/ModeSelection.h"

namespace levels {

ModeSelection::MenuTrack MenuTrackOf(const catalogue::TrackEntry& track);
std::vector<ModeSelection::MenuTrack> MenuTracks(const std::vector<catalogue::TrackEntry>& tracks);

}  // namespace levels
