/*
 * Reads the fetch's address and timeout from a settings resource, then replaces an unusable
 * timeout and warns about it.
 */
#include "packages/remoteconfig/RemoteConfigSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/ResourcesJson.h"
#include "packages/http/HttpClient.h"

namespace packages::remoteconfig {

void from_json(const nlohmann::json& json, RemoteConfigSettings& s) {
  // An absent key keeps the value s already holds; one of the wrong type makes value() throw.
  s.address = json.value("address", s.address);
  s.timeoutSeconds = json.value("timeoutSeconds", s.timeoutSeconds);
}

RemoteConfigSettings RemoteConfigSettings::Load() {
  RemoteConfigSettings s = engine::LoadResource<RemoteConfigSettings>(AssetName);
  const double sane = http::SaneTimeout(s.timeoutSeconds, RemoteConfigSettings{}.timeoutSeconds);
  // NaN compares unequal to everything, so it would take this branch too.
  if (sane != s.timeoutSeconds) {
    engine::Debug::LogWarning("RemoteConfigSettings: timeoutSeconds " +
                              nlohmann::json(s.timeoutSeconds).dump() + " out of range; using " +
                              nlohmann::json(sane).dump());
    s.timeoutSeconds = sane;
  }
  return s;
}

}  // namespace packages::remoteconfig
