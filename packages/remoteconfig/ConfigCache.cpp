/*
 * Keeps one JSON object on disk as a fallback and reads it back. Load and Store work on the same
 * path and both begin by clearing its leftover temporary file, so neither depends on the other
 * having run. Load sends the text through Parse, so a cached configuration has to pass the same
 * size, depth and object checks as a fetched one.
 */
#include "packages/remoteconfig/ConfigCache.h"

#include <sys/stat.h>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/StoredFiles.h"
#include "packages/remoteconfig/RemoteConfigSettings.h"

namespace packages::remoteconfig {
namespace {

std::string KeptText(const std::string& kept) {
  return kept.empty() ? "it could not be moved aside" : "kept it as " + kept;
}

}  // namespace

std::string ConfigCache::Path() {
  return engine::JoinPath(engine::Application::PersistentDataPath(),
                          RemoteConfigSettings::CacheFile);
}

ConfigCache::Read ConfigCache::Load() {
  const std::string path = Path();
  engine::ClearStaleTemporary(path);
  const engine::BoundedRead file = engine::ReadBoundedFile(path, engine::kStoredFileLimit);
  Read out;
  if (file.Missing()) return out;
  std::string reason = file.reason;
  if (file.problem == engine::FileProblem::NotRegular) {
    out.problem =
        "the cache " + path + " is " + reason + "; " + KeptText(engine::KeepDamagedCopy(path));
    return out;
  }
  // When no text was read, reason still holds the read's own failure; Parse overwrites it only
  // when it rejects the text.
  if (file.text) out.config = Parse(*file.text, &reason);
  if (!out.config) out.problem = "the cache " + path + " is " + reason;
  return out;
}

bool ConfigCache::Store(const nlohmann::json& config, std::string* error) {
  const std::string path = Path();
  engine::ClearStaleTemporary(path);
  // A rename replaces a file, a link or a FIFO, but not a directory.
  struct stat st {};
  // lstat looks at the path itself, so a link to a directory does not count as one here and is
  // left for the rename to replace.
  if (::lstat(path.c_str(), &st) == 0 && S_ISDIR(st.st_mode))
    engine::Debug::LogWarning("Remote config cache " + path +
                              " is a directory, not a regular file; " +
                              KeptText(engine::KeepDamagedCopy(path)));
  return engine::WriteFileAtomic(path, config.dump(), error);
}

std::optional<nlohmann::json> ConfigCache::Parse(std::string_view text, std::string* reason) {
  std::string why;
  nlohmann::json json = engine::ParseBoundedJson(text, engine::kStoredFileLimit, &why);
  // Valid JSON such as [1] parses but is still turned down, because RuntimeConfig reads by key.
  if (!json.is_discarded() && json.is_object()) return json;
  if (reason) *reason = json.is_discarded() ? why : "not a JSON object";
  return std::nullopt;
}

}  // namespace packages::remoteconfig
