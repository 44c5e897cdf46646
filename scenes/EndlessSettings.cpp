#include "scenes/EndlessSettings.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "engine/platform/Application.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"

namespace scenes {
namespace {

using nlohmann::json;

constexpr double kMaxLaneOffset = 1000;  // metres either side of the road's centre

class Reader {
 public:
  explicit Reader(const json& root) : root(root) {}

  template <class T>
  void Read(const char* key, T& value, T min, T max) {
    auto it = root.find(key);
    if (it == root.end()) return;
    if (!it->is_number() || (std::is_integral_v<T> && !it->is_number_integer())) {
      Fallback(key, "is not a number");
      return;
    }
    // Compared as a double first: a huge number must not be squeezed into T on the way.
    const double read = it->get<double>();
    if (!(read >= static_cast<double>(min) && read <= static_cast<double>(max))) {
      Fallback(key, "is out of range");
      return;
    }
    value = std::is_integral_v<T> ? it->get<T>() : static_cast<T>(read);
  }
  void Read(const char* key, bool& value) {
    auto it = root.find(key);
    if (it == root.end()) return;
    if (!it->is_boolean()) return Fallback(key, "is not true or false");
    value = it->get<bool>();
  }
  void ReadLanes(const char* key, std::vector<float>& lanes) {
    auto it = root.find(key);
    if (it == root.end()) return;
    if (!it->is_array() || it->size() < 2)
      return Fallback(key, "needs at least two lane positions");
    std::vector<float> read;
    for (const json& x : *it) {
      if (!x.is_number()) return Fallback(key, "holds a value that is not a number");
      const double at = x.get<double>();
      if (!(at >= -kMaxLaneOffset && at <= kMaxLaneOffset))
        return Fallback(key, "holds a lane further than 1000 m from the road's centre");
      read.push_back(static_cast<float>(at));
      if (read.size() > 1 && read.back() <= read[read.size() - 2])
        return Fallback(key, "is not ordered from left to right");
    }
    lanes = std::move(read);
  }

 private:
  void Fallback(const char* key, const char* why) {
    engine::Debug::LogWarning(std::string("Endless settings: '") + key + "' " + why +
                              "; using the default");
  }
  const json& root;
};

}  // namespace

EndlessSettings LoadEndlessSettings(const std::string& path) {
  const engine::BoundedRead file = engine::ReadBoundedFile(path, engine::kAssetFileLimit);
  if (!file.text) {
    engine::Debug::LogWarning("Endless settings: cannot read " + path + " (" + file.reason +
                              "); using defaults");
    return {};
  }
  return ParseEndlessSettings(*file.text, path);
}

EndlessSettings ParseEndlessSettings(std::string_view text, const std::string& origin) {
  EndlessSettings s;
  std::string reason;
  const json root = engine::ParseBoundedJson(text, engine::kAssetFileLimit, &reason);
  if (root.is_discarded() || !root.is_object()) {
    engine::Debug::LogWarning("Endless settings: " + origin + " is " +
                              (root.is_discarded() ? reason : "not a JSON object") +
                              "; using defaults");
    return s;
  }
  Reader r(root);
  r.ReadLanes("lanes", s.lanes);
  // The starting lane is clamped into range by the lane manager, so any whole number will do.
  r.Read("startLane", s.startLane, -1000, 1000);
  r.Read("keyboardControls", s.keyboardControls);
  r.Read("startGameplayTime", s.startGameplayTime, 1.0f, 600.0f);
  r.Read("allowedHits", s.allowedHits, 0, 100);
  r.Read("nextCheckpointDistance", s.nextCheckpointDistance, 50.0f, 100000.0f);
  r.Read("checkpointTime", s.checkpointTime, 0.0f, 600.0f);
  r.Read("checkpointDestroyAfter", s.checkpointDestroyAfter, 0.0f, 60.0f);
  r.Read("startSpeed", s.startSpeed, 0.0f, 1000.0f);
  r.Read("carMass", s.carMass, 1.0f, 100000.0f);
  r.Read("carDrag", s.carDrag, 0.0f, 40.0f);
  r.Read("patchLength", s.patchLength, 20.0f, 2000.0f);
  r.Read("boltValue", s.boltValue, 0.0f, 120.0f);
  r.Read("magnetValue", s.magnetValue, 0.0f, 120.0f);
  r.Read("coinRespawnAfter", s.coinRespawnAfter, 0.0f, 600.0f);
  r.Read("powerUpRespawnAfter", s.powerUpRespawnAfter, 0.0f, 600.0f);
  r.Read("magnetRadius", s.magnetRadius, 0.0f, 100.0f);
  r.Read("cameraHeight", s.cameraHeight, 0.0f, 100.0f);
  r.Read("cameraDistance", s.cameraDistance, 0.0f, 100.0f);
  r.Read("cameraTilt", s.cameraTilt, -89.0f, 89.0f);
  r.Read("minFov", s.minFov, 10.0f, 150.0f);
  r.Read("maxFov", s.maxFov, 10.0f, 150.0f);
  return s;
}

EndlessSettings LoadEndlessSettings() {
  return LoadEndlessSettings(
      engine::JoinPath(engine::Application::AssetsPath(), "endless/run.json"));
}

}  // namespace scenes
