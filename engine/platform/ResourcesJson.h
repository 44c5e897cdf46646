#pragma once
// Typed loading for the resources store: T needs from_json (nlohmann) and a default value.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Resources.h"

namespace engine {

template <class T>
T LoadResource(std::string_view name, const T& defaults = T{}) {
  auto text = Resources::LoadText(name);
  if (!text) return defaults;
  auto json = nlohmann::json::parse(*text, nullptr, false);
  if (json.is_discarded()) {
    Debug::LogWarning("Resource '" + std::string(name) + "' is not valid JSON; using defaults");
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

}  // namespace engine
