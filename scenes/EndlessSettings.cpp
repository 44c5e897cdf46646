/*
 * Turns the JSON settings of the endless run into an EndlessSettings, starting from the struct's
 * own defaults and replacing them key by key. The overload without arguments supplies the asset
 * path, the next reads the file under a size limit, and ParseEndlessSettings hands the parsed root
 * to a Reader that checks each key. A file that can't be read or parsed yields plain defaults,
 * while one bad value costs only its own key; both log a warning and the scene still builds.
 */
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

constexpr double kMaxLaneOffset = 1000;   // metres either side of the road's centre
constexpr double kMaxRampDistance = 1e7;  // metres, far past any run
constexpr double kMaxRampCars = 1000;

// Keeps a reference to the parsed root, so the root must outlive the reader. A target is written
// only after its whole value has passed: a missing key leaves it alone silently, a bad one leaves
// it alone with a warning.
class Reader {
 public:
  explicit Reader(const json& root) : root(root) {}

  // T is deduced from the value and both limits together, so they must share one type: 1.0f for a
  // float setting, 0 for an int.
  template <class T>
  void Read(const char* key, T& value, T min, T max) {
    auto it = root.find(key);
    if (it == root.end()) return;
    // For an integral setting, 3.0 is refused as well as "3", since the parser stores it as a
    // floating-point number.
    if (!it->is_number() || (std::is_integral_v<T> && !it->is_number_integer())) {
      Fallback(key, "is not a number");
      return;
    }
    // Compared as a double first: a huge number must not be squeezed into T on the way.
    const double read = it->get<double>();
    // Both limits are inclusive. The test is negated so that a NaN, which fails every comparison,
    // would be refused too.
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
    // AddPickups sweeps its coin arc into a neighbouring lane; with a single lane that neighbour
    // would be index -1.
    if (!it->is_array() || it->size() < 2)
      return Fallback(key, "needs at least two lane positions");
    // Filled aside, so a bad entry halfway through can't leave a mix of file and default lanes.
    std::vector<float> read;
    for (const json& x : *it) {
      if (!x.is_number()) return Fallback(key, "holds a value that is not a number");
      const double at = x.get<double>();
      if (!(at >= -kMaxLaneOffset && at <= kMaxLaneOffset))
        return Fallback(key, "holds a lane further than 1000 m from the road's centre");
      read.push_back(static_cast<float>(at));
      // Compared after narrowing to float, so two positions that round to the same float count as
      // equal and are refused. For example, -3, 0, 0 fails at the third entry.
      if (read.size() > 1 && read.back() <= read[read.size() - 2])
        return Fallback(key, "is not ordered from left to right");
    }
    lanes = std::move(read);
  }
  void ReadRamp(const char* key, std::vector<TrafficStage>& ramp) {
    auto it = root.find(key);
    if (it == root.end()) return;
    if (!it->is_array() || it->empty()) return Fallback(key, "needs a list of stages");
    std::vector<TrafficStage> read;
    for (const json& stage : *it) {
      if (!stage.is_object()) return Fallback(key, "holds a stage that is not an object");
      const auto distance = stage.find("distance");
      const auto cars = stage.find("cars");
      const auto scale = stage.find("speedScale");
      if (distance == stage.end() || !distance->is_number() || cars == stage.end() ||
          !cars->is_number_integer() || (scale != stage.end() && !scale->is_number()))
        return Fallback(key, "holds a stage without a distance and a whole number of cars");
      // Compared as doubles first, like every other value.
      const double at = distance->get<double>();
      const double count = cars->get<double>();
      // speedScale is optional; 1.0 applies when a stage leaves it out.
      const double factor = scale == stage.end() ? 1.0 : scale->get<double>();
      if (!(at >= 0 && at <= kMaxRampDistance) || !(count >= 0 && count <= kMaxRampCars) ||
          !(factor >= 0.1 && factor <= 10))
        return Fallback(key, "holds a stage out of range");
      // Distances must rise strictly: 0, 500, 500 fails at the third stage, and the whole default
      // ramp stays.
      if (!read.empty() && at <= read.back().distance)
        return Fallback(key, "is not ordered by distance");
      read.push_back({static_cast<float>(at), static_cast<int>(count), static_cast<float>(factor)});
    }
    ramp = std::move(read);
  }

 private:
  // Only logs. The default survives because callers return without having touched their target.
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

// The origin serves only to name the source in the warning.
EndlessSettings ParseEndlessSettings(std::string_view text, const std::string& origin) {
  EndlessSettings s;
  std::string reason;
  const json root = engine::ParseBoundedJson(text, engine::kAssetFileLimit, &reason);
  // A discarded root means the parse failed and reason says why; otherwise the text parsed, but to
  // something like an array, which has no keys to look up.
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
  // AddPickups places pickups in proportion to this length: at 200 the scale is 2, so coins in a
  // line stand 10 apart instead of 5.
  r.Read("patchLength", s.patchLength, 20.0f, 2000.0f);
  r.Read("boltValue", s.boltValue, 0.0f, 120.0f);
  r.Read("magnetValue", s.magnetValue, 0.0f, 120.0f);
  r.Read("coinRespawnAfter", s.coinRespawnAfter, 0.0f, 600.0f);
  r.Read("powerUpRespawnAfter", s.powerUpRespawnAfter, 0.0f, 600.0f);
  r.Read("magnetRadius", s.magnetRadius, 0.0f, 100.0f);
  // Room in a patch: the line runs from 15 % to 50 % of it, the arc from 55 % to 90 %.
  r.Read("coinsPerLine", s.coinsPerLine, 0, 8);
  r.Read("coinsPerArc", s.coinsPerArc, 0, 8);
  // The lower limit of 1 matters here and for magnetEvery, because AddPickups takes the patch
  // index modulo both and zero would divide by zero. A boltEvery of 4 puts bolts in patches 0, 4,
  // 8; a magnetEvery of 4 puts magnets in 1, 5, 9.
  r.Read("boltEvery", s.boltEvery, 1, 1000);
  r.Read("magnetEvery", s.magnetEvery, 1, 1000);
  r.Read("boltAfterCoinArc", s.boltAfterCoinArc);
  r.ReadRamp("trafficRamp", s.trafficRamp);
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
