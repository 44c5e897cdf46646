/*
 * Maps a resource name to a file under the assets folder and reads its text, logging one warning
 * when there is none to give.
 */
#include "engine/platform/Resources.h"

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/FileSystem.h"

namespace engine {

std::string Resources::PathOf(std::string_view name) {
  return JoinPath(JoinPath(Application::AssetsPath(), "resources"), std::string(name) + ".json");
}

std::optional<std::string> Resources::LoadText(std::string_view name) {
  // Has to come before PathOf, which joins the name as it stands.
  if (!IsSafeRelativePath(name)) {
    Debug::LogWarning("Resource name '" + std::string(name) + "' is not allowed");
    return std::nullopt;
  }
  BoundedRead file = ReadBoundedFile(PathOf(name), kAssetFileLimit);
  if (file.Missing())
    Debug::LogWarning("Resource '" + std::string(name) + "' not found; using defaults");
  else if (!file.text)
    Debug::LogWarning("Resource '" + std::string(name) + "' is " + file.reason +
                      "; using defaults");
  // Holds no text after either warning above.
  return std::move(file.text);
}

}  // namespace engine
