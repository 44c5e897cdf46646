/*
 * Checks that the manager applies the rules of the chosen race type to cars simulated on the oval.
 * Most of the setup lies in a helper that fills in the settings and rule values, listens for the
 * end of the race and starts it with the player's car driven by the computer. The tests step until
 * the race is finished, then compare the manager's result with its racers, the reported places
 * and, for the elimination, the race report.
 */
#include <gtest/gtest.h>

#include <vector>

#include "RaceFixture.h"
#include "engine/platform/Report.h"

using namespace racing_testing;

namespace {

// Real cars on the oval, the player's driven by the computer too, with the race type's rules
// chosen by the manager.
class RaceTypesOnTrackTest : public RaceTest {
 protected:
  RaceManager& Race(RaceType type, const RaceRulesConfig& config, int laps, int opponents) {
    RaceManager& m = Manager(laps, opponents);
    // The type and the rule values are set before BeginRace, so the race starts with them.
    RaceSettings s = m.ConfiguredSettings();
    s.raceType = type;
    s.aiDifficulty = AiDifficulty::Easy;
    m.ConfiguredSettings(s);
    m.RulesConfig(config);
    m.RaceFinished.Subscribe([this](int place) { finishedPlaces.push_back(place); });
    m.BeginRace();
    AutoDrivePlayer(m, 1.0f);
    return m;
  }
  // Every finish reported during a test is appended, so a test that runs several races clears it
  // before each.
  std::vector<int> finishedPlaces;
};

TEST_F(RaceTypesOnTrackTest, EliminationsStopTheLastCarEveryIntervalUntilThePlayerIsLeft) {
  RaceRulesConfig config;
  config.eliminationInterval = 5;
  RaceManager& m = Race(RaceType::Elimination, config, 5, 3);
  std::vector<std::pair<int, float>> outs;
  ASSERT_TRUE(RunUntil(30, [&] {
    // A car stays in the list of racers once it is out, so only the first sighting is kept, with
    // the race time of that moment.
    for (std::size_t i = 0; i < m.Racers().size(); ++i)
      if (m.Racers()[i].out && std::none_of(outs.begin(), outs.end(), [&](auto& o) {
            return o.first == static_cast<int>(i);
          }))
        outs.push_back({static_cast<int>(i), m.RaceTime()});
    return m.State() == RaceState::Finished;
  }));
  ASSERT_EQ(outs.size(), 3u);
  for (std::size_t k = 0; k < outs.size(); ++k) {
    EXPECT_NEAR(outs[k].second, 5.0f * float(k + 1), kDt) << k;
    const Racer& r = m.Racers()[static_cast<std::size_t>(outs[k].first)];
    EXPECT_FALSE(r.isPlayer);
    EXPECT_FALSE(r.car->EngineRunning());
    // Four cars start, so the first one out is placed 4th, the next 3rd and the last 2nd.
    EXPECT_EQ(r.position, 4 - static_cast<int>(k));
  }
  EXPECT_EQ(finishedPlaces, std::vector<int>{1});
  EXPECT_TRUE(m.PlayerResult().rewarded);
  const auto race = Report::Collect()["race"];
  EXPECT_EQ(race["result"]["place"], 1);
  EXPECT_EQ(race["result"]["rewarded"], true);
  // The last knockout starts a new interval, so the text still shows the full 5 s although the
  // race is over.
  EXPECT_EQ(race["result"]["hud"],
            "OUT: " + m.Racers()[std::size_t(outs.back().first)].name + "   NEXT OUT IN 5 S");
}

TEST_F(RaceTypesOnTrackTest, ATimeTrialLapIsThePlayerAloneAgainstTheTargets) {
  struct Case {
    float gold;
    Medal medal;
  } cases[] = {{600, Medal::Gold}, {1, Medal::None}};
  for (const Case& c : cases) {
    RaceRulesConfig config;
    config.goldTime = c.gold;
    config.silverTime = c.gold;
    config.bronzeTime = c.gold;
    finishedPlaces.clear();
    RaceManager& m = Race(RaceType::TimeTrial, config, 1, 3);
    // Three opponents were asked for, but a time trial puts only the player on the track.
    ASSERT_EQ(m.Racers().size(), 1u);
    ASSERT_TRUE(RunUntil(90, [&] { return m.State() == RaceState::Finished; })) << c.gold;
    const RacerResult r = m.PlayerResult();
    EXPECT_EQ(r.medal, c.medal) << c.gold;
    EXPECT_EQ(r.rewarded, c.medal != Medal::None) << c.gold;
    EXPECT_FLOAT_EQ(r.time, m.PlayerRacer()->finishTime) << c.gold;
    EXPECT_GT(r.time, 10) << c.gold;  // a lap of the oval driven
    EXPECT_EQ(finishedPlaces, std::vector<int>{1}) << c.gold;
    // The next case builds its own manager and cars, so these must be gone before it starts.
    for (const Racer& racer : m.Racers()) DestroyImmediate(racer.car->GetGameObject());
    DestroyImmediate(m.GetGameObject());
  }
}

TEST_F(RaceTypesOnTrackTest, TheCheckpointClockOfAStandingCarRunsOut) {
  RaceRulesConfig config;
  config.checkpointStartTime = 6;
  // Set up by hand because the helper would make the player's car drive. Standing still, it
  // reaches no checkpoint, so the 6 s are never extended.
  RaceManager& m = Manager(1, 1);
  RaceSettings s = m.ConfiguredSettings();
  s.raceType = RaceType::Checkpoints;
  m.ConfiguredSettings(s);
  m.RulesConfig(config);
  m.RaceFinished.Subscribe([this](int place) { finishedPlaces.push_back(place); });
  m.BeginRace();
  ASSERT_TRUE(RunUntil(20, [&] { return m.State() == RaceState::Finished; }));
  EXPECT_NEAR(m.RaceTime(), 6, kDt);
  // A player put out by the clock is reported with place 0, not with a place in the field.
  EXPECT_EQ(finishedPlaces, std::vector<int>{0});
  EXPECT_TRUE(m.PlayerResult().out);
  EXPECT_FALSE(m.PlayerResult().rewarded);
}

}  // namespace
