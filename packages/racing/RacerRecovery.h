#pragma once
// When a racer is put back on the track. A car that is off the drivable surface (farther from
// the racing line than the road and its verge reach), fallen below the line, or upside down
// for offTrackSeconds is put back; so is a computer-driven car that has not gained
// stuckProgress along the track for stuckSeconds (held on a barrel, against a barrier, bumped
// off its line). The race manager does the putting back (RaceManager::PutBack): at the last
// waypoint the racer passed, facing along the track, with no speed.
namespace packages::racing {

struct RecoveryRules {
  bool enabled = true;
  // Across the ground from the racing line; the default suits a 14 m road with a 3 m verge.
  float drivableHalfWidth = 10;
  // This far below the line, a car has fallen off the track.
  float fallDepth = 2;
  // The car's up axis pointing less upward than this reads as upside down (or on its side).
  float uprightLimit = 0.3f;
  float offTrackSeconds = 2;
  float stuckSeconds = 4;
  // In waypoint legs: checkpoints passed plus the share of the current leg.
  float stuckProgress = 0.3f;
};

// What a racer's watch sees in one physics step.
struct RacerObservation {
  float distanceFromLine = 0;
  // Metres below the racing line's height (negative above it).
  float depthBelowLine = 0;
  // The world up component of the car's up axis: 1 upright, -1 on its roof.
  float upright = 1;
  // Checkpoints passed plus the share of the current leg.
  double progress = 0;
  bool computerDriven = false;
};

class RecoveryWatch {
 public:
  // Answers true when the racer is to be put back now; the watch then starts over.
  bool Step(const RecoveryRules& rules, const RacerObservation& seen, float dt);
  // After a put-back (or at the start): progress is counted from here.
  void Restart(double progress);

  float OffTrackTime() const { return offTrack; }
  float StuckTime() const { return stuck; }

 private:
  float offTrack = 0;
  float stuck = 0;
  double best = 0;
  bool started = false;
};

}  // namespace packages::racing
