/*
 * Times the player's run, keeps the best lap and awards a medal by the finish time. Step moves the
 * clock, closes completed laps and, at the finish, fills in the result and ends the race; HudLine
 * reads the same clock and result.
 */
#include "packages/racing/TimeTrialRules.h"

#include <algorithm>
#include <cmath>
#include <cstdio>

namespace packages::racing {

std::string ClockText(float seconds) {
  // Rounded down to tenths: 65.37 gives 653, shown as 1:05.3. A run of 90.04 therefore shows
  // 1:30.0 yet misses a target of 90.
  const int tenths = static_cast<int>(std::floor(std::max(seconds, 0.0f) * 10));
  char text[24];
  std::snprintf(text, sizeof text, "%d:%02d.%d", tenths / 600, tenths / 10 % 60, tenths % 10);
  return text;
}

TimeTrialRules::TimeTrialRules(const RaceRulesConfig& config)
    : gold(config.goldTime), silver(config.silverTime), bronze(config.bronzeTime) {}

void TimeTrialRules::Begin(const std::vector<RacerProgress>& field, int raceLaps, int perLap) {
  RaceRules::Begin(field, raceLaps, perLap);
  clock = lapStart = bestLap = 0;
  lapsSeen = 0;
}

Medal TimeTrialRules::MedalFor(float seconds) const {
  // Meeting a target exactly earns its medal, and the best medal is tested first.
  if (seconds <= gold) return Medal::Gold;
  if (seconds <= silver) return Medal::Silver;
  if (seconds <= bronze) return Medal::Bronze;
  return Medal::None;
}

float TimeTrialRules::Target(Medal medal) const {
  switch (medal) {
    case Medal::Gold:
      return gold;
    case Medal::Silver:
      return silver;
    case Medal::Bronze:
      return bronze;
    case Medal::None:
      break;
  }
  return 0;
}

void TimeTrialRules::Step(const std::vector<RacerProgress>& field, float now, float) {
  knockedOut.clear();
  if (ended || player < 0) return;
  const RacerProgress& p = field[static_cast<std::size_t>(player)];
  // The finish time replaces the running time so that the clock and last lap agree with the
  // result.
  clock = p.finished ? p.finishTime : now;
  for (; lapsSeen < p.lapsCompleted; ++lapsSeen) {
    const float lap = clock - lapStart;
    // Zero stands for no lap yet. Laps completed at 40 and 78 seconds last 40 and 38, leaving 38
    // as the best.
    if (bestLap == 0 || lap < bestLap) bestLap = lap;
    lapStart = clock;
  }
  if (!p.finished) return;
  RacerResult& r = results[static_cast<std::size_t>(player)];
  r.place = 1;
  r.time = p.finishTime;
  r.medal = MedalFor(p.finishTime);
  r.rewarded = r.medal != Medal::None;
  End();
}

std::string TimeTrialRules::HudLine() const {
  std::string line = "TIME " + ClockText(clock);
  // Once the race has ended, the medal earned is shown in place of a target.
  if (ended && player >= 0)
    return line + "  " + std::string(MedalName(results[static_cast<std::size_t>(player)].medal));
  // The best medal still within reach, and its time.
  for (auto [medal, target] : {std::pair{Medal::Gold, gold}, std::pair{Medal::Silver, silver},
                               std::pair{Medal::Bronze, bronze}})
    if (clock <= target)
      return line + "  " + std::string(MedalName(medal)) + " " + ClockText(target);
  return line + "  " + std::string(MedalName(Medal::None));
}

}  // namespace packages::racing
