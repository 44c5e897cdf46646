#include "packages/remoteconfig/RemoteConfigSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/ResourcesJson.h"

namespace packages::remoteconfig {

void from_json(const nlohmann::json& json, RemoteConfigSettings& s) {
  s.address = json.value("address", s.address);
  s.timeoutSeconds = json.value("timeoutSeconds", s.timeoutSeconds);
}

RemoteConfigSettings RemoteConfigSettings::Load() {
  RemoteConfigSettings s = engine::LoadResource<RemoteConfigSettings>(AssetName);
  if (!(s.timeoutSeconds > 0 && s.timeoutSeconds <= 120)) {
    engine::Debug::LogWarning("RemoteConfigSettings: timeoutSeconds out of range; using 5");
    s.timeoutSeconds = 5;
  }
  return s;
}

}  // namespace packages::remoteconfig
