#pragma once
// The player's bests: the longest endless run and the fastest lap of each level track. They
// live in "Bests.json" beside the save file, apart from the sealed progress record, so a best
// never touches the record's members or seal. The file is read on first use in a data folder
// and written atomically (temporary file, flush, rename) whenever a best improves, from room
// kept for it, so a lap record in a race asks nothing of the heap. A damaged
// file (not a regular file, over 1 MiB, too deep, not a JSON object) gives one warning, is kept
// beside it as "Bests.json.damaged-<n>" and the bests start empty; an entry of the wrong kind
// gives one warning naming its key and is dropped. A failed write keeps the bests in memory
// and logs an error. Main thread only; nothing here throws.
#include <optional>
#include <string>
#include <string_view>

class Bests {
 public:
  // Persistent data folder joined with "Bests.json".
  static std::string FilePath();

  // Metres of the longest endless run; 0 before the first.
  static float EndlessDistance();
  // Keeps the distance if it is longer than the best; true when it was (the file is written).
  static bool RecordEndlessDistance(float metres);

  // Seconds of the fastest lap on the track, if one was driven.
  static std::optional<float> BestLap(std::string_view track);
  // Keeps the lap if it is faster than the track's best; true when it was.
  static bool RecordLap(std::string_view track, float seconds);

  // Reads the file again on next use (tests).
  static void Reload();
};
