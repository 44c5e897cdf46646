// The race screen's readouts in the scene the game builds: the minimap's dots where the cars
// are, the gaps, the start gantry's lamps through the countdown and the results table at the
// end.
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

#include "engine/render/Texture.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "game/core/LevelCatalogue.h"
#include "game/endless/Autopilot.h"
#include "game/levels/LapTimer.h"
#include "game/levels/MVL_GamePlay.h"
#include "game/levels/RaceStandings.h"
#include "packages/racing/RaceManager.h"
#include "packages/vehicle/CarController.h"
#include "scenes/RaceMinimap.h"
#include "scenes/RaceResultsTable.h"
#include "scenes/StartLamps.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using packages::racing::RaceManager;
using scenes::StartLamps;

// Autopilot::Enabled is a static switch that outlives the fixture, so the destructor turns it off
// again. Without that, a later test in the same process would start with the computer at the
// wheel.
class RaceReadoutsTest : public scene_testing::SceneTest {
 protected:
  RaceReadoutsTest() { Autopilot::Enabled(true); }
  ~RaceReadoutsTest() override { Autopilot::Enabled(false); }

  static std::string TextOf(const std::string& name) {
    const engine::GameObject* o = engine::GameObject::Find(name);
    const engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "<none>";
  }
  // Whether the painted picture has the road's colour within two pixels of the dot's place.
  static bool OnTheRoad(const scenes::RaceMinimap& map, engine::Vec2 at) {
    // The picture is looked up by its texture name, so a scene with the minimap must be loaded
    // before this is called.
    const auto picture = engine::Textures::Find("race_minimap_0");
    const catalogue::LevelEntry level = catalogue::LoadLevels().at(0);
    // The dot's place is measured from the map's centre with y up, the picture's pixels from its
    // top left with y down. Halves are added to shift the origin and y is negated: on a map 200
    // wide with a picture 400 wide, x = 50 gives (0.25 + 0.5) * 400 = column 300.
    const int px =
        static_cast<int>((at.x / map.size.x + 0.5f) * static_cast<float>(picture->width));
    const int py =
        static_cast<int>((0.5f - at.y / map.size.y) * static_cast<float>(picture->height));
    // The factor can lift a channel above 1, which a stored byte can't hold, so the comparison
    // below clamps it: 0.8 * 1.3 = 1.04 is compared as 1.
    const float road[] = {level.road.r * 1.3f, level.road.g * 1.3f, level.road.b * 1.3f};
    for (int y = py - 2; y <= py + 2; ++y)
      for (int x = px - 2; x <= px + 2; ++x) {
        // A dot near the edge has neighbours outside the picture; skipping them keeps the index
        // below within the pixel data.
        if (x < 0 || y < 0 || x >= picture->width || y >= picture->height) continue;
        const std::uint8_t* p =
            &picture->rgba[(static_cast<std::size_t>(y) * picture->width + x) * 4];
        bool same = true;
        // The tolerance of 0.02 is about five steps of a byte, enough to absorb rounding. Only the
        // three colour channels count, not the fourth byte.
        for (int c = 0; c < 3; ++c)
          same = same && std::abs(p[c] / 255.0f - std::clamp(road[c], 0.0f, 1.0f)) < 0.02f;
        if (same) return true;
      }
    return false;
  }
};

TEST_F(RaceReadoutsTest, EveryRacersDotSitsOnTheMinimapsRoadWhereItsCarIs) {
  Load("GamePlay");
  StepSeconds(20);
  const scenes::RaceMinimap& map = Find<scenes::RaceMinimap>();
  const RaceManager& race = *RaceManager::Instance();
  // With the player alone, the size comparison in the loop would never run.
  ASSERT_GE(race.Racers().size(), 2u);
  for (std::size_t i = 0; i < race.Racers().size(); ++i) {
    const packages::racing::Racer& r = race.Racers()[i];
    const engine::GameObject* dot = map.Dot(i);
    ASSERT_NE(dot, nullptr) << r.name;
    EXPECT_TRUE(dot->ActiveSelf()) << r.name;
    const engine::Vec2 at = dot->GetComponent<engine::RectTransform>()->AnchoredPosition();
    // Exact equality holds only if the dot was placed from the car's position as it stands at the
    // end of the step.
    EXPECT_EQ(at, map.DotPosition(r.car->GetTransform().Position())) << r.name;
    EXPECT_TRUE(OnTheRoad(map, at)) << r.name << " at " << at.x << ", " << at.y;
    // The player's dot is the larger one, with a core of its own.
    const float size = dot->GetComponent<engine::RectTransform>()->SizeDelta().x;
    EXPECT_EQ(dot->FindChild("Core") != nullptr, r.isPlayer) << r.name;
    if (!r.isPlayer) {
      // PlayerRacer points into Racers, so the distance from the start of the array is the
      // player's index, and dots are numbered the same way.
      EXPECT_LT(size, map.Dot(static_cast<std::size_t>(race.PlayerRacer() - race.Racers().data()))
                          ->GetComponent<engine::RectTransform>()
                          ->SizeDelta()
                          .x);
    }
  }
  // Cars that drive on move their dots.
  const engine::Vec2 before = map.Dot(0)->GetComponent<engine::RectTransform>()->AnchoredPosition();
  StepSeconds(2);
  EXPECT_NE(map.Dot(0)->GetComponent<engine::RectTransform>()->AnchoredPosition(), before);
}

