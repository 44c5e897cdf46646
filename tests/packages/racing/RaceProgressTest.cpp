/*
 * Runs whole races with simulated cars on the test oval and checks what the race manager counts on
 * the way. Each test starts a race, hands the player's car to the computer, then steps the
 * simulation until the racers under test have finished or a time limit is hit. The results are
 * read from the manager's live racer list and from its events.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "RaceFixture.h"

using namespace racing_testing;

namespace {

class RaceProgressTest : public RaceTest {};

TEST_F(RaceProgressTest, AnAiCarCompletesALapOfTheOval) {
  RaceManager& m = Manager(1, 1);
  m.BeginRace();
  AutoDrivePlayer(m, 1);
  const Racer& ai = m.Racers()[1];
  float lowest = 0;
  const bool done = RunUntil(90, [&] {
    lowest = std::min(lowest, ai.car->GetTransform().Position().y);
    return ai.finished;
  });
  ASSERT_TRUE(done) << "checkpoints " << ai.checkpointsPassed;
  EXPECT_EQ(ai.lapsCompleted, 1);
  // One more than the loop has waypoints, because the waypoint that opens the lap is passed again
  // to close it.
  EXPECT_EQ(ai.checkpointsPassed, track.waypoints->Count() + 1);
  EXPECT_GT(lowest, -0.05f);  // stayed on the road, never dropped to the grass
  // A lap of about 400 m takes well under a minute at racing speed.
  EXPECT_LT(ai.finishTime, 45);
}

TEST_F(RaceProgressTest, LapsPositionsAndThePlayersPlaceAreCounted) {
  // The computer drivers do not overtake, so a slow player races one opponent on the other
  // column of the grid.
  const struct {
    float playerSpeed;
    const char* difficulty;
    int opponents;
    int place;
  } cases[] = {{1.0f, "Easy", 2, 1}, {0.45f, "Hard", 1, 2}};
  for (const auto& c : cases) {
    Prefs::SetString("AiDifficulty", c.difficulty);
    RaceManager& m = Manager(2, c.opponents);
    int playerLaps = 0, finishedWith = 0, finishedCalls = 0;
    // Both handlers are in place before BeginRace so that no event is missed. They write to locals
    // of this pass, and the manager is destroyed before those go.
    m.LapCompleted.Subscribe([&](int i) {
      if (m.Racers()[static_cast<std::size_t>(i)].isPlayer) ++playerLaps;
    });
    m.RaceFinished.Subscribe([&](int place) {
      finishedWith = place;
      ++finishedCalls;
    });
    m.BeginRace();
    AutoDrivePlayer(m, c.playerSpeed);
    bool positionsValid = true;
    const bool done = RunUntil(200, [&] {
      std::vector<int> seen;
      for (const Racer& r : m.Racers()) seen.push_back(r.position);
      std::sort(seen.begin(), seen.end());
      // Sorted positions must read 1, 2, 3 and so on at every check: 2, 1, 3 passes, while a tie
      // such as 1, 1, 3 fails at k = 1. One bad check keeps the flag false.
      for (std::size_t k = 0; k < seen.size(); ++k)
        positionsValid = positionsValid && seen[k] == static_cast<int>(k) + 1;
      return std::all_of(m.Racers().begin(), m.Racers().end(),
                         [](const Racer& r) { return r.finished; });
    });
    ASSERT_TRUE(done) << c.difficulty;
    EXPECT_TRUE(positionsValid);
    EXPECT_EQ(m.State(), RaceState::Finished);
    EXPECT_EQ(playerLaps, 2);
    EXPECT_EQ(finishedCalls, 1);
    EXPECT_EQ(finishedWith, c.place) << c.difficulty;
    const Racer& player = *m.PlayerRacer();
    EXPECT_EQ(player.finishPlace, c.place);
    EXPECT_EQ(player.position, c.place);  // finishers keep their finishing order
    // In the first case the opponents are still driving when the player finishes, so this also
    // shows that the clock stops with the player.
    EXPECT_FLOAT_EQ(m.RaceTime(), player.finishTime);
    for (const Racer& r : m.Racers()) DestroyImmediate(r.car->GetGameObject());
    DestroyImmediate(m.GetGameObject());
    Prefs::DeleteAll();
  }
}

}  // namespace
