// Feeds arbitrary bytes to the level catalogue reader ("levels.json"): the level selection's
// prices and each level's race (laps, opponents, race type, difficulty, reward, track layout,
// scenery and colours). It always answers at least one level, and exactly one per entry of a
// non-empty list. Race type, difficulty and scenery name an enumerator, every other race value
// lies in the range the race builder accepts, the track's corners make a circuit (or there are
// none, and the oval is raced), colours are opaque channels from 0 to 1, and prices and video
// counts are never negative. A text without a level list gives exactly the built-in levels.
// Every warning names the file.
#include <cmath>
#include <nlohmann/json.hpp>

#include "engine/platform/BoundedFile.h"
#include "engine/platform/BoundedJson.h"
#include "fuzz/FuzzSupport.h"
#include "game/core/LevelCatalogue.h"

namespace {

bool Opaque(const engine::Color& c) {
  auto unit = [](float v) { return v >= 0 && v <= 1; };
  return unit(c.r) && unit(c.g) && unit(c.b) && c.a == 1;
}

template <class T>
bool Within(T value, T low, T high) {
  return value >= low && value <= high;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* bytes, std::size_t size) {
  static const bool quiet = (engine::Debug::SetEcho(false), true);
  (void)quiet;
  const std::string text(fuzz_support::Text(bytes, size));
  const auto json = nlohmann::json::parse(text, nullptr, false);
  // The reader also refuses what is too large or too deep to parse, even where a plain parse
  // would stop early (at a NUL byte, say) and see a list.
  const bool bounded = engine::JsonBoundsProblem(text, engine::kAssetFileLimit).empty();
  const bool hasList =
      bounded && json.is_object() && json.contains("levels") && json["levels"].is_array();

  const engine::LogCapture log;
  const auto levels = catalogue::ParseLevels(text);
  for (const auto& line : log.Lines()) FUZZ_EXPECT(line.text.rfind(catalogue::kLevelsFile, 0) == 0);
  FUZZ_EXPECT(!levels.empty());
  if (hasList && !json["levels"].empty()) FUZZ_EXPECT(levels.size() == json["levels"].size());
  for (const catalogue::LevelEntry& level : levels) {
    namespace racing = packages::racing;
    FUZZ_EXPECT(racing::RaceTypeFromName(racing::RaceTypeName(level.raceType)) == level.raceType);
    FUZZ_EXPECT(racing::AiDifficultyFromName(racing::AiDifficultyName(level.aiDifficulty)) ==
                level.aiDifficulty);
    FUZZ_EXPECT(Within(level.laps, 1, 20));
    FUZZ_EXPECT(Within(level.opponents, 0, 7));
    FUZZ_EXPECT(Within(level.reward, 0, 1000000));
    FUZZ_EXPECT(level.price >= 0 && level.videos >= 0);
    FUZZ_EXPECT(Within(level.straight, 60.0f, 600.0f));
    FUZZ_EXPECT(Within(level.radius, 20.0f, 200.0f));
    FUZZ_EXPECT(Within(level.roadWidth, 8.0f, 30.0f));
    FUZZ_EXPECT(Opaque(level.road) && Opaque(level.ground) && Opaque(level.sky));
    // Corners kept are a circuit; the track races them or its oval, never nothing.
    FUZZ_EXPECT(level.corners.empty() || packages::racing::CircuitLine(level.corners).Usable());
    FUZZ_EXPECT(packages::racing::CircuitLine(catalogue::TrackCorners(level)).Usable());
    FUZZ_EXPECT(catalogue::TrackSceneryFromName(catalogue::TrackSceneryName(level.scenery)) ==
                level.scenery);
  }
  if (!hasList) {
    FUZZ_EXPECT(levels.size() == 12);
    for (std::size_t i = 0; i < levels.size(); ++i) {
      const catalogue::LevelEntry builtIn = catalogue::BuiltInLevel(static_cast<int>(i));
      FUZZ_EXPECT(levels[i].name == "Level " + std::to_string(i + 1));
      FUZZ_EXPECT(levels[i].reward == 100 * static_cast<int>(i + 1));
      FUZZ_EXPECT(levels[i].price == builtIn.price && levels[i].videos == builtIn.videos &&
                  levels[i].productId == builtIn.productId);
    }
  }
  return 0;
}
