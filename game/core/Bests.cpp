/*
 * Holds the bests in one Store shared by the whole program and mirrors it to a JSON file. Every
 * query and record goes through Loaded, which fills the store on first use and again when the data
 * folder changes. A record that beats the stored value changes the store first, then Write
 * rebuilds the whole text from it and replaces the file.
 */
#include "game/core/Bests.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <limits>
#include <nlohmann/json.hpp>
#include <string>
#include <utility>
#include <vector>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/AtomicFileWriter.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/StoredFiles.h"

namespace {

using nlohmann::ordered_json;

constexpr const char* kFileName = "Bests.json";

// Room enough that recording a best during a race asks nothing of the heap.
constexpr std::size_t kTracksReserved = 64;
constexpr std::size_t kTextReserved = 4096;

struct Store {
  bool loaded = false;
  // The data folder the bests were read from, and the file in it.
  std::string folder;
  std::string path;
  engine::AtomicFileWriter file;
  float endlessDistance = 0;
  // By track name, in order.
  std::vector<std::pair<std::string, float>> laps;
  // The file's text, rebuilt in place at each write.
  std::string text;
} store;

// Gives the first lap whose name is not below the track's, which may be a neighbour or the end:
// with laps A and C, looking for B lands on C. Callers must therefore compare the name before
// using the result. The search relies on the laps staying sorted.
auto FindLap(std::vector<std::pair<std::string, float>>& laps, std::string_view track) {
  return std::lower_bound(laps.begin(), laps.end(), track,
                          [](const auto& lap, std::string_view name) { return lap.first < name; });
}

// Inserts a new track at the place FindLap gives, which keeps the vector sorted for the next
// search. It overwrites without comparing times, so RecordLap has to check first that the lap is
// faster.
void SetLap(std::string_view track, float seconds) {
  const auto it = FindLap(store.laps, track);
  if (it != store.laps.end() && it->first == track)
    it->second = seconds;
  else
    store.laps.emplace(it, std::string(track), seconds);
}

// Appends the float's shortest text, so the file shows 1962.3, not 1962.300048828125.
void AppendNumber(std::string& out, float value) {
  // The shortest text of a float fits well within 32 characters, so the conversion's error code is
  // not looked at. No terminating zero is written, hence the append up to the end pointer.
  char text[32];
  const auto end = std::to_chars(text, text + sizeof text, value).ptr;
  out.append(text, end);
}

void AppendQuoted(std::string& out, std::string_view name) {
  static constexpr char kHex[] = "0123456789abcdef";
  out += '"';
  for (const char c : name) {
    // Where char is signed, a UTF-8 byte such as 0xC3 is negative and would pass for a control
    // character; as unsigned it is copied unchanged.
    const auto byte = static_cast<unsigned char>(c);
    if (c == '"' || c == '\\') {
      out += '\\';
      out += c;
    } else if (byte < 0x20) {
      out.append("\\u00");
      out += kHex[byte >> 4];
      out += kHex[byte & 15];
    } else {
      out += c;
    }
  }
  out += '"';
}

// The bests as JSON, laid out two spaces a level.
void Compose(std::string& out) {
  out.clear();
  const bool distance = store.endlessDistance > 0;
  if (!distance && store.laps.empty()) {
    out = "{}";
    return;
  }
  out += "{\n";
  if (distance) {
    out += "  \"endlessDistance\": ";
    AppendNumber(out, store.endlessDistance);
    // JSON allows no comma after the last member, so one is written only when the laps follow.
    if (!store.laps.empty()) out += ',';
    out += '\n';
  }
  if (!store.laps.empty()) {
    out += "  \"bestLaps\": {\n";
    for (std::size_t i = 0; i < store.laps.size(); ++i) {
      out += "    ";
      AppendQuoted(out, store.laps[i].first);
      out += ": ";
      AppendNumber(out, store.laps[i].second);
      out += i + 1 < store.laps.size() ? ",\n" : "\n";
    }
    out += "  }\n";
  }
  out += '}';
}

// A best is a positive number of metres or seconds that a float holds.
bool Positive(const ordered_json& value, float& out) {
  if (!value.is_number()) return false;
  const double d = value.get<double>();
  // Written as a negated test so that NaN is refused too. The upper bound comes before the cast,
  // since converting a double beyond the float range is undefined.
  if (!(d > 0 && d <= std::numeric_limits<float>::max())) return false;
  out = static_cast<float>(d);
  return true;
}

void Warn(const std::string& what) {
  engine::Debug::LogWarning("Bests file " + store.path + ": " + what);
}

// Takes what is usable and drops the rest entry by entry, so one bad lap does not cost the others.
// Dropped keys also vanish from the file at the next write, because Compose writes only what the
// store holds.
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
            SetLap(track, seconds);
          else
            Warn("'bestLaps." + track + "' is not a positive number of seconds; dropped");
        }
    } else {
      Warn("'" + key + "' is not a best; dropped");
    }
  }
}

Store& Loaded() {
  const std::string& folder = engine::Application::PersistentDataPath();
  if (store.loaded && store.folder == folder) return store;
  store = Store{};
  // Set before the file is read, so a missing or damaged file is not read and reported again on
  // every call.
  store.loaded = true;
  store.folder = folder;
  const std::string path = Bests::FilePath();
  // Must be set before ReadEntries, whose warnings name the file by it.
  store.path = path;
  store.file = engine::AtomicFileWriter(path);
  store.laps.reserve(kTracksReserved);
  store.text.reserve(kTextReserved);
  engine::ClearStaleTemporary(path);
  const engine::StoredJsonObject read = engine::ReadStoredJsonObject(path);
  if (read.missing) return store;
  if (read.object.is_object()) {
    ReadEntries(read.object);
    return store;
  }
  const std::string kept = engine::KeepDamagedCopy(path);
  engine::Debug::LogWarning("Bests file " + path + " is damaged (" + read.reason + "); " +
                            (kept.empty() ? "it could not be kept aside" : "kept it as " + kept) +
                            ", the bests start empty");
  return store;
}

// Writes the whole store each time, so after a failure the next improved best also carries the
// unsaved ones, provided the store was not reset in between.
void Write() {
  Compose(store.text);
  std::string error;
  if (!store.file.Write(store.text, &error))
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
  // The negated comparison refuses NaN as well as an equal or shorter run; infinity passes it and
  // needs the second test. The best starts at 0, so a zero or negative distance is never recorded.
  if (!(metres > s.endlessDistance) || !std::isfinite(metres)) return false;
  s.endlessDistance = metres;
  Write();
  return true;
}

std::optional<float> Bests::BestLap(std::string_view track) {
  Store& s = Loaded();
  const auto it = FindLap(s.laps, track);
  if (it == s.laps.end() || it->first != track) return std::nullopt;
  return it->second;
}

bool Bests::RecordLap(std::string_view track, float seconds) {
  Store& s = Loaded();
  if (!(seconds > 0) || !std::isfinite(seconds)) return false;
  const auto it = FindLap(s.laps, track);
  // An equal time does not count as faster, so it causes no write.
  if (it != s.laps.end() && it->first == track && !(seconds < it->second)) return false;
  SetLap(track, seconds);
  Write();
  return true;
}

// Also forgets any best whose write failed, as memory was its only place.
void Bests::Reload() {
  store = Store{};
}
