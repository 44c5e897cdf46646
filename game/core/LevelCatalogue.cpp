/*
 * Turns the text of the level list into level records. kLevels ties together the file, the list's
 * key, the function that reads its entries and the one that supplies the built-in levels;
 * ParseLevels hands the shared reader a text, LoadLevels hands it none. Each entry starts as the
 * built-in level of its position, and the record's own members are then offered to the entry to
 * overwrite, so defaults and file values meet in one record. Corners are tested as a circuit
 * before they are kept, and TrackCorners later chooses between them and the oval.
 */
#include "game/core/LevelCatalogue.h"

#include "game/core/AiSkillCatalogue.h"
#include "game/core/CatalogueReader.h"
#include "game/core/RaceRulesCatalogue.h"

namespace catalogue {
namespace {

constexpr int kBuiltInLevels = 12;

// The circuit's corners, kept only when they make a circuit.
void ReadCorners(const CatalogueEntry& track, LevelEntry& out) {
  // Gathered aside, because a non-empty out.corners is what makes TrackCorners leave the oval; it
  // may be filled only once the corners have passed.
  std::vector<packages::racing::CircuitCorner> corners;
  for (const CatalogueEntry& item : track.Items("corners")) {
    if (!item.Present()) {
      // The corners on either side of a skipped one become neighbours, and the rest must still
      // make a circuit.
      item.Warn("is not an object; skipped");
      continue;
    }
    packages::racing::CircuitCorner c;
    item.Number("x", c.x, -2000.0f, 2000.0f);
    item.Number("z", c.z, -2000.0f, 2000.0f);
    item.Number("radius", c.radius, 14.0f, 400.0f);
    item.Number("height", c.height, 0.0f, 20.0f);
    corners.push_back(c);
  }
  // Having no corners is a valid choice of the oval, so it gives no warning.
  if (corners.empty()) return;
  const packages::racing::CircuitLine line(corners);
  if (line.Usable())
    out.corners = std::move(corners);
  else
    track.Warn("has corners that make no circuit (the line " + line.Problem() +
               "); using the oval");
}

void ReadTrack(const CatalogueEntry& track, LevelEntry& out) {
  track.Number("straight", out.straight, 60.0f, 600.0f);
  track.Number("radius", out.radius, 20.0f, 200.0f);
  track.Number("roadWidth", out.roadWidth, 8.0f, 30.0f);
  ReadCorners(track, out);
  track.Name("scenery", out.scenery, TrackSceneryFromName, TrackSceneryName);
  track.Colour("road", out.road);
  track.Colour("ground", out.ground);
  track.Colour("sky", out.sky);
}

LevelEntry ReadLevel(const CatalogueEntry& level, int index) {
  namespace racing = packages::racing;
  // The defaults depend on the position: index 4 starts as "Level 5" at 2000 coins with reward
  // 500. Members that BuiltInLevel leaves alone start from LevelEntry's initialisers.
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
  out.customAi = ReadAiSkill(level.Block("ai"));
  ReadTrack(level.Block("track"), out);
  ReadRaceRules(level.Block("rules"), out.rules);
  return out;
}

// Every entry is a level: one that is no object is the built-in level of its number.
std::vector<LevelEntry> LevelsOf(const CatalogueList& list) {
  std::vector<LevelEntry> levels;
  for (std::size_t i = 0; i < list.Size(); ++i) {
    const CatalogueEntry level = list.Entry(i);
    if (!level.Present()) level.Warn("is not an object; using the built-in level");
    // An entry that is no object is still read and pushed; dropping the third would turn the
    // fourth into level 3.
    levels.push_back(ReadLevel(level, static_cast<int>(i)));
  }
  return levels;
}

constexpr CatalogueKind<LevelEntry> kLevels{kLevelsFile, "levels", "the built-in levels", LevelsOf,
                                            BuiltInLevels};

}  // namespace

std::optional<TrackScenery> TrackSceneryFromName(std::string_view name) {
  // Searches by the names TrackSceneryName gives, so each spelling is kept once. The match is
  // exact, capitals included, and a new enumerator must be added to this list as well or its name
  // is not found.
  for (TrackScenery s :
       {TrackScenery::Hills, TrackScenery::Desert, TrackScenery::Snow, TrackScenery::Night})
    if (TrackSceneryName(s) == name) return s;
  return std::nullopt;
}

std::string_view TrackSceneryName(TrackScenery scenery) {
  switch (scenery) {
    case TrackScenery::Hills:
      return "hills";
    case TrackScenery::Desert:
      return "desert";
    case TrackScenery::Snow:
      return "snow";
    case TrackScenery::Night:
      return "night";
  }
  // Reached only by a value that is none of the enumerators.
  return "hills";
}

std::vector<packages::racing::CircuitCorner> TrackCorners(const LevelEntry& level) {
  return level.corners.empty() ? packages::racing::OvalCorners(level.straight, level.radius)
                               : level.corners;
}

LevelEntry BuiltInLevel(int index) {
  LevelEntry level;
  level.name = "Level " + std::to_string(index + 1);
  // The first level is free, and each later one costs 500 more: index 11 costs 5500 coins and pays
  // 1200.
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
