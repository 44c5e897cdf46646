/*
 * Holds what the race types share: the result table, the handing out of places and the end of a
 * race, plus the choice of a rules object by type. Begin sizes the results to the field, and from
 * then on one index means the same racer in the field, the results and the scores, so the field
 * must keep its order and size. KnockOut fills places from the back and PlaceByScore from the
 * front, both going by the out flags.
 */
#include "packages/racing/RaceRules.h"

#include <algorithm>
#include <numeric>

#include "packages/racing/CheckpointRules.h"
#include "packages/racing/CircuitRules.h"
#include "packages/racing/DriftRules.h"
#include "packages/racing/EliminationRules.h"
#include "packages/racing/LapKnockoutRules.h"
#include "packages/racing/SpeedTrapRules.h"
#include "packages/racing/TimeTrialRules.h"

namespace packages::racing {

std::string_view MedalName(Medal medal) {
  switch (medal) {
    case Medal::Gold:
      return "GOLD";
    case Medal::Silver:
      return "SILVER";
    case Medal::Bronze:
      return "BRONZE";
    case Medal::None:
      break;
  }
  return "NO MEDAL";
}

// The start line counts as progress 1, so with 4 checkpoints a lap a progress of 7 gives (7 - 1) /
// 4 = 1.5 laps.
double LapsDriven(double progress, int checkpointsPerLap) {
  return (progress - 1) / std::max(checkpointsPerLap, 1);
}

void RaceRules::Begin(const std::vector<RacerProgress>& field, int raceLaps, int perLap) {
  results.assign(field.size(), RacerResult{});
  knockedOut.clear();
  lastOut.clear();
  laps = std::max(raceLaps, 1);
  checkpointsPerLap = std::max(perLap, 1);
  ended = false;
  // Stays -1 when no racer is flagged as the player, which the later code tests before indexing.
  player = -1;
  for (std::size_t i = 0; i < field.size(); ++i)
    if (field[i].isPlayer) player = static_cast<int>(i);
}

int RaceRules::RacersIn() const {
  return static_cast<int>(
      std::count_if(results.begin(), results.end(), [](const RacerResult& r) { return !r.out; }));
}

void RaceRules::KnockOut(int index) {
  RacerResult& r = results[static_cast<std::size_t>(index)];
  if (r.out) return;
  // Counted before the out flag is set, so the racer itself is included: the first one out of four
  // gets place 4, the next place 3.
  r.place = RacersIn();
  r.out = true;
  knockedOut.push_back(index);
}

void RaceRules::End() {
  ended = true;
}

void RaceRules::PlaceByScore(const std::vector<RacerProgress>& field,
                             const std::vector<double>& score) {
  std::vector<int> in;
  for (std::size_t i = 0; i < results.size(); ++i)
    if (!results[i].out) in.push_back(static_cast<int>(i));
  // Equal scores fall back to the road position, where the smaller number is ahead.
  std::sort(in.begin(), in.end(), [&](int a, int b) {
    const auto ua = static_cast<std::size_t>(a), ub = static_cast<std::size_t>(b);
    if (score[ua] != score[ub]) return score[ua] > score[ub];
    return field[ua].position < field[ub].position;
  });
  // With two of five racers out, holding 5 and 4, the rest get 1 to 3 and no place repeats.
  for (std::size_t k = 0; k < in.size(); ++k)
    results[static_cast<std::size_t>(in[k])].place = static_cast<int>(k) + 1;
  if (player >= 0) {
    RacerResult& p = results[static_cast<std::size_t>(player)];
    p.rewarded = !p.out && p.place == 1;
  }
  End();
}

void RaceRules::SettleLastOneStanding(const std::vector<RacerProgress>& field) {
  const bool playerOut = player >= 0 && results[static_cast<std::size_t>(player)].out;
  if (RacersIn() <= 1 || playerOut) {
    for (RacerResult& r : results)
      if (!r.out) r.place = 1;
    if (player >= 0) results[static_cast<std::size_t>(player)].rewarded = !playerOut;
    End();
  } else if (player >= 0 && field[static_cast<std::size_t>(player)].finished) {
    std::vector<double> score(field.size());
    // Negated because PlaceByScore puts the highest first: position 1 scores -1 and beats position
    // 2 at -2.
    for (std::size_t i = 0; i < field.size(); ++i) score[i] = -field[i].position;
    PlaceByScore(field, score);
  }
}

std::unique_ptr<RaceRules> MakeRaceRules(RaceType type, const RaceRulesConfig& config) {
  switch (type) {
    case RaceType::LapKnockout:
      return std::make_unique<LapKnockoutRules>();
    case RaceType::TimeTrial:
      return std::make_unique<TimeTrialRules>(config);
    case RaceType::SpeedTrap:
      return std::make_unique<SpeedTrapRules>(config);
    case RaceType::Checkpoints:
      return std::make_unique<CheckpointRules>(config);
    case RaceType::Elimination:
      return std::make_unique<EliminationRules>(config);
    case RaceType::Drift:
      return std::make_unique<DriftRules>(config);
    // Circuit, and a value outside the enum, gets the circuit rules, so the result is never null.
    case RaceType::Circuit:
      break;
  }
  return std::make_unique<CircuitRules>();
}

}  // namespace packages::racing
