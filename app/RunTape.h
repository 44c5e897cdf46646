#pragma once
// A run's replay on the command line: --replay plays one back with its recorded inputs and
// deltas, --record writes the run's, and every endless run and level race is kept in the data
// folder (RunLibrary.h). --daily sets up the day's endless road and keeps its bests.
#include <map>
#include <optional>
#include <string>

#include "app/CommandLine.h"
#include "app/ReplayInput.h"
#include "engine/core/Engine.h"
#include "engine/platform/ReplayFile.h"

namespace app {

class RunTape {
 public:
  // Before the first scene: reads --replay and points options at its run (scene, seed, driver
  // and frame count, scripted input dropped), or turns --daily into its scene and seed. False,
  // with a message on stderr, when the file or the date cannot be used.
  static bool Resolve(Options& options, std::optional<replay::Replay>& playing);

  RunTape(const Options& options, std::optional<replay::Replay> playing, engine::Engine& engine);
  ~RunTape();
  RunTape(const RunTape&) = delete;
  RunTape& operator=(const RunTape&) = delete;
  bool Playing() const { return playing.has_value(); }
  // The data folder's files as the session started, kept with every recording of it.
  void StartedFrom(std::map<std::string, std::string> files) { startFiles = std::move(files); }
  // The delta frame `frame` runs with: the recorded one when playing.
  float Delta(long frame, float live) const;
  // Before frame `frame`, with the buttons the script clicked by name for it.
  void BeforeFrame(long frame, const std::vector<std::string>& clicked);
  void AfterFrame(float delta);
  // The recording so far, described as the run in the active scene; empty when playing one
  // back or before the first frame.
  std::optional<replay::Replay> RunSoFar() const;
  // Writes --record and keeps the run in the data folder when the game ran an endless run or
  // a level race; call once the last frame has run.
  void Finish();

 private:
  replay::Replay Recorded() const;
  // The recording so far, with the mode, level and result of the run in scene.
  replay::Replay Describe(const std::string& scene) const;
  // Keeps the recording in the data folder when scene is an endless run or a level race.
  void KeepRunOf(const std::string& scene);

  const Options& options;
  std::optional<replay::Replay> playing;
  InputRecorder* recorder = nullptr;
  InputPlayer* player = nullptr;
  std::vector<float> deltas;
  std::vector<replay::PathSample> path;
  std::map<std::string, std::string> startFiles;
};

}  // namespace app
