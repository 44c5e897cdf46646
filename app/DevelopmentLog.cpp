#include "app/DevelopmentLog.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/LogFile.h"

namespace app {

void StartDevelopmentLog(const Options& options) {
  engine::Debug::SetEchoLevel(options.verbose ? engine::LogLevel::Log : engine::LogLevel::Warning);
  // Lives to the end of the process, so the lines of the last moments are kept too.
  static engine::LogFile file;
  const std::string folder =
      options.dataDir.empty() ? engine::Application::PersistentDataPath() : options.dataDir;
  engine::MakeDirectories(folder);
  file.Open(folder);
}

}  // namespace app
