/*
 * Turns a replay into JSON and back, and reads and writes it as a file. ToJson packs the per-frame
 * lists: deltas as [value, count] runs, inputs as [frame, input] entries where the input changes.
 * FromJson unpacks them to one entry per frame, checking them on the way, and hands out a replay
 * only once no check has refused it. The two must change together, and a change to the layout
 * calls for a new kReplayVersion, since FromJson takes no other.
 */
#include "engine/platform/ReplayFile.h"

#include <cmath>

#include "engine/core/Log.h"
#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "engine/platform/FileSystem.h"

namespace replay {
namespace {
constexpr const char* kFormat = "laneshift-replay";
// The engine caps a frame at a third of a second; a longer recorded delta is damage.
constexpr float kLongestDelta = 1.0f / 3.0f;

using Json = nlohmann::json;
using OrderedJson = nlohmann::ordered_json;

// Empty lists are left out, so an idle frame is written as {}; ReadFrame leaves a list that is
// absent empty.
OrderedJson FrameJson(const InputFrame& frame) {
  OrderedJson out = OrderedJson::object();
  if (!frame.held.empty()) out["held"] = frame.held;
  if (!frame.clicks.empty()) out["clicks"] = frame.clicks;
  if (!frame.axes.empty()) {
    OrderedJson axes = OrderedJson::object();
    for (const AxisSample& axis : frame.axes) axes[axis.name] = axis.value;
    out["axes"] = axes;
  }
  if (!frame.pointers.empty()) {
    OrderedJson pointers = OrderedJson::array();
    for (const PointerSample& p : frame.pointers) pointers.push_back({p.id, p.x, p.y, p.pressed});
    out["pointers"] = pointers;
  }
  return out;
}

bool Finite(const Json& value) {
  return value.is_number() && std::isfinite(value.get<double>());
}

// On false the frame may be partly filled, so the caller must drop it.
bool ReadFrame(const Json& json, InputFrame& frame) {
  if (!json.is_object()) return false;
  if (auto held = json.find("held"); held != json.end()) {
    if (!held->is_array()) return false;
    for (const Json& name : *held) {
      if (!name.is_string()) return false;
      frame.held.push_back(name.get<std::string>());
    }
  }
  if (auto clicks = json.find("clicks"); clicks != json.end()) {
    if (!clicks->is_array()) return false;
    for (const Json& name : *clicks) {
      if (!name.is_string()) return false;
      frame.clicks.push_back(name.get<std::string>());
    }
  }
  if (auto axes = json.find("axes"); axes != json.end()) {
    if (!axes->is_object()) return false;
    for (const auto& [name, value] : axes->items()) {
      if (!Finite(value)) return false;
      frame.axes.push_back({name, value.get<float>()});
    }
  }
  if (auto pointers = json.find("pointers"); pointers != json.end()) {
    if (!pointers->is_array()) return false;
    for (const Json& p : *pointers) {
      // The size is tested first because indexing a const array past its end is undefined.
      if (!p.is_array() || p.size() != 4 || !p[0].is_number_integer() || !Finite(p[1]) ||
          !Finite(p[2]) || !p[3].is_boolean())
        return false;
      frame.pointers.push_back(
          {p[0].get<int>(), p[1].get<float>(), p[2].get<float>(), p[3].get<bool>()});
    }
  }
  return true;
}

// A missing field and one of the wrong type both give false; the exception the library throws for
// a type mismatch ends here.
template <class T>
bool Field(const Json& json, const char* name, T& out) {
  auto it = json.find(name);
  if (it == json.end()) return false;
  try {
    out = it->get<T>();
  } catch (const std::exception&) {
    return false;
  }
  return true;
}

// A starting file is one of the folder's own, never a path out of it.
bool StartFileName(const std::string& name) {
  // A backslash separates folders on Windows, and a NUL would cut the name short wherever it is
  // passed as a C string.
  return !name.empty() && name.size() <= 128 && name != "." && name != ".." &&
         name.find('/') == std::string::npos && name.find('\\') == std::string::npos &&
         name.find('\0') == std::string::npos;
}

std::optional<Replay> Refuse(std::string* why, std::string reason) {
  if (why) *why = std::move(reason);
  return std::nullopt;
}
}  // namespace

double Replay::Seconds() const {
  double seconds = 0;
  for (float delta : deltas) seconds += delta;
  return seconds;
}

OrderedJson ToJson(const Replay& replay) {
  OrderedJson out;
  out["format"] = kFormat;
  out["version"] = kReplayVersion;
  out["scene"] = replay.scene;
  out["seed"] = replay.seed;
  out["autopilot"] = replay.autopilot;
  out["mode"] = replay.mode;
  out["level"] = replay.level;
  out["car"] = replay.car;
  if (!replay.date.empty()) out["date"] = replay.date;
  out["frames"] = replay.Frames();
  OrderedJson deltas = OrderedJson::array();
  // Equal neighbours join into one run: deltas 0.25, 0.25, 0.125 are written as
  // [[0.25,2],[0.125,1]]. A run starts at 1, so i moves on each time.
  for (std::size_t i = 0; i < replay.deltas.size();) {
    std::size_t run = 1;
    while (i + run < replay.deltas.size() && replay.deltas[i + run] == replay.deltas[i]) ++run;
    deltas.push_back({replay.deltas[i], run});
    i += run;
  }
  out["deltas"] = deltas;
  OrderedJson inputs = OrderedJson::array();
  // Frame 0 is compared with an empty input because FromJson starts from one. With five frames
  // idle, idle, LEFT, LEFT, idle, entries are written for frames 2 and 4 only.
  for (std::size_t i = 0; i < replay.inputs.size(); ++i)
    if (i == 0 ? !(replay.inputs[0] == InputFrame{}) : !(replay.inputs[i] == replay.inputs[i - 1]))
      inputs.push_back({i, FrameJson(replay.inputs[i])});
  out["inputs"] = inputs;
  OrderedJson path = OrderedJson::array();
  for (const PathSample& s : replay.path) path.push_back({s.time, s.x, s.y, s.z});
  out["path"] = path;
  out["result"] = replay.result;
  if (replay.startFiles) out["startFiles"] = *replay.startFiles;
  return out;
}

std::optional<Replay> FromJson(const Json& json, std::string* why) {
  if (!json.is_object() || json.value("format", "") != kFormat) return Refuse(why, "not a replay");
  int version = 0;
  if (!Field(json, "version", version)) return Refuse(why, "without a version");
  // Tested before the other fields, so a file of another version is reported as that and not as
  // damaged.
  if (version != kReplayVersion)
    return Refuse(
        why, "of version " + std::to_string(version) + ", not " + std::to_string(kReplayVersion));
  Replay r;
  long frames = 0;
  if (!Field(json, "scene", r.scene) || r.scene.empty() || !Field(json, "seed", r.seed) ||
      !Field(json, "autopilot", r.autopilot) || !Field(json, "mode", r.mode) ||
      !Field(json, "level", r.level) || !Field(json, "car", r.car) ||
      !Field(json, "frames", frames))
    return Refuse(why, "missing what the run started from");
  if (json.contains("date") && !Field(json, "date", r.date))
    return Refuse(why, "holding a date that is not text");
  if (frames < 1) return Refuse(why, "without a frame");
  const Json& deltas = json.value("deltas", Json());
  if (!deltas.is_array()) return Refuse(why, "without frame deltas");
  for (const Json& run : deltas) {
    if (!run.is_array() || run.size() != 2 || !Finite(run[0]) || !run[1].is_number_unsigned())
      return Refuse(why, "holding a damaged frame delta");
    const float delta = run[0].get<float>();
    const long count = run[1].get<long>();
    // The room left is taken by subtraction, so a huge count cannot overflow a sum, and it is
    // refused before insert allocates for it. With 5 frames and 3 covered, a count of 2 passes and
    // 3 does not.
    if (!(delta > 0 && delta <= kLongestDelta) || count < 1 || count > frames - r.Frames())
      return Refuse(why, "holding a damaged frame delta");
    r.deltas.insert(r.deltas.end(), static_cast<std::size_t>(count), delta);
  }
  if (r.Frames() != frames) return Refuse(why, "truncated: its deltas do not cover its frames");
  const Json& inputs = json.value("inputs", Json());
  if (!inputs.is_array()) return Refuse(why, "without inputs");
  r.inputs.assign(static_cast<std::size_t>(frames), InputFrame{});
  long next = 0;
  InputFrame current;
  for (const Json& change : inputs) {
    if (!change.is_array() || change.size() != 2 || !change[0].is_number_unsigned())
      return Refuse(why, "holding a damaged input");
    const long at = change[0].get<long>();
    InputFrame frame;
    // Entries must not go backwards. One at the same frame as the last is taken and replaces it,
    // as that frame has not been filled yet.
    if (at < next || at >= frames || !ReadFrame(change[1], frame))
      return Refuse(why, "holding a damaged input");
    // An input holds until the next change. With five frames and entries at 2 and 4, frames 0 and
    // 1 get the empty input, 2 and 3 the first entry, and the loop after this one gives frame 4
    // the second.
    for (long i = next; i < at; ++i) r.inputs[static_cast<std::size_t>(i)] = current;
    current = std::move(frame);
    next = at;
  }
  for (long i = next; i < frames; ++i) r.inputs[static_cast<std::size_t>(i)] = current;
  if (const auto path = json.find("path"); path != json.end()) {
    if (!path->is_array()) return Refuse(why, "holding a damaged path");
    for (const Json& s : *path) {
      if (!s.is_array() || s.size() != 4 || !Finite(s[0]) || !Finite(s[1]) || !Finite(s[2]) ||
          !Finite(s[3]))
        return Refuse(why, "holding a damaged path");
      r.path.push_back(
          {s[0].get<float>(), s[1].get<float>(), s[2].get<float>(), s[3].get<float>()});
    }
  }
  // Json and OrderedJson are different types, so the result is carried over as text. Anything but
  // an object is passed over and leaves the default empty object.
  if (const auto result = json.find("result"); result != json.end() && result->is_object())
    r.result = OrderedJson::parse(result->dump());
  if (const auto files = json.find("startFiles"); files != json.end()) {
    if (!files->is_object()) return Refuse(why, "holding damaged starting files");
    // Made before the loop, so an empty object gives a set but empty map (a new folder), distinct
    // from a file without the field.
    r.startFiles.emplace();
    for (const auto& [name, text] : files->items()) {
      if (!StartFileName(name) || !text.is_string())
        return Refuse(why, "holding damaged starting files");
      (*r.startFiles)[name] = text.get<std::string>();
    }
  }
  return r;
}

bool WriteReplayFile(const std::string& path, const Replay& replay) {
  std::string error;
  if (engine::WriteFileAtomic(path, ToJson(replay).dump(), &error)) return true;
  engine::Debug::LogWarning("Replay: cannot write " + path + ": " + error);
  return false;
}

std::optional<Replay> ReadReplayFile(const std::string& path) {
  const engine::BoundedRead read = engine::ReadBoundedFile(path, kReplayFileLimit);
  std::string why;
  std::optional<Replay> replay;
  if (!read.text) {
    why = read.reason;
  } else if (read.text->empty()) {
    why = "empty";
  } else {
    const Json json = engine::ParseBoundedJson(*read.text, kReplayFileLimit, &why);
    if (!json.is_discarded()) replay = FromJson(json, &why);
    // Compares with the exact words ParseBoundedJson gives; if those change, the longer text is no
    // longer used.
    if (json.is_discarded() && why == "not valid JSON")
      why = "not valid JSON (damaged or truncated)";
  }
  if (!replay) engine::Debug::LogWarning("Replay: skipped " + path + ", which is " + why);
  return replay;
}

}  // namespace replay
