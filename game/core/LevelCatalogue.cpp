#include "game/core/LevelCatalogue.h"

#include "game/core/CatalogueReader.h"

namespace catalogue {
namespace {

constexpr int kBuiltInLevels = 12;

void ReadTrack(const CatalogueEntry& track, LevelEntry& out) {
  track.Number("straight", out.straight, 60.0f, 600.0f);
  track.Number("radius", out.radius, 20.0f, 200.0f);
  track.Number("roadWidth", out.roadWidth, 8.0f, 30.0f);
  track.Colour("road", out.road);
  track.Colour("ground", out.ground);
  track.Colour("sky", out.sky);
}

LevelEntry ReadLevel(const CatalogueEntry& level, int index) {
  namespace racing = packages::racing;
  LevelEntry out = BuiltInLevel(index);
  level.Text("name", out.name);
  level.Number("price", out.price, 0, 100000000);
  level.Number("videos", out.videos, 0, 1000);
  level.Text("productId", out.productId);
  level.Number("laps", out.laps, 1, 20);
  level.Number("opponents", out.opponents, 0, 7);
  level.Name("raceType", out.raceType, racing::RaceTypeFromName, racing::RaceTypeName);
  level.Name("aiDifficulty", out.aiDifficulty, racing::AiDifficultyFromName,
             racing::AiDifficultyName);
  level.Number("reward", out.reward, 0, 1000000);
  ReadTrack(level.Block("track"), out);
  return out;
}

// Every entry is a level: one that is no object is the built-in level of its number.
std::vector<LevelEntry> LevelsOf(const CatalogueList& list) {
  std::vector<LevelEntry> levels;
  for (std::size_t i = 0; i < list.Size(); ++i) {
    const CatalogueEntry level = list.Entry(i);
    if (!level.Present()) level.Warn("is not an object; using the built-in level");
    levels.push_back(ReadLevel(level, static_cast<int>(i)));
  }
  return levels;
}

constexpr CatalogueKind<LevelEntry> kLevels{kLevelsFile, "levels", "the built-in levels", LevelsOf,
                                            BuiltInLevels};

}  // namespace

LevelEntry BuiltInLevel(int index) {
  LevelEntry level;
  level.name = "Level " + std::to_string(index + 1);
  level.price = index * 500;
  level.productId = "com.nbx.duelrun.level" + std::to_string(index + 1);
  level.reward = 100 * (index + 1);
  return level;
}

std::vector<LevelEntry> BuiltInLevels() {
  std::vector<LevelEntry> levels;
  for (int i = 0; i < kBuiltInLevels; ++i) levels.push_back(BuiltInLevel(i));
  return levels;
}

std::vector<LevelEntry> ParseLevels(std::string_view text) {
  return ReadCatalogue(kLevels, text);
}

std::vector<LevelEntry> LoadLevels() {
  return ReadCatalogue(kLevels, std::nullopt);
}

}  // namespace catalogue
