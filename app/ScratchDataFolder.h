#pragma once
// A played-back run works in a scratch data folder: it holds the save file, bests and settings
// the recording started from (or, for a recording that did not keep them, a copy of the
// player's folder) and the player's kept runs, and whatever the replay writes (the economy of
// the run played again, its bests, the day's record) goes there and is removed when the run
// ends. The player's own folder is left exactly as it was.
#include <map>
#include <string>

#include "app/CommandLine.h"
#include "engine/platform/ReplayFile.h"

namespace app {

// The data folder a run uses: --data-dir, else the player's own.
std::string DataFolderOf(const Options& options);
// The folder's own JSON files (not its logs or kept runs) by name, as a recording keeps them.
std::map<std::string, std::string> StartingFiles(const std::string& folder);

class ScratchDataFolder {
 public:
  // Makes the scratch folder for playing `run` and points options at it.
  ScratchDataFolder(Options& options, const replay::Replay& run);
  // False when no scratch folder could be made: options still name the player's folder.
  bool Ready() const { return !path.empty(); }
  ~ScratchDataFolder();
  ScratchDataFolder(const ScratchDataFolder&) = delete;
  ScratchDataFolder& operator=(const ScratchDataFolder&) = delete;

 private:
  std::string path;
};

}  // namespace app
