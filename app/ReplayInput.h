#pragma once
// The input stage of a recorded run. Both systems run right after the input system has fixed
// the frame's input: the recorder notes what the game is about to see, the player puts the
// recorded frame in its place, so the game sees exactly what it saw when the run was recorded,
// whatever the window or the computer driver injects meanwhile.
#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/platform/ReplayFile.h"

namespace app {

// The frame's input as the game sees it once the input system has committed it.
replay::InputFrame CaptureInput();

class InputRecorder final : public engine::System {
 public:
  int Order() const override { return -999; }
  void BeginFrame() override;
  void SceneUnloading(engine::Scene& scene) override;
  // Buttons clicked by name before the frame about to begin.
  void NoteClicks(const std::vector<std::string>& names) { pendingClicks = names; }
  const std::vector<replay::InputFrame>& Frames() const { return frames; }
  // Told the name of each scene about to go, while its objects still exist.
  std::function<void(const std::string&)> runSceneUnloading;

 private:
  std::vector<replay::InputFrame> frames;
  std::vector<std::string> pendingClicks;
};

class InputPlayer final : public engine::System {
 public:
  explicit InputPlayer(const replay::Replay& recorded) : recorded(recorded) {}
  int Order() const override { return -999; }
  // Before frame `frame`: drops what the window injected and presses the recorded pointers, so
  // on-screen controls are hit as they were.
  void BeforeFrame(long frame);
  void BeginFrame() override;

 private:
  const replay::Replay& recorded;
  long frame = -1;
};

}  // namespace app
