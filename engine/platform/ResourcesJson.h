#pragma once
// Typed loading for the resources store: T needs from_json (nlohmann) and a default value.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/Resources.h"

namespace engine {

// The asset's text as T; name only words the warning.
template <class T>
T ParseResource(std::string_view name, std::string_view text, const T& defaults = T{}) {
  std::string reason;
  const auto json = ParseBoundedJson(text, kAssetFileLimit, &reason);
  if (json.is_discarded()) {
    Debug::LogWarning("Resource '" + std::string(name) + "' is " + reason + "; using defaults");
    return defaults;
  }
  try {
    T value = defaults;
    from_json(json, value);
    return value;
  } catch (const std::exception& e) {
    Debug::LogWarning("Resource '" + std::string(name) + "' has bad values (" + e.what() +
                      "); using defaults");
    return defaults;
  }
}

template <class T>
T LoadResource(std::string_view name, const T& defaults = T{}) {
  const auto text = Resources::LoadText(name);
  return text ? ParseResource<T>(name, *text, defaults) : defaults;
}

}  // namespace engine
