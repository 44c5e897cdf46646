/*
 * Turns the race manager's racer list into gap texts, best laps and a results table. Each physics
 * step while the race is on or finished, a racer's checkpoints become a progress figure stored
 * against the race clock, and a rise in its lap count closes a timed lap. The gap queries and the
 * results read that stored state by racer index, so the arrays here, the gap store and the
 * manager's list must keep the same order. The late update then writes the player's two gaps as
 * text.
 */
#include "game/levels/RaceStandings.h"

#include <algorithm>
#include <cmath>
#include <cstdio>
#include <tuple>

#include "engine/core/Time.h"
#include "engine/core/Transform.h"
#include "engine/ui/Text.h"
#include "packages/racing/RaceManager.h"
#include "packages/vehicle/CarController.h"
#include "packages/vehicle/WaypointContainer.h"

using packages::racing::RaceManager;
using packages::racing::Racer;
using packages::racing::RaceState;

// Adds the fraction of the current leg to the whole count: 7 checkpoints passed and a segment
// progress of 0.4 give 7.4. Without a passed checkpoint, a car or a path of two points, the whole
// count stands alone. The manager is not checked here, so the caller must do it first, as
// FixedUpdate does.
double RaceStandings::Progress(std::size_t i) const {
  const RaceManager* m = manager.Get();
  const Racer& r = m->Racers()[i];
  const packages::vehicle::WaypointContainer* path = m->Path();
  if (r.checkpointsPassed == 0 || !path || path->Count() < 2 || !r.car) return r.checkpointsPassed;
  return r.checkpointsPassed +
         path->SegmentProgress(r.nextCheckpoint, r.car->GetTransform().Position());
}

void RaceStandings::FixedUpdate() {
  const RaceManager* m = manager.Get();
  if (!m || (m->State() != RaceState::Racing && m->State() != RaceState::Finished)) return;
  const std::vector<Racer>& racers = m->Racers();
  // Runs once, on the first step that gets past the state check, so race time is 0 there and the
  // arrays match the racer list of that moment.
  if (!started) {
    started = true;
    startTime = engine::Time::Now();
    // A lap beyond the race's for the slowest racers, which go on after the player finishes.
    const packages::vehicle::WaypointContainer* path = m->Path();
    const int legs = path ? path->Count() : 0;
    // With 12 waypoints and 3 laps this expects a progress of 12 * (3 + 1) = 48.
    gaps.Reset(racers.size(), static_cast<double>(legs) * (m->Settings().laps + 1));
    lapsSeen.assign(racers.size(), 0);
    lapStart.assign(racers.size(), 0);
    bestLaps.assign(racers.size(), std::nullopt);
  }
  const double now = engine::Time::Now() - startTime;
  for (std::size_t i = 0; i < racers.size() && i < lapsSeen.size(); ++i) {
    const Racer& r = racers[i];
    if (r.out) continue;
    // Lap 1 starts at the first pass of the start line, not at GO.
    if (r.checkpointsPassed > 0 && lapsSeen[i] == 0 && lapStart[i] == 0) lapStart[i] = now;
    // A start at 3.2 s and a completion at 65.7 s give a lap of 62.5 s; lapStart may move only
    // after that is taken.
    if (r.lapsCompleted > lapsSeen[i]) {
      const auto lap = static_cast<float>(now - lapStart[i]);
      if (!bestLaps[i] || lap < *bestLaps[i]) bestLaps[i] = lap;
      lapsSeen[i] = r.lapsCompleted;
      lapStart[i] = now;
    }
    // The lap block above still runs for a finished racer, so the lap that ended its race is
    // timed, but its trail grows no further.
    if (!r.finished) gaps.Record(i, now, Progress(i));
  }
}

// Returns an index into the manager's list, which is also the index used by the gap store. If the
// racer holding the position is out, the result is empty rather than the next car along.
std::optional<std::size_t> RaceStandings::RacerAt(int position) const {
  const RaceManager* m = manager.Get();
  if (!m) return std::nullopt;
  const std::vector<Racer>& racers = m->Racers();
  for (std::size_t i = 0; i < racers.size(); ++i)
    if (racers[i].position == position && !racers[i].out) return i;
  return std::nullopt;
}

std::optional<double> RaceStandings::GapAhead() const {
  const RaceManager* m = manager.Get();
  const Racer* player = m ? m->PlayerRacer() : nullptr;
  if (!player || player->finished) return std::nullopt;
  // The subtraction gives an index only because the player pointer points into the manager's own
  // racer array.
  const auto me = static_cast<std::size_t>(player - m->Racers().data());
  const std::optional<std::size_t> ahead = RacerAt(player->position - 1);
  return ahead ? gaps.Gap(*ahead, me) : std::nullopt;
}

