#pragma once
// The free-mode track list of the race setup screen, "<assets>/catalogue/tracks.json". Race
// types and difficulties are given by name ("Circuit", "Meduim", …). A malformed entry is
// skipped with one log line; when nothing usable is left the built-in tracks are used.
#include <string>
#include <vector>

#include "game/levels/ModeSelection.h"

namespace levels {

std::vector<ModeSelection::MenuTrack> DefaultTrackCatalogue();
std::vector<ModeSelection::MenuTrack> ParseTrackCatalogue(const std::string& text);
std::vector<ModeSelection::MenuTrack> LoadTrackCatalogue();

}  // namespace levels
