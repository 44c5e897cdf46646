// Feeds arbitrary bytes to both readers of the level catalogue "levels.json": the race side
// (laps, opponents, race type, difficulty, reward, track shape and colours) and the level
// selection's prices. Each answers at least one level. Race type and difficulty name an
// enumerator, every other race value lies in the range the race builder accepts and colours are
// opaque channels from 0 to 1; prices and video counts are never negative. A text without a level
// list gives exactly the built-in levels of each.
#include <cmath>
#include <nlohmann/json.hpp>

#include "fuzz/FuzzSupport.h"
#include "game/menus/MenuCatalogue.h"
#include "scenes/LevelRaceCatalogue.h"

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
  const bool hasList = json.is_object() && json.contains("levels") && json["levels"].is_array();

  const auto races = scenes::ParseLevelRaceCatalogue(text);
  FUZZ_EXPECT(!races.empty());
  if (hasList && !json["levels"].empty()) FUZZ_EXPECT(races.size() == json["levels"].size());
  for (const scenes::LevelRaceEntry& level : races) {
    namespace racing = packages::racing;
    FUZZ_EXPECT(racing::RaceTypeFromName(racing::RaceTypeName(level.raceType)) == level.raceType);
    FUZZ_EXPECT(racing::AiDifficultyFromName(racing::AiDifficultyName(level.aiDifficulty)) ==
                level.aiDifficulty);
    FUZZ_EXPECT(Within(level.laps, 1, 20));
    FUZZ_EXPECT(Within(level.opponents, 0, 7));
    FUZZ_EXPECT(Within(level.reward, 0, 1000000));
    FUZZ_EXPECT(Within(level.straight, 60.0f, 600.0f));
    FUZZ_EXPECT(Within(level.radius, 20.0f, 200.0f));
    FUZZ_EXPECT(Within(level.roadWidth, 8.0f, 30.0f));
    FUZZ_EXPECT(Opaque(level.road) && Opaque(level.ground) && Opaque(level.sky));
  }
  if (!hasList) {
    FUZZ_EXPECT(races.size() == 12);
    for (std::size_t i = 0; i < races.size(); ++i) {
      FUZZ_EXPECT(races[i].name == "Level " + std::to_string(i + 1));
      FUZZ_EXPECT(races[i].reward == 100 * static_cast<int>(i + 1));
    }
  }

  const auto menu = menus::ParseLevelCatalogue(text);
  FUZZ_EXPECT(!menu.empty());
  for (const LevelAttributes& level : menu) {
    FUZZ_EXPECT(level.TotalVideotoUnlock >= 0 && level.VirtualPrice >= 0);
    FUZZ_EXPECT(std::isfinite(level.RealPrice) && level.RealPrice >= 0);
  }
  if (!hasList) {
    const auto builtIn = menus::DefaultLevelCatalogue();
    FUZZ_EXPECT(menu.size() == builtIn.size());
    for (std::size_t i = 0; i < menu.size(); ++i)
      FUZZ_EXPECT(menu[i].VirtualPrice == builtIn[i].VirtualPrice &&
                  menu[i].RealPrice == builtIn[i].RealPrice &&
                  menu[i].ProductId == builtIn[i].ProductId &&
                  menu[i].TotalVideotoUnlock == builtIn[i].TotalVideotoUnlock);
  }
  return 0;
}
