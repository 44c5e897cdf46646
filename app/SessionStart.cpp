/*
 * Resolves the replay first, since its presence decides between a scratch folder and reading
 * starting files.
 */
#include "app/SessionStart.h"

#include "app/RunTape.h"

namespace app {

bool SessionStart::Begin(Options& options) {
  if (!RunTape::Resolve(options, playing)) return false;
  if (playing) return scratch.emplace(options, *playing).Ready();
  startFiles = StartingFiles(DataFolderOf(options));
  return true;
}

}  // namespace app
