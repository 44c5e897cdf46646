/*
 * Checks the race manager from stored settings to the final report. Tests take a configured
 * manager from the fixture, add preferences, hooks or subscriptions, and then call BeginRace,
 * which spawns the cars and starts the countdown; stepping the engine carries it on into the race.
 * Preferences, the log and spawned objects outlive a single pass of a loop, so tests that run
 * several cases clear or destroy them in between.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RaceFixture.h"
#include "engine/core/Time.h"
#include "engine/platform/Report.h"
#include "packages/vehicle/VehicleSceneManager.h"

using namespace racing_testing;

namespace {

class RaceManagerTest : public RaceTest {};

TEST_F(RaceManagerTest, SettingsAreReadFromPrefsOverTheConfiguredOnes) {
  // store writes the preferences for one case and is a plain function pointer, so its lambdas
  // cannot capture. The middle fields are the settings expected after loading; a null logged means
  // no message is checked.
  struct Case {
    const char* name;
    void (*store)();
    int laps, opponents;
    AiDifficulty difficulty;
    RaceType type;
    const char* playerName;
    const char* logged;
  } cases[] = {
      {"nothing stored", [] {}, 3, 3, AiDifficulty::Meduim, RaceType::Circuit, "Player", nullptr},
      {"race setup values",
       [] {
         Prefs::SetInt("Laps", 5);
         Prefs::SetInt("Opponents", 2);
         Prefs::SetString("AiDifficulty", "Hard");
         Prefs::SetString("RaceType", "Drift");
         Prefs::SetString("PlayerName", "Ada");
       },
       5, 2, AiDifficulty::Hard, RaceType::Drift, "Ada", nullptr},
      {"medium and easy names", [] { Prefs::SetString("AiDifficulty", "Medium"); }, 3, 3,
       AiDifficulty::Meduim, RaceType::Circuit, "Player", nullptr},
      {"empty difficulty keeps the configured one",
       [] {
         // Empty strings count as nothing stored, so the configured difficulty and name stay.
         Prefs::SetString("AiDifficulty", "");
         Prefs::SetString("PlayerName", "");
       },
       3, 3, AiDifficulty::Meduim, RaceType::Circuit, "Player", nullptr},
      {"unknown race type", [] { Prefs::SetString("RaceType", "Sprint"); }, 3, 3,
       AiDifficulty::Meduim, RaceType::Circuit, "Player", "Race type was not loaded"},
      {"no laps", [] { Prefs::SetInt("Laps", 0); }, 3, 3, AiDifficulty::Meduim, RaceType::Circuit,
       "Player", "Laps setting 0 is not a lap count; racing 3"},
      {"negative opponents", [] { Prefs::SetInt("Opponents", -2); }, 3, 3, AiDifficulty::Meduim,
       RaceType::Circuit, "Player", "Opponents setting -2 is negative; racing 3"},
      {"wrong kinds",
       [] {
         // A value stored as another kind is passed over: text under Laps leaves 3, and a number
         // under AiDifficulty leaves the configured one.
         Prefs::SetString("Laps", "four");
         Prefs::SetInt("AiDifficulty", 2);
       },
       3, 3, AiDifficulty::Meduim, RaceType::Circuit, "Player", nullptr},
  };
  for (const Case& c : cases) {
    // Both are cleared before the case stores anything; otherwise an earlier value or message
    // could make a later case pass or fail.
    Prefs::DeleteAll();
    log.Clear();
    c.store();
    RaceSettings configured;
    const RaceSettings s = LoadRaceSettings(configured);
    EXPECT_EQ(s.laps, c.laps) << c.name;
    EXPECT_EQ(s.opponents, c.opponents) << c.name;
    EXPECT_EQ(s.aiDifficulty, c.difficulty) << c.name;
    EXPECT_EQ(s.raceType, c.type) << c.name;
    EXPECT_EQ(s.playerName, c.playerName) << c.name;
    if (c.logged) EXPECT_TRUE(log.Contains(c.logged)) << c.name;
  }
}

TEST_F(RaceManagerTest, ARaceWithItsOwnRulesReadsOnlyThePlayerFromPrefs) {
  Prefs::SetInt("Laps", 1);
  Prefs::SetInt("Opponents", 1);
  Prefs::SetString("AiDifficulty", "Hard");
  Prefs::SetString("RaceType", "Drift");
  Prefs::SetString("PlayerName", "Ada");
  Prefs::SetInt("PlayerVehicle", 1);
  RaceSettings configured;
  configured.laps = 2;
  configured.opponents = 3;
  configured.aiDifficulty = AiDifficulty::Easy;
  // With Ignore, the stored laps, opponents, difficulty and race type have no effect, while the
  // player's name and vehicle choice are still read.
  const RaceSettings own = LoadRaceSettings(configured, StoredRules::Ignore);
  EXPECT_EQ(own.laps, 2);
  EXPECT_EQ(own.opponents, 3);
  EXPECT_EQ(own.aiDifficulty, AiDifficulty::Easy);
  EXPECT_EQ(own.raceType, RaceType::Circuit);
  EXPECT_EQ(own.playerName, "Ada");
  EXPECT_TRUE(own.playerVehicleChosen);

  RaceManager& m = Manager(2, 3);
  // Has to be set before BeginRace, which settles the rules. Three opponents and the player make 4
  // racers; the stored single opponent would have made 2.
  m.StoredRaceRules(StoredRules::Ignore);
  m.BeginRace();
  EXPECT_EQ(m.Settings().laps, 2);
  EXPECT_EQ(m.Racers().size(), 4u);
  EXPECT_EQ(m.Settings().raceType, RaceType::Circuit);
}

TEST_F(RaceManagerTest, RaceTypeAndDifficultyNames) {
  const char* names[] = {"Circuit",     "LapKnockout", "TimeTrial", "SpeedTrap",
                         "Checkpoints", "Elimination", "Drift"};
  // The table stands in the order of the enum, because the index is cast straight to a RaceType.
  // Reordering either one breaks both directions of the check.
  for (int i = 0; i < 7; ++i) {
    EXPECT_EQ(RaceTypeFromName(names[i]), static_cast<RaceType>(i));
    EXPECT_EQ(RaceTypeName(static_cast<RaceType>(i)), names[i]);
  }
  EXPECT_FALSE(RaceTypeFromName("circuit"));
  EXPECT_EQ(AiDifficultyName(AiDifficulty::Meduim), "Meduim");
  for (AiDifficulty d :
       {AiDifficulty::Custom, AiDifficulty::Easy, AiDifficulty::Meduim, AiDifficulty::Hard})
    EXPECT_EQ(AiDifficultyFromName(AiDifficultyName(d)), d);
  // Two spellings are kept apart: the enum's own name is "Meduim", while the stored setting is
  // "Medium". Each lookup refuses the other's spelling.
  EXPECT_FALSE(AiDifficultyFromName("Medium"));
  EXPECT_FALSE(AiDifficultyFromSetting("Meduim"));  // the stored name is "Medium"
}

TEST_F(RaceManagerTest, SpawnsThePlayerFromTheHookAndTheOpponentsOnTheGrid) {
  Prefs::SetInt("Opponents", 4);
  // Manager() configures 3 opponents, but the stored 4 wins, which gives 5 racers.
  RaceManager& m = Manager();
  auto chosen = CarTemplate("Chosen");
  int asked = 0;
  // The hook returns a raw pointer, so the local chosen keeps the prefab alive. The vehicle choice
  // is stored while the hook runs, so the chosen car is used only if the manager looks at that
  // choice after asking.
  m.PlayerCar([&]() -> const Prefab* {
    ++asked;
    Prefs::SetInt("PlayerVehicle", 1);  // as the level controller does when asked
    return chosen.get();
  });
  m.BeginRace();
  EXPECT_EQ(asked, 1);
  ASSERT_EQ(m.Racers().size(), 5u);  // racer count = opponents + 1
  const Racer& player = m.Racers()[0];
  EXPECT_TRUE(player.isPlayer);
  GameObject& playerRoot = player.car->GetGameObject();
  EXPECT_EQ(playerRoot.Tag(), "Player");
  EXPECT_EQ(playerRoot.Name(), "Chosen");
  EXPECT_EQ(playerRoot.GetComponent<AiDriver>(), nullptr);
  EXPECT_EQ(packages::vehicle::VehicleSceneManager::ActivePlayer(), player.car.Get());
  // Racer 0 is the player, so the opponents start at 1, and racer i stands in slot i. No step has
  // run yet, so the cars are still exactly where they were placed.
  for (std::size_t i = 1; i < m.Racers().size(); ++i) {
    GameObject& o = m.Racers()[i].car->GetGameObject();
    EXPECT_EQ(o.Tag(), "Opponent");
    ASSERT_NE(o.GetComponent<AiDriver>(), nullptr);
    EXPECT_FLOAT_EQ(o.GetComponent<AiDriver>()->SpeedFactor(),
                    RaceManager::SpeedFactorFor(AiDifficulty::Meduim, 0.85f));
    EXPECT_LT(glm::length(o.GetTransform().Position() - track.startSlots[i].position), 1e-4f);
  }
}

TEST_F(RaceManagerTest, RacersLevelOnProgressAreRankedInTheirOwnOrder) {
  // Without a racing line every racer's progress is its checkpoint count, 0 for all.
  RaceManager& m = Manager(1, 4);
  // Takes away the path that Manager() set, before the race begins. With all progress equal, the
  // ranking must keep the racers' order, 1 to 5, instead of swapping them from frame to frame.
  m.Path(nullptr);
  m.BeginRace();
  Steps(3);
  ASSERT_EQ(m.Racers().size(), 5u);
  for (std::size_t i = 0; i < m.Racers().size(); ++i)
    EXPECT_EQ(m.Racers()[i].position, static_cast<int>(i) + 1) << "racer " << i;
}

TEST_F(RaceManagerTest, FallsBackToItsOwnCarAndKeepsToTheGrid) {
  // Two ways to end up in the manager's own car: a vehicle is stored but the hook gives none, or
  // the hook gives one while the stored choice is 0.
  const struct {
    bool hookGivesCar;
    int playerVehicle;
  } cases[] = {{false, 1}, {true, 0}};
  for (const auto& c : cases) {
    Prefs::DeleteAll();
    // Nine opponents and the player would need 10 slots. The grid has 6, so the player and 5
    // opponents race and the rest are reported in the log.
    Prefs::SetInt("Opponents", 9);
    Prefs::SetInt("PlayerVehicle", c.playerVehicle);
    log.Clear();
    RaceManager& m = Manager();
    auto chosen = CarTemplate("Chosen");
    m.PlayerCar([&]() -> const Prefab* { return c.hookGivesCar ? chosen.get() : nullptr; });
    m.BeginRace();
    ASSERT_EQ(m.Racers().size(), track.startSlots.size());
    EXPECT_EQ(m.Racers()[0].car->GetGameObject().Name(), "Blue");
    EXPECT_TRUE(log.Contains("Only 6 start positions: racing 5 of 9 opponents"));
    // The cars go first, because the list of them belongs to the manager. Both must be gone before
    // the next pass spawns its own set.
    for (const Racer& r : m.Racers()) DestroyImmediate(r.car->GetGameObject());
    DestroyImmediate(m.GetGameObject());
  }
}

TEST_F(RaceManagerTest, CountdownHoldsEnginesOffThenStartsTheRace) {
  RaceManager& m = Manager();
  // Each event is kept with its time, so order and timing are checked together. Subscribing comes
  // before BeginRace so that no event can be missed.
  std::vector<std::pair<std::string, double>> events;
  m.CountdownStarted.Subscribe([&] { events.push_back({"started", Time::Now()}); });
  m.CountdownTick.Subscribe([&](int n) { events.push_back({std::to_string(n), Time::Now()}); });
  m.RaceStarted.Subscribe([&] { events.push_back({"go", Time::Now()}); });
  m.BeginRace();
  CarController& player = *m.Racers()[0].car;
  Input::SetKeyHeld(Key::UpArrow, true);
  const Vec3 grid = player.GetTransform().Position();

  // Just short of the start at 4 s: the last tick came at 3 s, so the value is still 1. The
  // throttle has been held all along and must not move the car.
  Seconds(3.9f);
  EXPECT_EQ(m.State(), RaceState::Countdown);
  EXPECT_EQ(m.CountdownValue(), 1);
  for (const Racer& r : m.Racers()) EXPECT_FALSE(r.car->EngineRunning());
  EXPECT_LT(std::abs(player.GetTransform().Position().z - grid.z), 0.05f);  // throttle ignored

  Seconds(0.2f);
  EXPECT_EQ(m.State(), RaceState::Racing);
  for (const Racer& r : m.Racers()) EXPECT_TRUE(r.car->EngineRunning());
  ASSERT_EQ(events.size(), 5u);
  const char* names[] = {"started", "3", "2", "1", "go"};
  // One second passes first, then the start of the countdown and its 3 fall together at 1 s, and
  // the race begins at 4 s.
  const double at[] = {1, 1, 2, 3, 4};
  for (std::size_t i = 0; i < 5; ++i) {
    EXPECT_EQ(events[i].first, names[i]);
    EXPECT_NEAR(events[i].second, at[i], 0.1) << names[i];  // resumed within a few frames
  }
  Seconds(2);
  EXPECT_GT(player.GetTransform().Position().z - grid.z, 5);
  Input::SetKeyHeld(Key::UpArrow, false);
}

TEST_F(RaceManagerTest, ATimeScaleOfZeroHoldsTheCountdown) {
  RaceManager& m = Manager();
  m.BeginRace();
  // At 2.5 s the tick at 2 s has passed and the one at 3 s has not, so the value is 2. The 5 s at
  // scale zero must add nothing; 2 s more bring scaled time to 4.5 s, past the start at 4 s.
  Seconds(2.5f);
  Time::TimeScale(0);
  Seconds(5);
  EXPECT_EQ(m.State(), RaceState::Countdown);
  EXPECT_EQ(m.CountdownValue(), 2);
  Time::TimeScale(1);
  Seconds(2);
  EXPECT_EQ(m.State(), RaceState::Racing);
}

TEST_F(RaceManagerTest, EachRaceTypeRunsWithItsOwnRules) {
  for (const char* name : {"Circuit", "LapKnockout", "TimeTrial", "SpeedTrap", "Checkpoints",
                           "Elimination", "Drift", "Sprint"}) {
    Prefs::SetString("RaceType", name);
    log.Clear();
    RaceManager& m = Manager();
    m.BeginRace();
    // "Sprint" names no race type, so the lookup is empty and Circuit is expected. An empty
    // optional differs from any value, so the comparison below expects the log message for that
    // name alone.
    const RaceType expected = RaceTypeFromName(name).value_or(RaceType::Circuit);
    EXPECT_EQ(m.Settings().raceType, expected) << name;
    ASSERT_NE(m.Rules(), nullptr) << name;
    EXPECT_EQ(m.Rules()->Type(), expected) << name;
    EXPECT_EQ(log.Contains("Race type was not loaded"), expected != RaceTypeFromName(name)) << name;
    // The time trial is the player alone.
    EXPECT_EQ(m.Racers().size(), expected == RaceType::TimeTrial ? 1u : 4u) << name;
    for (const Racer& r : m.Racers()) DestroyImmediate(r.car->GetGameObject());
    DestroyImmediate(m.GetGameObject());
  }
}

TEST_F(RaceManagerTest, ReportsTheRaceSection) {
  RaceManager& m = Manager(2, 2);
  m.BeginRace();
  // Past the 4 s of waiting and countdown, so the race is on, but still in its first lap.
  Seconds(5);
  const auto report = Report::Collect();
  ASSERT_TRUE(report.contains("race"));
  const auto& race = report["race"];
  EXPECT_EQ(race["state"], "Racing");
  EXPECT_EQ(race["raceType"], "Circuit");
  EXPECT_EQ(race["laps"], 2);
  EXPECT_EQ(race["lap"], 1);
  EXPECT_EQ(race["aiDifficulty"], "Meduim");
  EXPECT_EQ(race["racers"].size(), 3u);
  EXPECT_EQ(race["racers"][1]["putBacks"], 0);
  // Null stands for a race not yet finished, so it cannot be confused with a place.
  EXPECT_TRUE(race["finishedPlace"].is_null());
  // The race section must go with its manager, so a later report does not describe a race that has
  // been destroyed.
  DestroyImmediate(m.GetGameObject());
  EXPECT_FALSE(Report::Collect().contains("race"));
}

}  // namespace
