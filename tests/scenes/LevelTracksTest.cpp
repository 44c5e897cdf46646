// Every shipped level races on a circuit of its own: the line through its corners closes on
// itself (end meets start, directions agree), never runs close to another part of itself,
// climbs gently, and the level scene's waypoint path closes the same way; and the computer
// driver, in the player's car and in every opponent's, finishes a lap of each level.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "game/core/GameManager.h"
#include "game/core/LevelCatalogue.h"
#include "game/core/Mode.h"
#include "game/core/SaveData.h"
#include "packages/racing/CircuitLine.h"
#include "packages/racing/RaceManager.h"
#include "packages/vehicle/WaypointContainer.h"
#include "scenes/RunSetup.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using engine::Vec3;
using packages::racing::CircuitLine;

// The road's half width with its verge and barrier, on both sides, with room between.
constexpr float kSeparation = 2 * (6 + 3 + 0.6f) + 10;
constexpr float kSteepestGrade = 0.06f;

float Angle(const Vec3& a, const Vec3& b) {
  return std::acos(std::clamp(glm::dot(glm::normalize(a), glm::normalize(b)), -1.0f, 1.0f));
}

// As the race setup screen stores a difficulty.
const char* SettingName(packages::racing::AiDifficulty difficulty) {
  switch (difficulty) {
    case packages::racing::AiDifficulty::Easy:
      return "Easy";
    case packages::racing::AiDifficulty::Meduim:
      return "Medium";
    case packages::racing::AiDifficulty::Hard:
      return "Hard";
    case packages::racing::AiDifficulty::Custom:
      break;
  }
  return "";
}

class LevelTracksTest : public scene_testing::SceneTest {
 protected:
  LevelTracksTest() : levels(catalogue::LoadLevels()) {}
  ~LevelTracksTest() override {
    scenes::UseAutopilot(false);
    engine::Prefs::DeleteAll();
  }

  // Loads the level race of level index as a one-lap free ride with the level's own field.
  void RaceOneLap(std::size_t index) {
    GameManager::Instance()->InitializeGame();
    SaveData::Instance()->LastSelectedLevel = static_cast<int>(index);
    GameManager::Instance()->gameMode = Mode::Free;
    engine::Prefs::SetInt("Laps", 1);
    engine::Prefs::SetInt("Opponents", levels[index].opponents);
    engine::Prefs::SetString("AiDifficulty", SettingName(levels[index].aiDifficulty));
    scenes::UseAutopilot(true);
    Load("GamePlay");
  }

  std::vector<catalogue::LevelEntry> levels;
};

TEST_F(LevelTracksTest, EveryLevelIsAClosedCircuitOfItsOwn) {
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0) << "the shipped levels read cleanly";
  ASSERT_EQ(levels.size(), 12u);
  std::vector<float> lengths;
  for (const catalogue::LevelEntry& level : levels) {
    ASSERT_GE(level.corners.size(), 3u) << level.name << " has its own layout";
    const CircuitLine line(level.corners);
    ASSERT_TRUE(line.Usable()) << level.name << ": " << line.Problem();
    EXPECT_LT(glm::length(line.End() - line.At(0)), 0.01f) << level.name << ": end meets start";
    EXPECT_LT(Angle(line.EndHeading(), line.Heading(0)), 0.001f) << level.name;
    // Nowhere does the road come near another part of itself.
    std::vector<Vec3> points;
    for (float s = 0; s < line.Length(); s += 2) points.push_back(line.At(s));
    float nearest = 1e9f, steepest = 0;
    for (std::size_t a = 0; a < points.size(); ++a) {
      steepest = std::max(steepest, std::fabs(line.Slope(2.0f * static_cast<float>(a))));
      for (std::size_t b = a + 1; b < points.size(); ++b) {
        const std::size_t apart = std::min(b - a, points.size() - (b - a));
        if (2.0f * static_cast<float>(apart) < 3 * kSeparation) continue;
        nearest =
            std::min(nearest, std::hypot(points[a].x - points[b].x, points[a].z - points[b].z));
      }
    }
    EXPECT_GT(nearest, kSeparation) << level.name;
    EXPECT_LE(steepest, kSteepestGrade) << level.name;
    for (float other : lengths) EXPECT_GT(std::fabs(other - line.Length()), 1.0f) << level.name;
    lengths.push_back(line.Length());
  }
}

TEST_F(LevelTracksTest, TheComputerDriverFinishesALapOfEveryLevelWithTheWholeField) {
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const std::string& name = levels[i].name;
    RaceOneLap(i);
    auto* race = packages::racing::RaceManager::Instance();
    ASSERT_NE(race, nullptr) << name;
    const packages::vehicle::WaypointContainer& path = *race->Path();
    // The path closes as the line does: no leg longer, and no turn sharper, at the seam.
    float longest = 0, sharpest = 0;
    for (int k = 0; k < path.Count(); ++k) {
      longest = std::max(longest, glm::length(path.Point(k + 1) - path.Point(k)));
      sharpest = std::max(
          sharpest, Angle(path.Point(k) - path.Point(k - 1), path.Point(k + 1) - path.Point(k)));
    }
    EXPECT_LE(longest, 10.5f) << name;
    EXPECT_LT(sharpest, 0.4f) << name;
    // The countdown, and a lap at no less than 9 m/s.
    const float budget = 10 + CircuitLine(levels[i].corners).Length() / 9;
    bool done = false;
    for (float t = 0; t < budget && !done; t += 0.5f) {
      StepSeconds(0.5f);
      done = std::all_of(race->Racers().begin(), race->Racers().end(),
                         [](const packages::racing::Racer& r) { return r.finished; });
    }
    ASSERT_EQ(race->Racers().size(), static_cast<std::size_t>(levels[i].opponents) + 1) << name;
    for (const packages::racing::Racer& r : race->Racers()) {
      EXPECT_TRUE(r.finished) << name << ": " << r.name << " within " << budget << " s";
      EXPECT_LE(r.putBacks, 1) << name << ": " << r.name;
    }
  }
}

}  // namespace
