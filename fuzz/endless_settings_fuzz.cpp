// Feeds arbitrary bytes to the reader of the endless run's tuning file "endless/run.json". Every
// value read is either its default or, when the text holds a usable number for it, exactly that
// number, and always within the reader's range; lanes stay at least two and ordered from left
// to right. A text that is not a JSON object gives all the defaults.
#include <cmath>
#include <nlohmann/json.hpp>
#include <type_traits>

#include "fuzz/FuzzSupport.h"
#include "scenes/EndlessSettings.h"

namespace {

using nlohmann::json;
using scenes::EndlessSettings;

// A number read from the file: the default, or the file's value converted as the loader does.
template <class T>
void ExpectRead(const json& root, const char* key, T read, T fallback, T low, T high) {
  FUZZ_EXPECT(read >= low && read <= high);
  if (read == fallback) return;
  auto it = root.find(key);
  FUZZ_EXPECT(it != root.end() && it->is_number());
  FUZZ_EXPECT(it->get<T>() == read);
  // A whole number must not reach the range by wrapping around.
  if constexpr (std::is_integral_v<T>)
    FUZZ_EXPECT(it->get<double>() >= low && it->get<double>() <= high);
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  const std::string_view text = fuzz_support::Text(bytes, size);
  const EndlessSettings s = scenes::ParseEndlessSettings(text, "fuzz");
  const EndlessSettings d;

  json root = json::parse(text, nullptr, false);
  if (!root.is_object()) root = json::object();

  FUZZ_EXPECT(s.lanes.size() >= 2);
  for (std::size_t i = 0; i < s.lanes.size(); ++i) {
    FUZZ_EXPECT(std::isfinite(s.lanes[i]));
    if (i > 0) FUZZ_EXPECT(s.lanes[i] > s.lanes[i - 1]);
  }
  if (s.lanes != d.lanes)
    FUZZ_EXPECT(root.contains("lanes") && root["lanes"].size() == s.lanes.size());
  if (s.keyboardControls != d.keyboardControls)
    FUZZ_EXPECT(root.contains("keyboardControls") && root["keyboardControls"].is_boolean());

  ExpectRead(root, "startLane", s.startLane, d.startLane, -1000, 1000);
  ExpectRead(root, "startGameplayTime", s.startGameplayTime, d.startGameplayTime, 1.0f, 600.0f);
  ExpectRead(root, "allowedHits", s.allowedHits, d.allowedHits, 0, 100);
  ExpectRead(root, "nextCheckpointDistance", s.nextCheckpointDistance, d.nextCheckpointDistance,
             50.0f, 100000.0f);
  ExpectRead(root, "checkpointTime", s.checkpointTime, d.checkpointTime, 0.0f, 600.0f);
  ExpectRead(root, "checkpointDestroyAfter", s.checkpointDestroyAfter, d.checkpointDestroyAfter,
             0.0f, 60.0f);
  ExpectRead(root, "startSpeed", s.startSpeed, d.startSpeed, 0.0f, 1000.0f);
  ExpectRead(root, "carMass", s.carMass, d.carMass, 1.0f, 100000.0f);
  ExpectRead(root, "carDrag", s.carDrag, d.carDrag, 0.0f, 40.0f);
  ExpectRead(root, "patchLength", s.patchLength, d.patchLength, 20.0f, 2000.0f);
  ExpectRead(root, "boltValue", s.boltValue, d.boltValue, 0.0f, 120.0f);
  ExpectRead(root, "magnetValue", s.magnetValue, d.magnetValue, 0.0f, 120.0f);
  ExpectRead(root, "coinRespawnAfter", s.coinRespawnAfter, d.coinRespawnAfter, 0.0f, 600.0f);
  ExpectRead(root, "powerUpRespawnAfter", s.powerUpRespawnAfter, d.powerUpRespawnAfter, 0.0f,
             600.0f);
  ExpectRead(root, "magnetRadius", s.magnetRadius, d.magnetRadius, 0.0f, 100.0f);
  ExpectRead(root, "cameraHeight", s.cameraHeight, d.cameraHeight, 0.0f, 100.0f);
  ExpectRead(root, "cameraDistance", s.cameraDistance, d.cameraDistance, 0.0f, 100.0f);
  ExpectRead(root, "cameraTilt", s.cameraTilt, d.cameraTilt, -89.0f, 89.0f);
  ExpectRead(root, "minFov", s.minFov, d.minFov, 10.0f, 150.0f);
  ExpectRead(root, "maxFov", s.maxFov, d.maxFov, 10.0f, 150.0f);
  return 0;
}
