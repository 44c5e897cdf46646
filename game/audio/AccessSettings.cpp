/*
 * Holds the access settings in one process-wide record, backed by a JSON file in the persistent
 * data folder. Current loads that file on first use, and both Save and Apply go through it, so
 * neither works on an unread record. Loading begins with the defaults and overwrites just the
 * members that hold usable values. A change made through the reference from Current reaches the
 * disk with Save and the engine with Apply; neither call does the other's work.
 */
#include "game/audio/AccessSettings.h"

#include <algorithm>
#include <iterator>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Accessibility.h"
#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"
#include "engine/platform/StoredFiles.h"
#include "engine/ui/UISystem.h"

namespace {

using nlohmann::ordered_json;

constexpr const char* kFileName = "AccessSettings.json";

// The path is remembered so that Current can notice when the data folder has changed since the
// load.
struct Store {
  bool loaded = false;
  std::string path;
  AccessSettings settings;
} store;

// Compares with ToString's names, so reading and saving share one spelling. The match is exact:
// "tap" gives TapHalves, "Tap" is refused. On failure the output keeps its earlier value, here the
// default.
template <class E, std::size_t N>
bool ReadChoice(const ordered_json& value, const E (&choices)[N], E& out) {
  if (!value.is_string()) return false;
  for (E choice : choices)
    if (value.get<std::string>() == ToString(choice)) {
      out = choice;
      return true;
    }
  return false;
}

bool ReadFlag(const ordered_json& value, bool& out) {
  if (!value.is_boolean()) return false;
  out = value.get<bool>();
  return true;
}

// Takes listed sizes only. A number written as 100.0 parses as a float and is refused, even where
// 100 is listed.
bool ReadTextSize(const ordered_json& value, int& out) {
  if (!value.is_number_integer()) return false;
  const int size = value.get<int>();
  if (std::find(std::begin(AccessSettings::kTextSizes), std::end(AccessSettings::kTextSizes),
                size) == std::end(AccessSettings::kTextSizes))
    return false;
  out = size;
  return true;
}

// The members that could not be read, in file order; an unknown member is left alone, so a
// newer game's settings do not warn.
std::vector<std::string> ReadMembers(const ordered_json& root, AccessSettings& s) {
  // A new enumerator must be added here as well as to ToString, or its saved name is refused on
  // the next load.
  static constexpr EndlessTouch kTouches[] = {EndlessTouch::Buttons, EndlessTouch::TapHalves,
                                              EndlessTouch::Swipe};
  static constexpr RaceSteering kSteerings[] = {RaceSteering::Buttons, RaceSteering::Drag};
  std::vector<std::string> bad;
  for (const auto& [key, value] : root.items()) {
    bool ok = true;
    if (key == "endlessTouch")
      ok = ReadChoice(value, kTouches, s.endlessTouch);
    else if (key == "raceSteering")
      ok = ReadChoice(value, kSteerings, s.raceSteering);
    else if (key == "mirrored")
      ok = ReadFlag(value, s.mirrored);
    else if (key == "textSize")
      ok = ReadTextSize(value, s.textSize);
    else if (key == "reducedMotion")
      ok = ReadFlag(value, s.reducedMotion);
    else if (key == "highContrast")
      ok = ReadFlag(value, s.highContrast);
    if (!ok) bad.push_back(key);
  }
  return bad;
}

void Read() {
  engine::ClearStaleTemporary(store.path);
  const engine::StoredJsonObject read = engine::ReadStoredJsonObject(store.path);
  if (read.missing) return;
  if (read.object.is_object()) {
    const std::vector<std::string> bad = ReadMembers(read.object, store.settings);
    if (bad.empty()) return;
    std::string names;
    // Two bad members read as 'mirrored', 'textSize' in the warning.
    for (const std::string& key : bad) names += (names.empty() ? "'" : ", '") + key + "'";
    engine::Debug::LogWarning("Access settings " + store.path + ": " + names +
                              (bad.size() == 1 ? " is" : " are") +
                              " not a setting's value; the default is used");
    return;
  }
  // Set aside now because the next Save writes to this same path.
  const std::string kept = engine::KeepDamagedCopy(store.path);
  engine::Debug::LogWarning("Access settings " + store.path + " are damaged (" + read.reason + "); " +
                            (kept.empty() ? "they could not be kept aside" : "kept as " + kept) +
                            ", the defaults are used");
}

}  // namespace

const char* ToString(EndlessTouch value) {
  switch (value) {
    case EndlessTouch::Buttons:
      return "buttons";
    case EndlessTouch::TapHalves:
      return "tap";
    case EndlessTouch::Swipe:
      return "swipe";
  }
  return "buttons";
}

const char* ToString(RaceSteering value) {
  return value == RaceSteering::Drag ? "drag" : "buttons";
}

std::string AccessSettings::FilePath() {
  return engine::JoinPath(engine::Application::PersistentDataPath(), kFileName);
}

AccessSettings& AccessSettings::Current() {
  const std::string path = FilePath();
  if (store.loaded && store.path == path) return store.settings;
  // Starting afresh keeps values from another folder's file out of this one. The loaded flag is
  // set even if the file is missing or damaged, so later calls don't read it again.
  store = Store{};
  store.loaded = true;
  store.path = path;
  Read();
  return store.settings;
}

// Drops unsaved changes; the file is read at the next Current. References handed out earlier stay
// valid but show defaults until then.
void AccessSettings::Reload() {
  store = Store{};
}

void AccessSettings::Save() {
  // This call also fills store.path, which the write below needs.
  const AccessSettings& s = Current();
  ordered_json root = ordered_json::object();
  root["endlessTouch"] = ToString(s.endlessTouch);
  root["raceSteering"] = ToString(s.raceSteering);
  root["mirrored"] = s.mirrored;
  root["textSize"] = s.textSize;
  root["reducedMotion"] = s.reducedMotion;
  root["highContrast"] = s.highContrast;
  std::string error;
  if (!engine::WriteFileAtomic(store.path, root.dump(2), &error))
    engine::Debug::LogError("Could not write the access settings " + store.path + " (" + error +
                            "); they apply until the game closes");
}

void AccessSettings::Apply() {
  const AccessSettings& s = Current();
  // The size is a percentage: 125 gives 1.25. The cast comes first because integer division would
  // give 1.
  engine::UISystem::Get().TextScale(static_cast<float>(s.textSize) / 100);
  engine::Accessibility::ReducedMotion(s.reducedMotion);
  engine::Accessibility::HighContrast(s.highContrast);
}
