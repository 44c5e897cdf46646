#pragma once
// The rules of one race type, fed every racer's progress each physics step by the race manager.
// The rules decide who is out, when the race ends and each racer's result; the manager keeps
// counting laps, checkpoints and positions for all of them. MakeRaceRules picks the rules of a
// race type; the catalogue's values for them come in RaceRulesConfig.
#include <memory>
#include <string>
#include <vector>

#include "packages/racing/RaceTypes.h"

namespace packages::racing {

// One racer as the rules see it in a step.
struct RacerProgress {
  std::string name;
  bool isPlayer = false;
  // Checkpoints passed plus the share of the current leg driven; the start line is 1.
  double progress = 0;
  int lapsCompleted = 0;
  // The manager's lap count reached the race's laps.
  bool finished = false;
  // Seconds since the start when it finished, and the order it finished in (1-based).
  float finishTime = 0;
  int finishPlace = 0;
  // 1 = leading, by progress.
  int position = 0;
  float speedKmh = 0;
  // Between the car's heading and its travel, degrees.
  float driftAngle = 0;
  // The car struck something, or was put back on the track, this step.
  bool hit = false;
  int putBacks = 0;
};

enum class Medal { None = 0, Bronze = 1, Silver = 2, Gold = 3 };
std::string_view MedalName(Medal medal);

struct RacerResult {
  // 1-based; 0 while the racer is still racing for a place.
  int place = 0;
  bool out = false;
  // The type's score: trap speed sum (km/h), drift points; 0 for the others.
  double score = 0;
  float time = 0;
  Medal medal = Medal::None;
  // What earns the level's reward: placed first, a medal, the target reached.
  bool rewarded = false;
};

// The catalogue entry's values for the rules, each with its default.
struct RaceRulesConfig {
  // Elimination: the last racer is out every this many seconds.
  float eliminationInterval = 30;
  // Time trial: the whole run's target times, seconds; a medal for each one beaten.
  float goldTime = 90, silverTime = 105, bronzeTime = 120;
  // Checkpoints: the starting clock and what each checkpoint adds, seconds.
  float checkpointStartTime = 30, checkpointExtension = 12;
  // Checkpoints along each lap and speed traps along each lap, as shares of a lap (0..1).
  std::vector<float> checkpoints{0.25f, 0.5f, 0.75f};
  std::vector<float> speedTraps{0.3f, 0.7f};
  // Drift: the least angle and speed that count, and points a second at the least of both.
  float driftMinAngle = 10, driftMinSpeedKmh = 30;
};

class RaceRules {
 public:
  virtual ~RaceRules() = default;
  virtual RaceType Type() const = 0;
  // Opponents take part (a time trial is the player alone).
  virtual bool HasOpponents() const { return true; }
  // Before the first step: the field (the player among them) and the laps to race.
  virtual void Begin(const std::vector<RacerProgress>& field, int laps, int checkpointsPerLap);
  // One step of racing, dt seconds, `now` seconds since the start.
  virtual void Step(const std::vector<RacerProgress>& field, float now, float dt) = 0;
  // The race is over for the player.
  bool Ended() const { return ended; }
  const std::vector<RacerResult>& Results() const { return results; }
  // A line for the race screen: "OUT: Opponent 2", the clock and medal, ...; empty for none.
  virtual std::string HudLine() const { return {}; }
  // Racers knocked out in the last step, by index.
  const std::vector<int>& KnockedOut() const { return knockedOut; }
  // The type's running score of a racer (trap speed sum, drift points); 0 for the types
  // raced for time or place.
  virtual double Score(int) const { return 0; }
  // Whether places go by Score rather than by the road.
  virtual bool Scored() const { return false; }

 protected:
  // Marks the racer out in the place after those still in.
  void KnockOut(int index);
  int RacersIn() const;
  int PlayerIndex() const { return player; }
  // Places those still in by score, highest first (ties by the manager's position), after them
  // those out; the player is rewarded when first. Ends the race.
  void PlaceByScore(const std::vector<RacerProgress>& field, const std::vector<double>& score);
  // Ends the race with the player's result as it stands.
  void End();
  // For the knockout types: the race ends when one racer is left (the winner, rewarded when the
  // player) or the player is out; when the player completes the laps first, by position.
  void SettleLastOneStanding(const std::vector<RacerProgress>& field);

  std::vector<RacerResult> results;
  std::vector<int> knockedOut;
  std::string lastOut;
  int laps = 1;
  int checkpointsPerLap = 1;
  int player = -1;
  bool ended = false;
};

std::unique_ptr<RaceRules> MakeRaceRules(RaceType type, const RaceRulesConfig& config = {});

// Shares of a lap from progress (the start line at progress 1, a lap of checkpointsPerLap).
double LapsDriven(double progress, int checkpointsPerLap);

}  // namespace packages::racing
