#pragma once
// Where the configuration comes from, read from the settings asset "RemoteConfigSettings".
//   address: "http://…" or "https://…" (fetched with a timeout), or "file:<path>": a path
//            relative to the assets folder that stays inside it (absolute paths and ".." are
//            refused).
//   timeoutSeconds: the whole fetch, connection included; held to 0.1–30 s (not a positive
//            number: the default).
#include <nlohmann/json_fwd.hpp>
#include <string>

namespace packages::remoteconfig {

struct RemoteConfigSettings {
  static constexpr const char* AssetName = "RemoteConfigSettings";
  static constexpr const char* CacheFile = "remoteconfig_cache.json";

  std::string address = "file:remoteconfig/default.json";
  double timeoutSeconds = 5;

  static RemoteConfigSettings Load();
};

void from_json(const nlohmann::json& json, RemoteConfigSettings& settings);

}  // namespace packages::remoteconfig
