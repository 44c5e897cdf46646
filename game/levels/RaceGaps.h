#pragma once
// Gaps between racers in seconds, worked out from how far along the track each one is (in
// checkpoints, fractions included). Each racer's progress is kept against the race clock at
// every tenth of a checkpoint it reaches; the gap from a racer to one behind it is how long ago
// the first was where the second is now. So a car 40 m back at 40 m/s is a second behind, and a
// car that slows in a bend gains no time on the one that took the bend before it.
#include <cstddef>
#include <optional>
#include <vector>

class RaceGaps {
 public:
  explicit RaceGaps(std::size_t racers = 0) : marks(racers) {}

  // Room is kept for each racer's marks up to the progress the race is expected to reach.
  void Reset(std::size_t racers, double expectedProgress = 0);
  // The racer's progress at race time t; progress that goes back (a put-back) is kept at its
  // furthest, so a gap never counts a lap twice.
  void Record(std::size_t racer, double t, double progress);
  double Progress(std::size_t racer) const;
  // Seconds since the racer ahead was where the racer behind is now; empty when either is
  // unknown or the one ahead has not been there.
  std::optional<double> Gap(std::size_t ahead, std::size_t behind) const;

 private:
  static constexpr double kStep = 0.1;
  static constexpr std::size_t kMarksKept = 1024;
  struct Mark {
    double time;
    double progress;
  };
  // Marks at each tenth passed (room for a whole race kept from the first), and the latest
  // sample beyond the last tenth, so a step asks nothing of the heap.
  struct Trail {
    std::vector<Mark> marks;
    Mark latest{0, -1};
    double now = 0;
    double furthest = -1;
  };
  std::optional<double> TimeAt(const Trail& trail, double progress) const;

  std::vector<Trail> marks;
  std::size_t marksKept = kMarksKept;
};
