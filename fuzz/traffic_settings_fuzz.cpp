// Feeds arbitrary bytes to the reader of the endless run's traffic file "endless/traffic.json".
// The spawn delay is a finite number of seconds, not negative; every model kept is one the
// traffic builder knows, with 0 to 64 copies and a finite positive top speed. A text that is not
// a JSON object gives the defaults.
#include <algorithm>
#include <cmath>
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "scenes/endless/TrafficBuilder.h"

using scenes::endless::TrafficModelCount;
using scenes::endless::TrafficSettings;

namespace {

bool Same(const TrafficSettings& a, const TrafficSettings& b) {
  return a.trafficSpawnDelay == b.trafficSpawnDelay &&
         std::equal(a.models.begin(), a.models.end(), b.models.begin(), b.models.end(),
                    [](const TrafficModelCount& x, const TrafficModelCount& y) {
                      return x.model == y.model && x.count == y.count &&
                             x.maximumSpeed == y.maximumSpeed;
                    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  static const auto known = scenes::endless::TrafficModelNames();
  const std::string_view text = fuzz_support::Text(bytes, size);
  const TrafficSettings settings = scenes::endless::ParseTrafficSettings(text, "fuzz");

  FUZZ_EXPECT(std::isfinite(settings.trafficSpawnDelay) && settings.trafficSpawnDelay >= 0);
  for (const TrafficModelCount& m : settings.models) {
    FUZZ_EXPECT(std::find(known.begin(), known.end(), m.model) != known.end());
    FUZZ_EXPECT(m.count >= 0 && m.count <= 64);
    FUZZ_EXPECT(std::isfinite(m.maximumSpeed) && m.maximumSpeed > 0);
  }
  if (!nlohmann::json::parse(text, nullptr, false).is_object())
    FUZZ_EXPECT(Same(settings, TrafficSettings()));
  return 0;
}
