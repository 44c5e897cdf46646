#include "app/ScratchDataFolder.h"

#include <stdlib.h>

#include <cstdio>
#include <filesystem>
#include <system_error>

#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/FileSystem.h"

namespace app {
namespace {
namespace fs = std::filesystem;

// A save file or settings file is a few KiB; anything far bigger is not the game's.
constexpr std::size_t kStartingFileLimit = std::size_t{256} << 10;

// Folders and regular files only: a FIFO, socket or device in the data folder is not the
// game's and copying it could block.
void CopyTree(const fs::path& from, const fs::path& to) {
  std::error_code ec;
  if (!fs::is_directory(from, ec)) return;
  fs::create_directories(to, ec);
  for (fs::recursive_directory_iterator it(from, fs::directory_options::skip_permission_denied, ec),
       end;
       !ec && it != end; it.increment(ec)) {
    const fs::path target = to / fs::relative(it->path(), from, ec);
    if (ec) break;
    const fs::file_status status = it->symlink_status(ec);
    if (ec) break;
    if (fs::is_directory(status)) {
      fs::create_directories(target, ec);
    } else if (fs::is_regular_file(status)) {
      std::error_code copyError;
      fs::copy_file(it->path(), target, fs::copy_options::overwrite_existing, copyError);
    }
    ec.clear();
  }
}

// Text the replay file can hold: JSON strings are UTF-8.
bool StorableText(const std::string& text) {
  try {
    (void)nlohmann::json(text).dump();
    return true;
  } catch (const std::exception&) {
    return false;
  }
}
}  // namespace

std::string DataFolderOf(const Options& options) {
  return options.dataDir.empty() ? engine::Application::PersistentDataPath() : options.dataDir;
}

std::map<std::string, std::string> StartingFiles(const std::string& folder) {
  std::map<std::string, std::string> files;
  std::error_code ec;
  for (fs::directory_iterator it(folder, ec), end; !ec && it != end; it.increment(ec)) {
    const std::string name = it->path().filename().string();
    if (it->path().extension() != ".json" || !fs::is_regular_file(it->symlink_status(ec))) continue;
    const engine::BoundedRead read =
        engine::ReadBoundedFile(it->path().string(), kStartingFileLimit);
    if (read.text && StorableText(*read.text)) files[name] = *read.text;
  }
  return files;
}

ScratchDataFolder::ScratchDataFolder(Options& options, const replay::Replay& run) {
  const std::string source = DataFolderOf(options);
  std::string pattern = (fs::temp_directory_path() / "laneshift-replay-XXXXXX").string();
  if (!::mkdtemp(pattern.data())) {
    std::fprintf(stderr, "laneshift: no scratch folder for the replay to keep its files in\n");
    return;
  }
  path = pattern;
  if (!run.startFiles) {
    CopyTree(source, path);
  } else {
    for (const auto& [name, text] : *run.startFiles)
      engine::WriteFileAtomic(engine::JoinPath(path, name), text);
    // The kept runs are only read, for the ghost.
    CopyTree(fs::path(source) / "replays", fs::path(path) / "replays");
  }
  options.dataDir = path;
}

ScratchDataFolder::~ScratchDataFolder() {
  if (path.empty()) return;
  std::error_code ec;
  fs::remove_all(path, ec);
}

}  // namespace app
