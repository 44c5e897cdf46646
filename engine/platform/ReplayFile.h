#pragma once
// A recorded run: what it started from (scene, seed, driver, level, car), the controls held in
// every frame, every frame's delta and, a few times a second, where the player's car was. Stored
// as a small versioned JSON file; frames that repeat the one before are not written, and runs of
// equal deltas are written once with their count. Reading never throws: an empty, truncated,
// damaged or unknown-version file gives one warning in the log and no replay.
#include <cstdint>
#include <map>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

namespace replay {

inline constexpr int kReplayVersion = 1;
// A run of an hour at 60 frames a second, each frame with its own delta and input, stays below.
inline constexpr std::size_t kReplayFileLimit = std::size_t{64} << 20;

// A finger or the mouse, at a fraction of the screen's width and height from its top left.
struct PointerSample {
  int id = 0;
  float x = 0;
  float y = 0;
  bool pressed = false;
  bool operator==(const PointerSample&) const = default;
};

struct AxisSample {
  std::string name;
  float value = 0;
  bool operator==(const AxisSample&) const = default;
};

// The input of one frame as the game saw it: held keys ("LeftArrow"), gamepad buttons
// ("pad:South") and virtual buttons ("LEFT"), the sticks, the pointers, and the buttons a script
// clicked by name just before the frame.
struct InputFrame {
  std::vector<std::string> held;
  std::vector<std::string> clicks;
  std::vector<AxisSample> axes;
  std::vector<PointerSample> pointers;
  bool operator==(const InputFrame&) const = default;
};

// Where the player's car was, `time` simulated seconds into the run.
struct PathSample {
  float time = 0;
  float x = 0;
  float y = 0;
  float z = 0;
  bool operator==(const PathSample&) const = default;
};

struct Replay {
  std::string scene;  // the scene the run starts in
  std::uint64_t seed = 0;
  bool autopilot = false;
  std::string mode;  // "endless", "level" or "daily"
  int level = -1;    // the level raced, -1 outside a race
  int car = 0;
  std::string date;                // the daily road's date, YYYY-MM-DD
  std::vector<float> deltas;       // one per frame
  std::vector<InputFrame> inputs;  // one per frame
  std::vector<PathSample> path;    // the car's path at a low rate
  nlohmann::ordered_json result = nlohmann::ordered_json::object();  // how the run ended
  // The data folder's own JSON files as the session started (name, text; none in a new
  // folder): a replay plays from them, not from what the folder holds by then. Unset in a file
  // written before they were kept.
  std::optional<std::map<std::string, std::string>> startFiles;

  long Frames() const { return static_cast<long>(deltas.size()); }
  double Seconds() const;
  bool operator==(const Replay&) const = default;
};

nlohmann::ordered_json ToJson(const Replay& replay);
// The replay in json, or nothing with *why completing "the replay file is …".
std::optional<Replay> FromJson(const nlohmann::json& json, std::string* why);

// Written to a temporary file beside path and renamed over it; false (with a warning) on failure.
bool WriteReplayFile(const std::string& path, const Replay& replay);
// The replay at path, or nothing with one warning naming the file and what is wrong with it.
std::optional<Replay> ReadReplayFile(const std::string& path);

}  // namespace replay
