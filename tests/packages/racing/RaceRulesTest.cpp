/*
 * Checks the rules of each race type without physics, cars or a race manager. A scripted race
 * moves the racers at fixed rates and feeds their progress to the rules in steps of 0.02 s,
 * collecting the knockouts and the time of the end. The tests then compare places, rewards,
 * medals, scores and the text for the race screen with values worked out by hand from the rates.
 * Steady rates make these simple: at r checkpoints a second, a lap of ten takes 10 / r seconds.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <vector>

#include "packages/racing/CheckpointRules.h"
#include "packages/racing/DriftRules.h"
#include "packages/racing/RaceRules.h"
#include "packages/racing/SpeedTrapRules.h"
#include "packages/racing/TimeTrialRules.h"

using namespace packages::racing;

namespace {

// Events fall on whole steps, so a computed time such as 20 / 3 s is met up to one step late. This
// is why many checks use the step as their tolerance.
constexpr float kDt = 0.02f;
constexpr int kCheckpointsPerLap = 10;

// Racers driving the lap at steady rates (checkpoints a second) from the start line; racer 0 is
// the player. Each step feeds the rules the progress, laps, positions and finishes as the race
// manager would, with speed, drift angle and hits from the script.
struct ScriptedRace {
  std::vector<double> rates;
  int laps = 2;
  // By default everyone drives at 100 km/h without drifting or being hit, so a test replaces only
  // the scripts that matter to it.
  std::function<float(int racer, float t)> speedKmh = [](int, float) { return 100.0f; };
  std::function<float(int racer, float t)> driftAngle = [](int, float) { return 0.0f; };
  std::function<bool(int racer, float t)> hit = [](int, float) { return false; };

  struct Out {
    int racer;
    float at;
  };
  // Knockouts in the order the rules report them, each with the time of its step.
  std::vector<Out> outs;
  // Stays at -1 when the rules have not ended the race within the time given to Run.
  float endedAt = -1;

  // Begins the rules and steps them until they end the race or the seconds run out. Within a step,
  // everyone's progress is moved first, then the positions are worked out from it, and only then
  // do the rules see the field.
  void Run(RaceRules& rules, float seconds) {
    std::vector<RacerProgress> field(rates.size());
    for (std::size_t i = 0; i < field.size(); ++i) {
      field[i].name = i == 0 ? "Player" : "Opponent " + std::to_string(i);
      field[i].isPlayer = i == 0;
    }
    rules.Begin(field, laps, kCheckpointsPerLap);
    int finished = 0;
    // Rounded because 0.02 has no exact float value: a quotient just under a whole number would
    // lose its last step in a plain cast.
    const int steps = static_cast<int>(std::lround(seconds / kDt));
    for (int s = 1; s <= steps && !rules.Ended(); ++s) {
      const float t = s * kDt;
      for (std::size_t i = 0; i < field.size(); ++i) {
        RacerProgress& f = field[i];
        const bool out = rules.Results()[i].out;
        // A racer who has finished or is out keeps the last values, so its finish time and place
        // are set once.
        if (f.finished || out) continue;
        // Progress starts at 1 on the start line, and the 1 is taken off again to count laps. At 4
        // checkpoints a second, 5 s give a progress of 21 and (21 - 1) / 10 = 2 laps.
        f.progress = 1 + rates[i] * t;
        f.lapsCompleted = static_cast<int>(std::floor((f.progress - 1) / kCheckpointsPerLap));
        if (f.lapsCompleted >= laps) {
          f.finished = true;
          f.finishTime = t;
          // Two racers finishing in the same step get their places in index order.
          f.finishPlace = ++finished;
        }
        const int r = static_cast<int>(i);
        f.speedKmh = speedKmh(r, t);
        f.driftAngle = driftAngle(r, t);
        f.hit = hit(r, t);
      }
      // A separate pass, since comparing racers while some still had the progress of the step
      // before would give wrong positions. Equal scores share a position.
      for (std::size_t i = 0; i < field.size(); ++i) {
        int ahead = 1;
        for (std::size_t j = 0; j < field.size(); ++j)
          if (j != i && Score(rules, field, j) > Score(rules, field, i)) ++ahead;
        field[i].position = ahead;
      }
      rules.Step(field, t, kDt);
      for (int k : rules.KnockedOut()) outs.push_back({k, t});
      if (rules.Ended()) endedAt = t;
    }
  }

  // Puts the field in three bands that cannot overlap: finishers near 1e9, lower places higher;
  // those still driving by progress; those out near -1e9. A racer out in place 4 thus scores below
  // one out in place 3.
  static double Score(const RaceRules& rules, const std::vector<RacerProgress>& field,
                      std::size_t i) {
    if (rules.Results()[i].out) return -1e9 - rules.Results()[i].place;
    return field[i].finished ? 1e9 - field[i].finishPlace : field[i].progress;
  }
};

class RaceRulesTest : public ::testing::Test {};

TEST_F(RaceRulesTest, EachRaceTypeHasItsOwnRules) {
  // Goes through the enumerators by value, so the bound of 7 has to grow with the enum for a new
  // type to be covered.
  for (int t = 0; t < 7; ++t) {
    const auto type = static_cast<RaceType>(t);
    const auto rules = MakeRaceRules(type);
    EXPECT_EQ(rules->Type(), type) << RaceTypeName(type);
    EXPECT_EQ(rules->HasOpponents(), type != RaceType::TimeTrial) << RaceTypeName(type);
  }
}

TEST_F(RaceRulesTest, ACircuitPlacesByFinishAndRewardsAnyFinish) {
  ScriptedRace race{{3, 4, 2}};
  auto rules = MakeRaceRules(RaceType::Circuit);
  race.Run(*rules, 30);
  // Two laps are 20 checkpoints: racer 1 needs 5 s, the player 6.67 s and racer 2 would need 10 s.
  // The race ends with the player's finish and does not wait for racer 2.
  EXPECT_NEAR(race.endedAt, 20 / 3.0f, kDt);
  EXPECT_TRUE(race.outs.empty());
  EXPECT_EQ(rules->Results()[0].place, 2);
  EXPECT_TRUE(rules->Results()[0].rewarded);
}

TEST_F(RaceRulesTest, ALapKnockoutPutsTheLastOfEachLapOut) {
  struct Case {
    const char* name;
    std::vector<double> rates;
    std::vector<ScriptedRace::Out> outs;
    int place;
    bool rewarded;
  } cases[] = {
      // Lap 1 closes when the third car completes it (5 s); lap 2 at 20/3 s; lap 3 at 7.5 s.
      {"the player is fastest and the last one left",
       {4, 3, 2, 1},
       {{3, 5}, {2, 6.68f}, {1, 7.5f}},
       1,
       true},
      {"the player is slowest and out after the first lap", {1, 2, 3, 4}, {{0, 5}}, 4, false},
      {"the player is third and out after the second lap",
       {2, 4, 3, 1},
       {{3, 5}, {0, 6.68f}},
       3,
       false},
  };
  for (const Case& c : cases) {
    // A lap closes once all but one of the cars still in have completed it. Five laps leave room
    // for the knockouts: the fastest car needs 12.5 s for them, and the last knockout falls at 7.5
    // s.
    ScriptedRace race{c.rates, 5};
    auto rules = MakeRaceRules(RaceType::LapKnockout);
    race.Run(*rules, 60);
    ASSERT_EQ(race.outs.size(), c.outs.size()) << c.name;
    for (std::size_t k = 0; k < c.outs.size(); ++k) {
      EXPECT_EQ(race.outs[k].racer, c.outs[k].racer) << c.name << " knockout " << k;
      EXPECT_NEAR(race.outs[k].at, c.outs[k].at, 0.03) << c.name << " knockout " << k;
    }
    EXPECT_TRUE(rules->Ended()) << c.name;
    EXPECT_EQ(rules->Results()[0].place, c.place) << c.name;
    EXPECT_EQ(rules->Results()[0].rewarded, c.rewarded) << c.name;
    const std::size_t lastOut = static_cast<std::size_t>(race.outs.back().racer);
    EXPECT_EQ(rules->HudLine(),
              "OUT: " + (lastOut ? "Opponent " + std::to_string(lastOut) : std::string("Player")))
        << c.name;
  }
}

TEST_F(RaceRulesTest, AnEliminationPutsTheLastOutEveryInterval) {
  struct Case {
    const char* name;
    float interval;
    std::vector<double> rates;
    std::vector<ScriptedRace::Out> outs;
    int place;
    bool rewarded;
  } cases[] = {
      {"every 10 s, the player leading", 10, {4, 3, 2, 1}, {{3, 10}, {2, 20}, {1, 30}}, 1, true},
      {"every 25 s, the player third", 25, {2, 4, 3, 1}, {{3, 25}, {0, 50}}, 3, false},
  };
  for (const Case& c : cases) {
    RaceRulesConfig config;
    config.eliminationInterval = c.interval;
    // With 20 laps the race is not over by distance too soon: in the first case the leader needs
    // 50 s for them, and the last elimination comes at 30 s.
    ScriptedRace race{c.rates, 20};
    auto rules = MakeRaceRules(RaceType::Elimination, config);
    race.Run(*rules, 120);
    ASSERT_EQ(race.outs.size(), c.outs.size()) << c.name;
    for (std::size_t k = 0; k < c.outs.size(); ++k) {
      EXPECT_EQ(race.outs[k].racer, c.outs[k].racer) << c.name << " elimination " << k;
      EXPECT_NEAR(race.outs[k].at, c.outs[k].at, kDt) << c.name << " elimination " << k;
    }
    EXPECT_EQ(rules->Results()[0].place, c.place) << c.name;
    EXPECT_EQ(rules->Results()[0].rewarded, c.rewarded) << c.name;
  }
}

TEST_F(RaceRulesTest, ATimeTrialGivesTheMedalOfTheTargetsBeaten) {
  struct Case {
    double rate;  // two laps of 10 checkpoints take 20 / rate seconds
    Medal medal;
    const char* hud;
  } cases[] = {
      {1.0, Medal::Gold, "TIME 0:20.0  GOLD"},
      {0.8, Medal::Silver, "TIME 0:25.0  SILVER"},
      {0.7, Medal::Bronze, "TIME 0:28.5  BRONZE"},
      {0.5, Medal::None, "TIME 0:40.0  NO MEDAL"},
  };
  RaceRulesConfig config;
  // The targets lie half a second above the 20 s and 25 s runs, so a finish that lands one step
  // late still earns its medal.
  config.goldTime = 20.5f;
  config.silverTime = 25.5f;
  config.bronzeTime = 30;
  for (const Case& c : cases) {
    ScriptedRace race{{c.rate}};
    auto rules = MakeRaceRules(RaceType::TimeTrial, config);
    race.Run(*rules, 60);
    const RacerResult& r = rules->Results()[0];
    EXPECT_NEAR(r.time, 20 / c.rate, kDt) << c.rate;
    EXPECT_EQ(r.medal, c.medal) << c.rate;
    EXPECT_EQ(r.rewarded, c.medal != Medal::None) << c.rate;
    EXPECT_EQ(rules->HudLine(), c.hud) << c.rate;
    EXPECT_NEAR(static_cast<TimeTrialRules&>(*rules).BestLap(), 10 / c.rate, kDt) << c.rate;
  }
}

TEST_F(RaceRulesTest, TheTimeTrialClockShowsTheBestMedalStillWithinReach) {
  RaceRulesConfig config;
  config.goldTime = 5;
  config.silverTime = 8;
  config.bronzeTime = 12;
  // A lap at this rate takes 100 s, so at 6 s the clock is still running: gold at 5 s is gone and
  // silver at 8 s is next.
  ScriptedRace race{{0.1}, 1};
  auto rules = MakeRaceRules(RaceType::TimeTrial, config);
  race.Run(*rules, 6);
  EXPECT_FALSE(rules->Ended());
  EXPECT_EQ(rules->HudLine(), "TIME 0:06.0  SILVER 0:08.0");
}

TEST_F(RaceRulesTest, SpeedTrapsSumTheSpeedsAndTheHighestSumWins) {
  struct Case {
    float playerKmh;
    int place;
    bool rewarded;
  } cases[] = {{150, 1, true}, {100, 2, false}, {80, 3, false}};
  RaceRulesConfig config;
  config.speedTraps = {0.3f, 0.7f};
  for (const Case& c : cases) {
    // The player completes its two laps just ahead, so everyone has passed all four traps.
    ScriptedRace race{{1.01, 1, 1}};
    const float kmh[] = {c.playerKmh, 120, 90};
    race.speedKmh = [&](int r, float) { return kmh[r]; };
    auto rules = MakeRaceRules(RaceType::SpeedTrap, config);
    race.Run(*rules, 60);
    ASSERT_TRUE(rules->Ended());
    const auto& sums = static_cast<SpeedTrapRules&>(*rules).Sums();
    EXPECT_DOUBLE_EQ(sums[0], 4 * c.playerKmh);
    EXPECT_DOUBLE_EQ(sums[1], 480);
    EXPECT_DOUBLE_EQ(sums[2], 360);
    EXPECT_EQ(rules->Results()[0].place, c.place) << c.playerKmh;
    EXPECT_EQ(rules->Results()[0].rewarded, c.rewarded) << c.playerKmh;
    EXPECT_EQ(rules->HudLine(), "TRAPS " + std::to_string(4 * static_cast<int>(c.playerKmh)) +
                                    " KM/H  LAST " + std::to_string(static_cast<int>(c.playerKmh)));
  }
}

TEST_F(RaceRulesTest, TheCheckpointClockRunningOutEndsTheRace) {
  struct Case {
    double rate;
    float endsAt;
    bool rewarded;
  } cases[] = {
      // A checkpoint every 5 s gives back what the clock lost: two laps done at 20 s.
      {1.0, 20, true},
      // One at 8.3 s leaves 6.7 s, not enough for the next one at 16.7 s.
      {0.6, 15, false},
      // None before the first 10 s run out.
      {0.4, 10, false},
  };
  RaceRulesConfig config;
  config.checkpointStartTime = 10;
  config.checkpointExtension = 5;
  // The one listed checkpoint lies half way round the lap, and the start line counts as another.
  // At 0.6 checkpoints a second they come at 5 / 0.6 = 8.3 s and 10 / 0.6 = 16.7 s.
  config.checkpoints = {0.5f};
  for (const Case& c : cases) {
    ScriptedRace race{{c.rate, 0.5}};
    auto rules = MakeRaceRules(RaceType::Checkpoints, config);
    race.Run(*rules, 60);
    EXPECT_NEAR(race.endedAt, c.endsAt, kDt) << c.rate;
    EXPECT_EQ(rules->Results()[0].rewarded, c.rewarded) << c.rate;
    EXPECT_EQ(rules->Results()[0].out, !c.rewarded) << c.rate;
    if (!c.rewarded) EXPECT_EQ(rules->HudLine(), "TIME UP") << c.rate;
  }
}

TEST_F(RaceRulesTest, TheCheckpointClockCountsDownAndEachCheckpointExtendsIt) {
  RaceRulesConfig config;
  config.checkpointStartTime = 10;
  config.checkpointExtension = 5;
  config.checkpoints = {0.5f};
  ScriptedRace race{{1.0}};
  auto rules = MakeRaceRules(RaceType::Checkpoints, config);
  race.Run(*rules, 7);
  // One checkpoint at 5 s: 10 + 5 - 7.
  EXPECT_NEAR(static_cast<CheckpointRules&>(*rules).Remaining(), 8, kDt);
  EXPECT_EQ(rules->HudLine(), "CHECKPOINT 8.0 S");
}

TEST_F(RaceRulesTest, DriftPointsGrowWithTheComboThatAHitBreaks) {
  struct Case {
    const char* name;
    float angle;
    float hitAt;  // negative: none
    double points;
    int place;
  } cases[] = {
      // 30 degrees at 60 km/h: 18 points a second, x1, x2 and x3 over three seconds.
      {"three seconds of drift", 30, -1, 18 * (1 + 2 + 3), 1},
      // The hit at 1.5 s drops x2 to x1, which grows back to x2 a second later.
      {"a hit in the drift", 30, 1.5f, 18 * (1 + 0.5 * 2 + 1 + 0.5 * 2), 1},
      {"too shallow to count", 8, -1, 0, 2},
  };
  for (const Case& c : cases) {
    ScriptedRace race{{1.0, 0.99}, 1};
    race.speedKmh = [](int, float) { return 60.0f; };
    race.driftAngle = [&](int r, float t) {
      if (r == 1) return t <= 1 ? 20.0f : 0.0f;  // the opponent: 12 points
      return t <= 3 ? c.angle : 0.0f;
    };
    // The half-step window is met by a single step, so the combo is broken once. A negative hitAt
    // is never met, as times start above zero.
    race.hit = [&](int r, float t) { return r == 0 && std::fabs(t - c.hitAt) < kDt / 2; };
    auto rules = MakeRaceRules(RaceType::Drift);
    race.Run(*rules, 30);
    ASSERT_TRUE(rules->Ended()) << c.name;
    const auto& drift = static_cast<DriftRules&>(*rules);
    // Allows for one step's worth of points at x3, as the combo may change a step early or late.
    EXPECT_NEAR(drift.Points()[0], c.points, 18 * 3 * kDt) << c.name;
    EXPECT_NEAR(drift.Points()[1], 12, 12 * kDt * 2) << c.name;
    // Points decide the place: the player always crosses the line first, yet comes second with 0
    // points against the opponent's 12.
    EXPECT_EQ(rules->Results()[0].place, c.place) << c.name;
    EXPECT_EQ(rules->Results()[0].rewarded, c.place == 1) << c.name;
  }
}

TEST_F(RaceRulesTest, TheDriftComboShowsOnTheRaceScreen) {
  ScriptedRace race{{0.1}, 1};
  race.speedKmh = [](int, float) { return 60.0f; };
  race.driftAngle = [](int, float) { return 30.0f; };
  auto rules = MakeRaceRules(RaceType::Drift);
  race.Run(*rules, 2.5f);
  EXPECT_EQ(rules->HudLine(), "DRIFT 81 x3");  // 18 x (1 + 2 + 0.5 x 3)
  EXPECT_EQ(static_cast<DriftRules&>(*rules).Combo(0), 3);
}

}  // namespace
