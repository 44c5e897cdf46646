/*
 * Answers typed reads from one JSON object, falling back to the caller's default when a value does
 * not fit. The getters look the key up through Find and check the type before converting, because
 * a mismatched get would throw. The constructor accepts nothing but an object, which the lookup
 * and the key listing rely on.
 */
#include "packages/remoteconfig/RuntimeConfig.h"

#include <cmath>
#include <limits>

namespace packages::remoteconfig {

RuntimeConfig::RuntimeConfig(nlohmann::json v) {
  if (v.is_object()) values = std::move(v);
}

const nlohmann::json* RuntimeConfig::Find(std::string_view key) const {
  auto it = values.find(key);
  return it == values.end() ? nullptr : &*it;
}

bool RuntimeConfig::GetBool(std::string_view key, bool defaultValue) const {
  const auto* v = Find(key);
  if (!v) return defaultValue;
  if (v->is_boolean()) return v->get<bool>();
  // Any number but zero is true, so 0.5 is; strings must match exactly, so "True" gives the
  // default.
  if (v->is_number()) return v->get<double>() != 0;
  if (v->is_string()) {
    const auto& s = v->get_ref<const std::string&>();
    if (s == "true") return true;
    if (s == "false") return false;
  }
  return defaultValue;
}

long long RuntimeConfig::GetLong(std::string_view key, long long defaultValue) const {
  const auto* v = Find(key);
  if (!v || !v->is_number()) return defaultValue;
  // Read directly, as a double holds whole numbers exactly only up to 2^53.
  if (v->is_number_integer()) return v->get<long long>();
  const double d = v->get<double>();
  // Casting a double outside the range of long long is undefined; 9e18 stays just under its limit
  // of about 9.22e18. The cast drops the fraction, so 2.9 gives 2 and -2.9 gives -2.
  if (!std::isfinite(d) || std::abs(d) > 9e18) return defaultValue;
  return static_cast<long long>(d);
}

int RuntimeConfig::GetInt(std::string_view key, int defaultValue) const {
  const long long wide = GetLong(key, defaultValue);
  if (wide < std::numeric_limits<int>::min() || wide > std::numeric_limits<int>::max())
    return defaultValue;
  return static_cast<int>(wide);
}

float RuntimeConfig::GetFloat(std::string_view key, float defaultValue) const {
  const auto* v = Find(key);
  if (!v || !v->is_number()) return defaultValue;
  return v->get<float>();
}

std::string RuntimeConfig::GetString(std::string_view key, std::string_view defaultValue) const {
  const auto* v = Find(key);
  if (!v || !v->is_string()) return std::string(defaultValue);
  return v->get<std::string>();
}

std::string RuntimeConfig::GetJson(std::string_view key, std::string_view defaultValue) const {
  const auto* v = Find(key);
  if (!v || !v->is_structured()) return std::string(defaultValue);
  return v->dump();
}

bool RuntimeConfig::HasKey(std::string_view key) const {
  // A key holding JSON null is present here, although the typed getters answer their default for
  // it.
  return Find(key) != nullptr;
}

std::vector<std::string> RuntimeConfig::GetKeys() const {
  std::vector<std::string> keys;
  for (auto it = values.begin(); it != values.end(); ++it) keys.push_back(it.key());
  return keys;
}

}  // namespace packages::remoteconfig
