#pragma once
// The ad networks' clock and mailbox: everything a network reports reaches the game through
// here, on the main thread at the start of a later frame, never inside the call that caused it.
// Times are real (unscaled) seconds. Belongs to the running engine.
#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"

namespace packages::ads {

class Overlay;

class AdScheduler : public engine::System {
 public:
  static AdScheduler& Get();

  // Runs fn in the next frame, or after the given real seconds (never in the current frame).
  void Post(std::function<void()> fn, double afterSeconds = 0);

  // The one full-screen ad on screen, or null.
  Overlay* CurrentOverlay() const { return overlay.get(); }
  // Takes the screen; false (and the overlay is dropped) when another ad is showing.
  bool Present(std::unique_ptr<Overlay> next);

  int Order() const override { return -50; }
  void BeginFrame() override;

 private:
  void RunDueTasks();
  struct Task {
    double due;
    std::uint64_t sequence;
    std::int64_t postedFrame;
    std::function<void()> fn;
  };
  std::vector<Task> tasks;
  std::vector<Task> due;
  std::uint64_t nextSequence = 0;
  std::unique_ptr<Overlay> overlay;
};

}  // namespace packages::ads