TEST_F(RaceReadoutsTest, TheGapsReadTheSecondsToTheCarsAheadAndBehind) {
  Load("GamePlay");
  StepSeconds(20);
  const RaceStandings& standings = Find<RaceStandings>();
  const int position = RaceManager::Instance()->PlayerRacer()->position;
  const int racers = static_cast<int>(RaceManager::Instance()->Racers().size());
  // The leader has nobody ahead and the last car nobody behind. Of four racers, position 1 has
  // only a gap behind, position 4 only a gap ahead, and 2 and 3 have both.
  EXPECT_EQ(standings.GapAhead().has_value(), position > 1);
  EXPECT_EQ(standings.GapBehind().has_value(), position < racers);
  Step(1);
  // Text and gap are both read after the same step. A gap saved before the step could differ from
  // the one on the screen.
  EXPECT_EQ(TextOf("gapAheadText"),
            standings.GapAhead() ? "AHEAD " + RaceStandings::GapText(*standings.GapAhead()) : "");
  EXPECT_EQ(
      TextOf("gapBehindText"),
      standings.GapBehind() ? "BEHIND " + RaceStandings::GapText(*standings.GapBehind()) : "");
}

TEST_F(RaceReadoutsTest, TheGantryLampsGoRedFromTheMiddleThenAllGreenAtGo) {
  using S = StartLamps::Shown;
  const S D = S::Dark, R = S::Red, G = S::Green;
  struct Case {
    float at;  // seconds after the scene loads
    std::vector<S> lamps;
  } cases[] = {{0.5f, {D, D, D, D, D}}, {2.0f, {D, D, R, D, D}}, {4.0f, {D, R, R, R, D}},
               {6.0f, {R, R, R, R, R}}, {7.5f, {G, G, G, G, G}}, {12.0f, {D, D, D, D, D}}};
  Load("GamePlay");
  const StartLamps& lamps = Find<StartLamps>();
  float now = 0;
  for (const Case& c : cases) {
    // Case times count from the load while StepSeconds takes a duration, so only the difference is
    // run: 0.5, then 1.5, 2, 2, 1.5 and 4.5 seconds. The cases must stay in rising order of time.
    StepSeconds(c.at - now);
    now = c.at;
    EXPECT_EQ(lamps.Lamps(), c.lamps) << "at " << c.at << " s";
  }
}

TEST_F(RaceReadoutsTest, TheResultsTableListsEveryRacerInFinishingOrderWithTimes) {
  Load("GamePlay");
  const RaceManager& race = *RaceManager::Instance();
  // Waits for each racer as well as for the race state, since the table is checked for each
  // racer's finish time. The cap of 400 seconds ends a race that never finishes, and the assertion
  // after the loop reports it.
  for (int second = 0; second < 400; ++second) {
    const bool allDone = std::all_of(race.Racers().begin(), race.Racers().end(),
                                     [](const auto& r) { return r.finished || r.out; });
    if (allDone && race.State() == packages::racing::RaceState::Finished) break;
    StepSeconds(1);
  }
  ASSERT_EQ(race.State(), packages::racing::RaceState::Finished);
  MVL_GamePlay::Instance()->CompletePanel->SetActive(true);
  Step(2);
  const scenes::RaceResultsTable& table = Find<scenes::RaceResultsTable>();
  const RaceStandings& standings = Find<RaceStandings>();
  // Sorts pointers and leaves Racers in its own order, so that a racer's index can still be worked
  // out from its address further down.
  std::vector<const packages::racing::Racer*> byFinish;
  for (const auto& r : race.Racers()) byFinish.push_back(&r);
  std::sort(byFinish.begin(), byFinish.end(),
            [](const auto* a, const auto* b) { return a->finishPlace < b->finishPlace; });
  float previous = 0;
  for (std::size_t i = 0; i < byFinish.size(); ++i) {
    const packages::racing::Racer& r = *byFinish[i];
    ASSERT_TRUE(r.finished) << r.name;
    const std::vector<std::string> row = table.Row(static_cast<int>(i));
    ASSERT_EQ(row.size(), 4u);
    EXPECT_EQ(row[0], std::to_string(i + 1));
    // Takes what follows the first space of the name, so a name ending in " 3" gives "OPPONENT 3".
    // Without a space, npos + 1 wraps to 0 and the whole name is used.
    EXPECT_EQ(row[1], r.isPlayer ? "YOU" : "OPPONENT " + r.name.substr(r.name.find(' ') + 1));
    EXPECT_EQ(row[2], LapTimer::LapClock(r.finishTime)) << r.name;
    // Equal times are allowed, as two cars may finish in the same step.
    EXPECT_GE(r.finishTime, previous);
    previous = r.finishTime;
    // Best laps are asked for by place in Racers, not by finishing place, which is what i counts
    // here.
    const auto index = static_cast<std::size_t>(&r - race.Racers().data());
    ASSERT_TRUE(standings.BestLap(index).has_value()) << r.name;
    EXPECT_EQ(row[3], LapTimer::LapClock(*standings.BestLap(index)));
    EXPECT_LT(*standings.BestLap(index), r.finishTime);
  }
  // Rows beyond the last racer must be blank in all four columns: with four racers the check
  // starts at row index 4 and runs up to kRows.
  for (int i = static_cast<int>(byFinish.size()); i < scenes::RaceResultsTable::kRows; ++i)
    EXPECT_EQ(table.Row(i), std::vector<std::string>(4, ""));
}

}  // namespace
