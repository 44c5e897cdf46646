#include "engine/platform/Prefs.h"

#include <nlohmann/json.hpp>
#include <optional>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/StoredFiles.h"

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
  ClearStaleTemporary(path);
  const BoundedRead file = ReadBoundedFile(path, kStoredFileLimit);
  if (file.Missing()) return *store.values;
  std::string reason = file.reason;
  if (file.text && Prefs::ReadText(*file.text, *store.values, &reason)) return *store.values;
  const std::string kept = KeepDamagedCopy(path);
  Debug::LogWarning("Settings file " + path + " is damaged (" + reason + "); " +
                    (kept.empty() ? "it could not be kept aside" : "kept it as " + kept) +
                    ", starting with empty settings");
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

bool Prefs::ReadText(std::string_view text, nlohmann::json& values, std::string* reason) {
  std::string why;
  nlohmann::json parsed = ParseBoundedJson(text, kStoredFileLimit, &why);
  if (!parsed.is_discarded() && !parsed.is_object()) why = "not a JSON object";
  if (!why.empty()) {
    if (reason) *reason = std::move(why);
    return false;
  }
  values = std::move(parsed);
  return true;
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
