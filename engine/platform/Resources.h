#pragma once
// The resources store: data objects loaded by name from "<assets>/resources/<name>.json".
// A missing or malformed asset yields the type's defaults and one log line saying why; so does
// one that is not a regular file, is larger than 4 MiB or nests deeper than 64 levels.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  // Text of the asset, or nothing (with a warning) if it is missing, not a regular file, too
  // large or the name is unsafe.
  static std::optional<std::string> LoadText(std::string_view name);
  static std::string PathOf(std::string_view name);
};

}  // namespace engine
