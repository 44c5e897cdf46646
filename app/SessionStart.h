#pragma once
// What a run starts from, worked out before anything of it can write to the data folder: the
// replay it plays, in a scratch folder of its own (ScratchDataFolder.h), or else the data
// folder's own files as they are, which its recording keeps.
#include <map>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/ScratchDataFolder.h"
#include "engine/platform/ReplayFile.h"

namespace app {

struct SessionStart {
  std::optional<replay::Replay> playing;
  std::map<std::string, std::string> startFiles;
  // Lives as long as the start, so the scratch folder goes when the run's scope ends.
  std::optional<ScratchDataFolder> scratch;

  // Reads --replay's file and makes its scratch folder (options then name it); false when the
  // run cannot start.
  bool Begin(Options& options);
};

}  // namespace app
