#pragma once
// The race as the player reads it: the gaps in seconds to the car ahead and the car behind
// (RaceGaps.h, from every racer's progress along the waypoints), each racer's best lap, and
// the results table's rows in finishing order. Follows the race manager's racers every physics
// step from GO; texts are rewritten only when the tenths they show change.
#include <optional>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/levels/RaceGaps.h"

namespace engine {
class Text;
}
namespace packages::racing {
class RaceManager;
}

struct RaceResultRow {
  int place = 0;
  std::string name;
  bool isPlayer = false;
  bool finished = false;
  bool out = false;
  // Seconds from GO to the finish, once finished.
  float totalTime = 0;
  std::optional<float> bestLap;
  // The race type's score (trap speed sum, drift points), when it places by one.
  std::optional<double> score;
};

class RaceStandings : public engine::Behaviour {
 public:
  engine::Ref<packages::racing::RaceManager> manager;
  engine::Ref<engine::Text> gapAheadText;
  engine::Ref<engine::Text> gapBehindText;

  const RaceGaps& Gaps() const { return gaps; }
  // Seconds to the car just ahead of the player and from the car just behind; empty without one.
  std::optional<double> GapAhead() const;
  std::optional<double> GapBehind() const;
  std::optional<float> BestLap(std::size_t racer) const;
  // Finished racers by finishing place, then the rest by their place on the road, those knocked
  // out last, the last out first; for a race type placed by score, all still in by score.
  std::vector<RaceResultRow> Results() const;
  // "1.2 s"
  static std::string GapText(double seconds);

  void FixedUpdate() override;
  void LateUpdate() override;

 private:
  double Progress(std::size_t racer) const;
  std::optional<std::size_t> RacerAt(int position) const;

  RaceGaps gaps;
  bool started = false;
  double startTime = 0;
  std::vector<int> lapsSeen;
  std::vector<double> lapStart;
  std::vector<std::optional<float>> bestLaps;
  long shownAhead = -2, shownBehind = -2;
};
