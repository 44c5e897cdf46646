#pragma once
// The resources store: data objects loaded by name from "<assets>/resources/<name>.json".
// A missing or malformed asset yields the type's defaults and one log line saying why.
#include <optional>
#include <string>
#include <string_view>

namespace engine {

class Resources {
 public:
  // Text of the asset, or nothing (with a warning) if it is missing or the name is unsafe.
  static std::optional<std::string> LoadText(std::string_view name);
  static std::string PathOf(std::string_view name);
};

}  // namespace engine
