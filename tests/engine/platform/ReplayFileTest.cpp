/*
 * Takes recorded runs through both directions of the replay format: ToJson and WriteReplayFile on
 * the way out, FromJson and ReadReplayFile on the way back, with the result compared to the
 * original as a whole. SampleRun supplies the recording the tests start from, and several of them
 * bend it or its JSON text to reach one particular case. An unusable file must give no replay and
 * one warning.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <string>

#include "engine/platform/FileSystem.h"
#include "engine/platform/ReplayFile.h"
#include "tests/support/TestEngine.h"

namespace {

replay::Replay SampleRun() {
  replay::Replay r;
  r.scene = "GamePlay";
  r.seed = 18446744073709551557ull;  // the largest 64-bit prime: the seed keeps every bit
  r.autopilot = false;
  r.mode = "level";
  r.level = 2;
  r.car = 3;
  r.deltas = {1.0f / 60, 1.0f / 60, 0.021f, 1.0f / 60, 1.0f / 60};
  // One entry for each of the five deltas, since a run's inputs are matched to its frames by
  // index.
  r.inputs.resize(5);
  r.inputs[1].held = {"ACCELERATE", "LeftArrow"};
  r.inputs[1].clicks = {"MainMenu/PlayBtn"};
  // The keys stay held from frame 1 but the click does not, so a format that carried the whole
  // previous frame forward would fail the comparison.
  r.inputs[2].held = r.inputs[1].held;
  r.inputs[3].axes = {{"Horizontal", -0.5f}};
  r.inputs[3].pointers = {{1, 0.25f, 0.75f, true}};
  // Same pointer and position as in frame 3 with only the flag turned, so a change of the flag
  // alone has to be stored.
  r.inputs[4].pointers = {{1, 0.25f, 0.75f, false}};
  r.path = {{0, 1, 0.5f, -2}, {0.25f, 1.5f, 0.5f, 4}};
  r.result = {{"finished", true}, {"time", 49.32}};
  r.startFiles = {{{"SavedGame.json", R"({"Coins":120})"}, {"Bests.json", "{}"}}};
  return r;
}

void WriteText(const std::string& path, const std::string& text) {
  // Writes the bytes directly, bypassing the replay writer, so a test can put down text that
  // writer would not produce.
  std::ofstream(path, std::ios::binary) << text;
}

class ReplayFileTest : public testing_support::EngineTest {};

TEST_F(ReplayFileTest, AWrittenRunReadsBackAsItWas) {
  const replay::Replay run = SampleRun();
  const std::string path = data.File("run.json");
  ASSERT_TRUE(replay::WriteReplayFile(path, run));
  const auto read = replay::ReadReplayFile(path);
  ASSERT_TRUE(read);
  EXPECT_EQ(*read, run);
  EXPECT_FALSE(engine::FileExists(path + ".tmp"));
  EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 0);
}

TEST_F(ReplayFileTest, RepeatedFramesAndDeltasAreWrittenOnce) {
  replay::Replay run = SampleRun();
  // All 3600 frames share one delta, so they collapse into a single entry.
  run.deltas.assign(3600, 1.0f / 60);
  run.inputs.assign(3600, {});
  for (int i = 600; i < 1200; ++i) run.inputs[i].held = {"RIGHT"};
  const auto json = replay::ToJson(run);
  EXPECT_EQ(json["deltas"].size(), 1u);
  // The blank frames before 600 need no entry of their own.
  EXPECT_EQ(json["inputs"].size(), 2u);  // RIGHT goes down at 600 and up at 1200
  // 3600 deltas written one by one would go far past this bound.
  EXPECT_LT(json.dump().size(), 600u);
  std::string why;
  // Going through the dumped text tests what a file would hold, including whether 1/60 as a float
  // comes back exactly.
  const auto back = replay::FromJson(nlohmann::json::parse(json.dump()), &why);
  ASSERT_TRUE(back) << why;
  EXPECT_EQ(*back, run);
}

TEST_F(ReplayFileTest, ANewFolderIsKeptAsNoFilesAndAnOlderRecordingAsNoneKept) {
  replay::Replay run = SampleRun();
  // This makes the list of files present but empty, whereas the reset further down removes the
  // list itself. The two must stay distinct after a round trip.
  run.startFiles.emplace();
  std::string why;
  const auto empty = replay::FromJson(nlohmann::json::parse(replay::ToJson(run).dump()), &why);
  ASSERT_TRUE(empty) << why;
  ASSERT_TRUE(empty->startFiles);
  EXPECT_TRUE(empty->startFiles->empty());
  run.startFiles.reset();
  const auto older = replay::FromJson(nlohmann::json::parse(replay::ToJson(run).dump()), &why);
  ASSERT_TRUE(older) << why;
  EXPECT_FALSE(older->startFiles);
}

TEST_F(ReplayFileTest, AnUnusableFileIsSkippedWithOneWarningAndNothingElseIsLost) {
  std::string whole = replay::ToJson(SampleRun()).dump();
  std::string otherVersion = whole;
  // The search relies on dump() writing no blanks around the colon. The replaced lengths, 11 here
  // and 10 below, span the key, the colon and one digit.
  otherVersion.replace(otherVersion.find("\"version\":1"), 11, "\"version\":7");
  std::string uncovered = whole;
  // The text now claims 9 frames while its deltas still cover 5.
  uncovered.replace(uncovered.find("\"frames\":5"), 10, "\"frames\":9");
  const struct {
    const char* name;
    std::string text;
    // A part of the warning to look for, not the whole line.
    const char* reason;
  } cases[] = {
      {"empty", "", "empty"},
      {"truncated", whole.substr(0, whole.size() / 2), "damaged or truncated"},
      {"damaged", std::string(40, '\x7f'), "damaged or truncated"},
      {"wrong version", otherVersion, "of version 7, not 1"},
      {"not a replay", R"({"version":1,"scene":"Endless"})", "not a replay"},
      {"frames without deltas", uncovered, "do not cover its frames"},
      {"a starting file out of the folder",
       R"({"format":"laneshift-replay","version":1,"scene":"Endless","seed":1,)"
       R"("autopilot":false,"mode":"","level":-1,"car":0,"frames":1,)"
       R"("deltas":[[0.016,1]],"inputs":[],"startFiles":{"../SavedGame.json":"{}"}})",
       "damaged starting files"},
      {"a starting file that is not text",
       R"({"format":"laneshift-replay","version":1,"scene":"Endless","seed":1,)"
       R"("autopilot":false,"mode":"","level":-1,"car":0,"frames":1,)"
       R"("deltas":[[0.016,1]],"inputs":[],"startFiles":{"SavedGame.json":7}})",
       "damaged starting files"},
      {"negative delta",
       R"({"format":"laneshift-replay","version":1,"scene":"Endless","seed":1,)"
       R"("autopilot":false,"mode":"","level":-1,"car":0,"frames":1,)"
       R"("deltas":[[-1,1]],"inputs":[]})",
       "damaged frame delta"},
  };
  // A good recording is written before the bad ones are read and checked again after them, to show
  // that refusing one file leaves its neighbours alone.
  const std::string kept = data.File("keep.json");
  ASSERT_TRUE(replay::WriteReplayFile(kept, SampleRun()));
  for (const auto& c : cases) {
    SCOPED_TRACE(c.name);
    // Without this, warnings from earlier cases would add to the count.
    log.Clear();
    const std::string path = data.File("bad.json");
    WriteText(path, c.text);
    EXPECT_FALSE(replay::ReadReplayFile(path));
    // This has to stop the test on failure, because the next line takes the last log line and
    // there might be none.
    ASSERT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
    const std::string& line = log.Lines().back().text;
    EXPECT_NE(line.find(c.reason), std::string::npos) << line;
    EXPECT_NE(line.find(path), std::string::npos) << line;
  }
  const auto stillThere = replay::ReadReplayFile(kept);
  ASSERT_TRUE(stillThere);
  EXPECT_EQ(*stillThere, SampleRun());
}

TEST_F(ReplayFileTest, AMissingFileOrAFolderIsSkippedWithOneWarning) {
  // The second path is the data folder itself, which exists but cannot be read as a file.
  for (const std::string& path : {data.File("none.json"), data.Path()}) {
    log.Clear();
    EXPECT_FALSE(replay::ReadReplayFile(path));
    EXPECT_EQ(log.CountLevel(engine::LogLevel::Warning), 1);
  }
}

}  // namespace
