/*
 * Serves settings from one in-memory JSON object that mirrors the file. Getters go through Find
 * and setters through Set, and both reach the object through Values, which loads it on first use.
 * A change ends in Persist, which writes the whole object again, so the cost of a write grows with
 * all the settings, not with the one changed.
 */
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
  bool unsaved = false;  // the last write failed, so the file lags behind the values
} store;

nlohmann::json& Values() {
  const std::string path = Prefs::FilePath();
  // The path is compared on each access, so a changed data folder loads its own file instead of
  // taking over the old values.
  if (store.values && store.path == path) return *store.values;
  store.path = path;
  // Set before reading, so that each return below, a missing file included, leaves a valid object.
  store.values = nlohmann::json::object();
  store.unsaved = false;
  ClearStaleTemporary(path);
  const BoundedRead file = ReadBoundedFile(path, kStoredFileLimit);
  if (file.Missing()) return *store.values;
  std::string reason = file.reason;
  if (file.text && Prefs::ReadText(*file.text, *store.values, &reason)) return *store.values;
  // Has to come before the next Persist, which would write over the damaged file.
  const std::string kept = KeepDamagedCopy(path);
  Debug::LogWarning("Settings file " + path + " is damaged (" + reason + "); " +
                    (kept.empty() ? "it could not be kept aside" : "kept it as " + kept) +
                    ", starting with empty settings");
  return *store.values;
}

void Persist() {
  std::string error;
  // After a failure the new values stay in memory, and unsaved makes the next Set write even when
  // its value is unchanged.
  store.unsaved = !WriteFileAtomic(store.path, Values().dump(2), &error);
  if (store.unsaved)
    Debug::LogError("Couldn't save settings to " + store.path + " (" + error + ")");
}

// Stores value under key and writes the file, unless the key already holds that value as the
// getter for its kind would read it and the file has it: setting what is there already (the
// menus do, at every start) costs no write.
template <class Value, class SameKind>
void Set(std::string_view key, Value value, SameKind sameKind) {
  auto& values = Values();
  const std::string name(key);
  auto it = values.find(name);
  // The kind test matters because the library counts 1 and 1.0 as equal: SetFloat(key, 1) over a
  // stored integer 1 must still write, or GetFloat would go on answering its default.
  if (!store.unsaved && it != values.end() && sameKind(*it) && *it == value) return;
  values[name] = std::move(value);
  Persist();
}

const nlohmann::json* Find(std::string_view key) {
  auto& v = Values();
  auto it = v.find(std::string(key));
  // Points into the store, so it holds only until the next change or Reload.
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
  Set(key, value, [](const nlohmann::json& v) { return v.is_number_integer(); });
}

void Prefs::SetFloat(std::string_view key, float value) {
  Set(key, static_cast<double>(value), [](const nlohmann::json& v) { return v.is_number_float(); });
}

void Prefs::SetString(std::string_view key, std::string_view value) {
  Set(key, std::string(value), [](const nlohmann::json& v) { return v.is_string(); });
}

bool Prefs::HasKey(std::string_view key) {
  return Find(key) != nullptr;
}

void Prefs::DeleteKey(std::string_view key) {
  // Deleting an absent key writes nothing.
  if (Values().erase(std::string(key))) Persist();
}

void Prefs::DeleteAll() {
  Values() = nlohmann::json::object();
  Persist();
}

void Prefs::Reload() {
  // Values whose last write failed are lost here.
  store.values.reset();
}

}  // namespace engine