std::optional<double> RaceStandings::GapBehind() const {
  const RaceManager* m = manager.Get();
  const Racer* player = m ? m->PlayerRacer() : nullptr;
  if (!player || player->finished) return std::nullopt;
  const auto me = static_cast<std::size_t>(player - m->Racers().data());
  const std::optional<std::size_t> behind = RacerAt(player->position + 1);
  return behind ? gaps.Gap(me, *behind) : std::nullopt;
}

// Empty for an index outside the array, which includes every index before the first racing step
// has sized it.
std::optional<float> RaceStandings::BestLap(std::size_t racer) const {
  return racer < bestLaps.size() ? bestLaps[racer] : std::nullopt;
}

std::string RaceStandings::GapText(double seconds) {
  char text[24];
  std::snprintf(text, sizeof text, "%.1f s", std::floor(std::max(seconds, 0.0) * 10) / 10);
  return text;
}

std::vector<RaceResultRow> RaceStandings::Results() const {
  std::vector<RaceResultRow> rows;
  const RaceManager* m = manager.Get();
  if (!m) return rows;
  const std::vector<Racer>& racers = m->Racers();
  const packages::racing::RaceRules* rules = m->Rules();
  const bool scored = rules && rules->Scored();
  for (std::size_t i = 0; i < racers.size(); ++i) {
    const Racer& r = racers[i];
    RaceResultRow row;
    if (scored) row.score = rules->Score(static_cast<int>(i));
    row.name = r.isPlayer ? "YOU" : r.name;
    // The unsigned char parameter matters: toupper is undefined for negative char values, which
    // bytes outside ASCII can be.
    std::transform(row.name.begin(), row.name.end(), row.name.begin(),
                   [](unsigned char c) { return static_cast<char>(std::toupper(c)); });
    row.isPlayer = r.isPlayer;
    row.finished = r.finished;
    row.out = r.out;
    row.totalTime = r.finishTime;
    row.bestLap = BestLap(i);
    row.place = r.position;
    rows.push_back(row);
  }
  static const std::vector<packages::racing::RacerResult> none;
  const std::vector<packages::racing::RacerResult>& results = rules ? rules->Results() : none;
  // Sort key compared left to right: group, negated score, place. Scores 300 and 250 become -300
  // and -250, so the higher one comes first, and equal scores fall back to the position.
  auto rank = [&](const RaceResultRow& row, std::size_t i) {
    const Racer& r = racers[i];
    // The knocked out keep the place the rules gave them as they went out.
    if (row.out) {
      const int place = i < results.size() ? results[i].place : r.position;
      return std::tuple(2, 0.0, place);
    }
    if (scored) return std::tuple(0, -*row.score, r.position);
    // Finishers first by finishing order, then those still racing.
    return std::tuple(row.finished ? 0 : 1, 0.0, row.finished ? r.finishPlace : r.position);
  };
  std::vector<std::size_t> order(rows.size());
  for (std::size_t i = 0; i < order.size(); ++i) order[i] = i;
  // Indices are sorted instead of rows because rank needs each row's original racer index. Equal
  // keys stay in racer order.
  std::stable_sort(order.begin(), order.end(), [&](std::size_t a, std::size_t b) {
    return rank(rows[a], a) < rank(rows[b], b);
  });
  std::vector<RaceResultRow> sorted;
  for (std::size_t k = 0; k < order.size(); ++k) {
    sorted.push_back(rows[order[k]]);
    // Replaces the position copied earlier with the row's number in the table, counted from 1.
    sorted.back().place = static_cast<int>(k) + 1;
  }
  return sorted;
}

void RaceStandings::LateUpdate() {
  auto show = [](engine::Text* text, const char* caption, std::optional<double> gap, long& shown) {
    if (!text) return;
    // A gap of 1.29 s becomes 12, and -1 stands for no gap. The shown values start at -2, which
    // matches neither, so the first pass writes the text even when there is no gap.
    const long tenths = gap ? static_cast<long>(std::floor(*gap * 10)) : -1;
    if (tenths == shown) return;
    shown = tenths;
    text->SetText(gap ? std::string(caption) + " " + GapText(*gap) : "");
  };
  show(gapAheadText.Get(), "AHEAD", GapAhead(), shownAhead);
  show(gapBehindText.Get(), "BEHIND", GapBehind(), shownBehind);
}
