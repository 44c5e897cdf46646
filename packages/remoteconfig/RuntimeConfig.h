#pragma once
// A fetched configuration: one JSON object read by key. Every read answers its default when the
// key is missing or holds a value of another type.
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>
#include <vector>

namespace packages::remoteconfig {

class RuntimeConfig {
 public:
  RuntimeConfig() = default;
  // Anything but an object gives the empty configuration.
  explicit RuntimeConfig(nlohmann::json values);

  bool GetBool(std::string_view key, bool defaultValue = false) const;
  int GetInt(std::string_view key, int defaultValue = 0) const;
  long long GetLong(std::string_view key, long long defaultValue = 0) const;
  float GetFloat(std::string_view key, float defaultValue = 0) const;
  std::string GetString(std::string_view key, std::string_view defaultValue = "") const;
  // The JSON text of an object or array value, or the default.
  std::string GetJson(std::string_view key, std::string_view defaultValue = "{}") const;
  bool HasKey(std::string_view key) const;
  std::vector<std::string> GetKeys() const;
  const nlohmann::json& Values() const { return values; }

 private:
  const nlohmann::json* Find(std::string_view key) const;
  nlohmann::json values = nlohmann::json::object();
};

}  // namespace packages::remoteconfig
