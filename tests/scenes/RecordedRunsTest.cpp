/*
 * Checks how recorded runs are kept on disk, how the daily road gets its seed and bests, and how
 * far ahead a ghost is, all without loading a scene. KeptRun builds a tiny replay, KeepRun stores
 * it in the test's own data folder, and the tests read the files back by name or count them by
 * prefix. Broken JSON is planted in two tests to see that the code carries on and logs one warning
 * each time. The fixture's log supplies those counts, so an unrelated warning would fail them.
 */
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/platform/FileSystem.h"
#include "scenes/DailyRoad.h"
#include "scenes/RunGhost.h"
#include "scenes/RunLibrary.h"
#include "tests/support/TestEngine.h"

namespace {

// The smallest replay with a result: one step of a sixtieth of a second and one input to match it.
// A mode other than "level" gets the endless scene, and -1 stands for no level.
replay::Replay KeptRun(const std::string& mode, nlohmann::ordered_json result, int level = -1) {
  replay::Replay r;
  r.scene = mode == "level" ? "GamePlay" : "Endless";
  r.mode = mode;
  r.level = level;
  r.deltas = {1.0f / 60};
  r.inputs.resize(1);
  r.result = std::move(result);
  return r;
}

class RecordedRunsTest : public testing_support::EngineTest {
 protected:
  std::string Replays() const { return engine::JoinPath(data.Path(), "replays"); }
  // The replays folder must exist, or the iterator throws. Each name that starts with the prefix
  // adds 1, so "run-" leaves the best runs out.
  int Count(const std::string& prefix) const {
    int n = 0;
    for (const auto& entry : std::filesystem::directory_iterator(Replays()))
      n += entry.path().filename().string().rfind(prefix, 0) == 0;
    return n;
  }
};

// Of 25 runs the first five are dropped and 6 to 25 stay, hence the checks on both sides of that
// edge. Run 7 goes 9000 and the others at most 2500, so the later runs must not replace it as the
// best.
TEST_F(RecordedRunsTest, KeepsTheLastTwentyRunsAndTheBestOfEachMode) {
  for (int i = 1; i <= 25; ++i)
    scenes::KeepRun(data.Path(), KeptRun("endless", {{"distance", i == 7 ? 9000.0 : 100.0 * i}}));
  EXPECT_EQ(Count("run-"), scenes::kKeptRecentRuns);
  EXPECT_FALSE(engine::FileExists(engine::JoinPath(Replays(), "run-5.json")));
  EXPECT_TRUE(engine::FileExists(engine::JoinPath(Replays(), "run-6.json")));
  const auto best = replay::ReadReplayFile(engine::JoinPath(Replays(), "best-endless.json"));
  ASSERT_TRUE(best);
  EXPECT_EQ(best->result["distance"], 9000.0);
}

// Finishing counts before time: an unfinished 20 seconds loses to a finished 51, and a finished 80
// beats an unfinished 30. Time decides only between two finished races.
TEST_F(RecordedRunsTest, ARaceIsBestFinishedAndFastest) {
  const struct {
    nlohmann::ordered_json run, best;
    bool beats;
  } cases[] = {
      {{{"finished", true}, {"time", 50.0}}, {{"finished", true}, {"time", 51.0}}, true},
      {{{"finished", true}, {"time", 52.0}}, {{"finished", true}, {"time", 51.0}}, false},
      {{{"finished", true}, {"time", 80.0}}, {{"finished", false}, {"time", 30.0}}, true},
      {{{"finished", false}, {"time", 20.0}}, {{"finished", true}, {"time", 51.0}}, false},
  };
  for (const auto& c : cases)
    EXPECT_EQ(scenes::Beats(KeptRun("level", c.run, 2), KeptRun("level", c.best, 2)), c.beats)
        << c.run.dump() << " against " << c.best.dump();
  EXPECT_EQ(scenes::BestRunPath(data.Path(), KeptRun("level", {}, 2)),
            engine::JoinPath(Replays(), "best-level-2.json"));
}

TEST_F(RecordedRunsTest, ADamagedBestIsSkippedWithOneWarningAndReplaced) {
  // A file stream doesn't create folders, so without this the damaged file would never be written.
  std::filesystem::create_directories(Replays());
  // The stream is a temporary, closed at the end of the statement, so the text is on disk before
  // KeepRun reads it.
  std::ofstream(engine::JoinPath(Replays(), "best-endless.json")) << "{\"format\":";
  scenes::KeepRun(data.Path(), KeptRun("endless", {{"distance", 10.0}}));
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
  const auto best = replay::ReadReplayFile(engine::JoinPath(Replays(), "best-endless.json"));
  ASSERT_TRUE(best);
  EXPECT_EQ(best->result["distance"], 10.0);
}

TEST_F(RecordedRunsTest, EveryDayHasARoadOfItsOwn) {
  EXPECT_EQ(daily::SeedFor("2026-12-24"), daily::SeedFor("2026-12-24"));
  EXPECT_NE(daily::SeedFor("2026-12-24"), daily::SeedFor("2026-12-25"));
  EXPECT_NE(daily::SeedFor("2026-12-24"), daily::SeedFor("2025-12-24"));
  // A valid day comes back unchanged. 2028 is a leap year and has a 29 February, while 2026 has
  // none.
  for (const char* day : {"2026-12-24", "2028-02-29", "2026-01-31"})
    EXPECT_EQ(daily::ParseDate(day), day);
  for (const char* day :
       {"2026-02-29", "2026-13-01", "2026-04-31", "2026-00-10", "26-12-24", "2026-12-2x", ""})
    EXPECT_FALSE(daily::ParseDate(day)) << day;
  EXPECT_TRUE(daily::ParseDate(daily::TodayUtc()));
}

// A run counts as a record if either figure improves. The third run is shorter than 1500 but
// brings 55 coins against 40, so the day's best joins 1500 from one run with 55 from another.
TEST_F(RecordedRunsTest, TheDayKeepsItsFurthestRunAndMostCoins) {
  EXPECT_TRUE(daily::RecordRun(data.Path(), "2026-12-24", 1500, 40));
  EXPECT_FALSE(daily::RecordRun(data.Path(), "2026-12-24", 1200, 30));
  EXPECT_TRUE(daily::RecordRun(data.Path(), "2026-12-24", 1400, 55));
  EXPECT_TRUE(daily::RecordRun(data.Path(), "2026-12-25", 300, 2));
  const daily::DayBest best = daily::BestOf(data.Path(), "2026-12-24");
  EXPECT_DOUBLE_EQ(best.distance, 1500);
  EXPECT_EQ(best.coins, 55);
  EXPECT_DOUBLE_EQ(daily::BestOf(data.Path(), "2026-12-25").distance, 300);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);

