/*
 * Checks the options for recording a run, playing one back and choosing a daily date. One test
 * reads accepted values back from the options, and the other pairs refused command lines with the
 * start of their error.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "app/CommandLine.h"

namespace {

using Args = std::vector<std::string>;

TEST(ReplayOptionTest, TakesTheRecordedRunOptions) {
  const app::ParseResult parsed = app::ParseCommandLine(
      {"--headless", "--seconds", "30", "--record", "run.json", "--daily", "2026-12-24"});
  const auto* options = std::get_if<app::Options>(&parsed);
  ASSERT_NE(options, nullptr) << std::get<std::string>(parsed);
  EXPECT_EQ(options->replay.recordFile, "run.json");
  EXPECT_EQ(options->replay.dailyDate, "2026-12-24");
  // Recording leaves the replay file unset, which is how the two kinds of run can be told apart.
  EXPECT_FALSE(options->replay.replayFile);

  const app::ParseResult played =
      app::ParseCommandLine({"--headless", "--replay", "run.json", "--replay-speed", "4"});
  const auto* replay = std::get_if<app::Options>(&played);
  ASSERT_NE(replay, nullptr) << std::get<std::string>(played);
  EXPECT_EQ(replay->replay.replayFile, "run.json");
  EXPECT_EQ(replay->replay.replaySpeed, 4);
}

// An empty file name is refused just like a missing one, and a date must have the year first. The
// last three cases show that a replay cannot be combined with a run length, a date or a recording,
// since the file already settles the run.
TEST(ReplayOptionTest, RefusesWhatCannotBePlayed) {
  const struct {
    Args args;
    std::string error;
  } cases[] = {
      {{"--record"}, "--record needs a file"},
      {{"--replay", ""}, "--replay needs a file"},
      {{"--replay", "a.json", "--replay-speed", "3"}, "--replay-speed needs 1, 2 or 4"},
      {{"--daily", "24-12-2026"}, "--daily needs a date as YYYY-MM-DD"},
      {{"--daily"}, "--daily needs a date as YYYY-MM-DD"},
      {{"--replay", "a.json", "--seconds", "5"}, "--replay plays the run the file holds"},
      {{"--replay", "a.json", "--daily", "2026-12-24"}, "--replay plays the run the file holds"},
      {{"--replay", "a.json", "--record", "b.json"}, "--replay plays the run the file holds"},
  };
  for (const auto& c : cases) {
    const app::ParseResult parsed = app::ParseCommandLine(c.args);
    const auto* error = std::get_if<std::string>(&parsed);
    ASSERT_NE(error, nullptr) << c.args[0];
    EXPECT_EQ(error->rfind(c.error, 0), 0u) << *error;
  }
}

}  // namespace
