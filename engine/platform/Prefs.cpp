#include "engine/platform/Prefs.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/FileSystem.h"

namespace engine {
namespace {
struct Store {
  std::optional<nlohmann::json> values;
  std::string path;
} store;

nlohmann::json& Values() {
  const std::string path = Prefs::FilePath();
  if (store.values && store.path == path) return *store.values;
  store.path = path;
  store.values = nlohmann::json::object();
  if (auto text = ReadFile(path)) {
    auto parsed = nlohmann::json::parse(*text, nullptr, false);
    if (parsed.is_object()) {
      store.values = std::move(parsed);
    } else {
      Debug::LogWarning("Settings file " + path + " is damaged; starting with empty settings");
      RenameFile(path, path + ".damaged");
    }
  }
  return *store.values;
}

void Persist() {
  std::string error;
  if (!WriteFileAtomic(store.path, Values().dump(2), &error))
    Debug::LogError("Couldn't save settings to " + store.path + " (" + error + ")");
}

const nlohmann::json* Find(std::string_view key) {
  auto& v = Values();
  auto it = v.find(std::string(key));
  return it == v.end() ? nullptr : &*it;
}
}  // namespace

std::string Prefs::FilePath() {
  return JoinPath(Application::PersistentDataPath(), "prefs.json");
}

int Prefs::GetInt(std::string_view key, int defaultValue) {
  const auto* v = Find(key);
  return v && v->is_number_integer() ? v->get<int>() : defaultValue;
}

float Prefs::GetFloat(std::string_view key, float defaultValue) {
  const auto* v = Find(key);
  return v && v->is_number_float() ? v->get<float>() : defaultValue;
}

std::string Prefs::GetString(std::string_view key, std::string_view defaultValue) {
  const auto* v = Find(key);
  return v && v->is_string() ? v->get<std::string>() : std::string(defaultValue);
}

void Prefs::SetInt(std::string_view key, int value) {
  Values()[std::string(key)] = value;
  Persist();
}

void Prefs::SetFloat(std::string_view key, float value) {
  Values()[std::string(key)] = static_cast<double>(value);
  Persist();
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Values()[std::string(key)] = std::string(value);
  Persist();
}

bool Prefs::HasKey(std::string_view key) {
  return Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
  if (Values().erase(std::string(key))) Persist();
}

void Prefs::DeleteAll() {
  Values() = nlohmann::json::object();
  Persist();
}

void Prefs::Reload() {
  store.values.reset();
}

}  // namespace engine