  std::ofstream(data.File("daily.json")) << "[1, 2";
  // A file that can't be read counts as a day without runs, so the distance falls back to 0.
  EXPECT_DOUBLE_EQ(daily::BestOf(data.Path(), "2026-12-24").distance, 0);
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
}

// The ghost passes z = 50 at 2.5 s and z = 60 at 3 s. The gap is that time less the present one:
// at z = 50 and 3 s it is 2.5 - 3 = -0.5, so negative means the ghost is ahead.
TEST_F(RecordedRunsTest, TheGhostsGapIsWhenItPassedThePlayersPlace) {
  std::vector<replay::PathSample> path;
  for (int i = 0; i <= 40; ++i) path.push_back({i * 0.25f, 0, 0, i * 5.0f});  // 20 m/s along z
  const struct {
    float z;
    double now, gap;
  } cases[] = {
      {50, 2.5, 0},     // level with the ghost
      {50, 3.0, -0.5},  // the ghost passed here half a second earlier
      {60, 2.5, 0.5},   // the player got here first
  };
  for (const auto& c : cases) {
    const auto gap = scenes::ghost::GapSeconds(path, {0, 0, c.z}, c.now);
    ASSERT_TRUE(gap);
    EXPECT_NEAR(*gap, c.gap, 1e-6) << c.z << " at " << c.now;
  }
  // A path without samples has no passing time, so there is no gap, not a gap of 0.
  EXPECT_FALSE(scenes::ghost::GapSeconds({}, {0, 0, 0}, 1));
}

}  // namespace
