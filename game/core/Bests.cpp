#include "game/core/Bests.h"

#include <charconv>
#include <cmath>
#include <limits>
#include <map>
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/StoredFiles.h"

namespace {

using nlohmann::ordered_json;

constexpr const char* kFileName = "Bests.json";

struct Store {
  bool loaded = false;
  std::string path;
  float endlessDistance = 0;
  std::map<std::string, float, std::less<>> laps;
} store;

// The double nearest the float's shortest text, so the file shows 1962.3, not
// 1962.300048828125.
double Shortest(float value) {
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  double out = 0;
  std::from_chars(text, end, out);
  return out;
}

// A best is a positive number of metres or seconds that a float holds.
bool Positive(const ordered_json& value, float& out) {
  if (!value.is_number()) return false;
  const double d = value.get<double>();
  if (!(d > 0 && d <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

void Warn(const std::string& what) {
  engine::Debug::LogWarning("Bests file " + store.path + ": " + what);
}

void ReadEntries(const ordered_json& root) {
  for (const auto& [key, value] : root.items()) {
    if (key == "endlessDistance") {
      if (!Positive(value, store.endlessDistance))
        Warn("'endlessDistance' is not a positive number; dropped");
    } else if (key == "bestLaps") {
      if (!value.is_object()) Warn("'bestLaps' is not an object; dropped");
      if (value.is_object())
        for (const auto& [track, lap] : value.items()) {
          float seconds = 0;
          if (Positive(lap, seconds))
            store.laps[track] = seconds;
          else
            Warn("'bestLaps." + track + "' is not a positive number of seconds; dropped");
        }
    } else {
      Warn("'" + key + "' is not a best; dropped");
    }
  }
}

Store& Loaded() {
  const std::string path = Bests::FilePath();
  if (store.loaded && store.path == path) return store;
  store = Store{};
  store.loaded = true;
  store.path = path;
  engine::ClearStaleTemporary(path);
  const engine::BoundedRead file = engine::ReadBoundedFile(path, engine::kStoredFileLimit);
  if (file.Missing()) return store;
  std::string reason = file.reason;
  ordered_json root(ordered_json::value_t::discarded);
  if (file.text)
    root = engine::ParseBoundedJson<ordered_json>(*file.text, engine::kStoredFileLimit, &reason);
  if (file.text && !root.is_discarded() && !root.is_object()) reason = "not a JSON object";
  if (root.is_object()) {
    ReadEntries(root);
    return store;
  }
  const std::string kept = engine::KeepDamagedCopy(path);
  engine::Debug::LogWarning("Bests file " + path + " is damaged (" + reason + "); " +
                            (kept.empty() ? "it could not be kept aside" : "kept it as " + kept) +
                            ", the bests start empty");
  return store;
}

void Write() {
  ordered_json root = ordered_json::object();
  if (store.endlessDistance > 0) root["endlessDistance"] = Shortest(store.endlessDistance);
  if (!store.laps.empty()) {
    ordered_json& laps = root["bestLaps"] = ordered_json::object();
    for (const auto& [track, seconds] : store.laps) laps[track] = Shortest(seconds);
  }
  std::string error;
  if (!engine::WriteFileAtomic(store.path, root.dump(2), &error))
    engine::Debug::LogError("Could not write the bests file " + store.path + " (" + error +
                            "); the bests are kept until the next try");
}

}  // namespace

std::string Bests::FilePath() {
  return engine::JoinPath(engine::Application::PersistentDataPath(), kFileName);
}

float Bests::EndlessDistance() {
  return Loaded().endlessDistance;
}

bool Bests::RecordEndlessDistance(float metres) {
  Store& s = Loaded();
  if (!(metres > s.endlessDistance) || !std::isfinite(metres)) return false;
  s.endlessDistance = metres;
  Write();
  return true;
}

std::optional<float> Bests::BestLap(std::string_view track) {
  const Store& s = Loaded();
  const auto it = s.laps.find(track);
  if (it == s.laps.end()) return std::nullopt;
  return it->second;
}

bool Bests::RecordLap(std::string_view track, float seconds) {
  Store& s = Loaded();
  if (!(seconds > 0) || !std::isfinite(seconds)) return false;
  const auto it = s.laps.find(track);
  if (it != s.laps.end() && !(seconds < it->second)) return false;
  s.laps.insert_or_assign(std::string(track), seconds);
  Write();
  return true;
}

void Bests::Reload() {
  store = Store{};
}
