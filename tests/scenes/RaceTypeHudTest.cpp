// Each race type on the race screen the game builds: its own line under the lap clock, the
// callout of a knocked-out racer and its row marked in the results, the time trial's medal and
// targets, the scored types' column, and the free-ride tracks raced with their types' rules.
#include <gtest/gtest.h>

#include <algorithm>
#include <cctype>
#include <cmath>
#include <string>
#include <vector>

#include "engine/platform/Prefs.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/Mode.h"
#include "game/core/SaveData.h"
#include "game/core/TrackCatalogue.h"
#include "game/levels/MVL_GamePlay.h"
#include "game/levels/MenuTracks.h"
#include "game/levels/ModeSelection.h"
#include "packages/racing/RaceManager.h"
#include "packages/racing/TimeTrialRules.h"
#include "scenes/RaceMedalSummary.h"
#include "scenes/RaceResultsTable.h"
#include "scenes/RaceRulesReadout.h"
#include "scenes/RunSetup.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using packages::racing::RaceManager;
using packages::racing::RaceState;
using packages::racing::RaceType;

// The race settings go through the prefs and the autopilot through a global switch, and both
// outlast a scene. They are cleared here, before the base fixture resets the save data and the
// game manager.
class RaceTypeHudTest : public scene_testing::SceneTest {
 protected:
  ~RaceTypeHudTest() override {
    scenes::UseAutopilot(false);
    engine::Prefs::DeleteAll();
  }

  // A free ride of the first level's circuit with the race type and field, the player's car
  // driven by the computer.
  RaceManager& FreeRide(RaceType type, int laps, int opponents) {
    // Everything is stored before Load, because the race takes its type, laps and field from these
    // values when the scene starts. A second call in the same test loads the scene again, so use
    // the reference it returns and not an earlier one.
    GameManager::Instance()->InitializeGame();
    SaveData::Instance()->LastSelectedLevel = 0;
    GameManager::Instance()->gameMode = Mode::Free;
    engine::Prefs::SetInt("Laps", laps);
    engine::Prefs::SetInt("Opponents", opponents);
    engine::Prefs::SetString("AiDifficulty", "Easy");
    engine::Prefs::SetString("RaceType", std::string(packages::racing::RaceTypeName(type)));
    scenes::UseAutopilot(true);
    Load("GamePlay");
    return *RaceManager::Instance();
  }
  // Steps a second at a time until `done`, at most `seconds`.
  template <class F>
  bool RunUntil(float seconds, F done) {
    // The condition is tested before each step, so a state that already holds costs no time.
    // Because a whole second runs between tests, the event may be up to a second old on return.
    for (float t = 0; t < seconds; t += 1) {
      if (done()) return true;
      StepSeconds(1);
    }
    // Catches a condition that came true during the last second run.
    return done();
  }
  // Null when either the object or its text is missing. Shown treats that as hidden, while tests
  // that read the text directly need it to exist.
  static const engine::Text* TextOf(const std::string& name) {
    const engine::GameObject* o = engine::GameObject::Find(name);
    return o ? o->GetComponent<engine::Text>() : nullptr;
  }
  static bool Shown(const std::string& name) {
    const engine::Text* t = TextOf(name);
    // Looks at the parents too: a text that is active itself but sits in a hidden panel does not
    // count as shown.
    return t && t->GetGameObject().ActiveInHierarchy();
  }
  static std::string Upper(std::string s) {
    // toupper is undefined for negative values, which a plain char can hold, hence the cast to
    // unsigned char first.
    for (char& c : s) c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    return s;
  }
};

// Each type runs as a fresh race with two laps and three opponents asked for. The rules' own line
// is the reference for the text on the screen, so the table needs only the start of each line and
// not its changing numbers.
TEST_F(RaceTypeHudTest, EachRaceTypeShowsItsOwnLineAndColumn) {
  struct Case {
    RaceType type;
    const char* line;  // how the line starts; none for a circuit
    const char* heading;
  } cases[] = {{RaceType::Circuit, "", "TIME"},
               {RaceType::LapKnockout, "LAST AT LAP 1 IS OUT", "TIME"},
               {RaceType::TimeTrial, "TIME 0:", "TIME"},
               {RaceType::SpeedTrap, "TRAPS ", "KM/H"},
               {RaceType::Checkpoints, "CHECKPOINT ", "TIME"},
               {RaceType::Elimination, "NEXT OUT IN ", "TIME"},
               {RaceType::Drift, "DRIFT ", "POINTS"}};
  for (const Case& c : cases) {
    const std::string type(packages::racing::RaceTypeName(c.type));
    RaceManager& race = FreeRide(c.type, 2, 3);
    StepSeconds(12);  // five seconds after GO
    ASSERT_EQ(race.State(), RaceState::Racing) << type;
    ASSERT_EQ(race.Rules()->Type(), c.type);
    const std::string hud = race.Rules()->HudLine();
    // rfind with a start of 0 can match only at the front, which makes it a prefix test. An empty
    // prefix matches whatever the line is.
    EXPECT_EQ(hud.rfind(c.line, 0), 0u) << type << ": " << hud;
    // A type without a line must hide the text object, not leave an empty or stale one showing.
    EXPECT_EQ(Shown("RaceRulesText"), !hud.empty()) << type;
    if (!hud.empty()) {
      EXPECT_EQ(TextOf("RaceRulesText")->GetText(), Upper(hud)) << type;
    }
    // The panel is opened by hand in mid-race, since only the column heading is of interest and
    // that doesn't depend on the finish.
    MVL_GamePlay::Instance()->CompletePanel->SetActive(true);
    Step(1);
    EXPECT_EQ(Find<scenes::RaceResultsTable>().TypeHeading(), c.heading) << type;
    // Four are the player and the three opponents asked for. A time trial leaves the opponents out
    // even though the setting says three.
    EXPECT_EQ(race.Racers().size(), c.type == RaceType::TimeTrial ? 1u : 4u) << type;
  }
}

TEST_F(RaceTypeHudTest, AKnockedOutRacerIsCalledOutThenMarkedOutInTheResults) {
  RaceManager& race = FreeRide(RaceType::LapKnockout, 3, 3);
  // Gives the first racer in list order that is out, or null while all are still racing. The
  // pointer goes into the race's own list, so it is valid only while this race is loaded.
  auto firstOut = [&]() -> const packages::racing::Racer* {
    for (const auto& r : race.Racers())
      if (r.out) return &r;
    return nullptr;
  };
  EXPECT_FALSE(Shown("RaceOutText"));
  ASSERT_TRUE(RunUntil(240, [&] { return firstOut() != nullptr; }));
  // At most the second just run after the racer went out.
  const packages::racing::Racer& out = *firstOut();
  Step(1);
  ASSERT_TRUE(Shown("RaceOutText"));
  EXPECT_EQ(TextOf("RaceOutText")->GetText(),
            "OUT: " + (out.isPlayer ? std::string("YOU") : Upper(out.name)));
  // Counted from now, after the racer went out, so the full callout time plus half a second is
  // sure to outlast it.
  StepSeconds(scenes::RaceRulesReadout::kCalloutSeconds + 0.5f);
  EXPECT_FALSE(Shown("RaceOutText"));
  // The rules' line names the racer out too.
  EXPECT_EQ(TextOf("RaceRulesText")->GetText(), "OUT: " + Upper(out.name));

  MVL_GamePlay::Instance()->CompletePanel->SetActive(true);
  Step(2);
  const scenes::RaceResultsTable& table = Find<scenes::RaceResultsTable>();
  // The first racer out takes the last place: with four racers that is row index 3, which prints
  // as "4".
  const int last = static_cast<int>(race.Racers().size()) - 1;
  const std::vector<std::string> row = table.Row(last);
  ASSERT_EQ(row.size(), 4u);
  EXPECT_EQ(row[0], std::to_string(last + 1));
  EXPECT_EQ(row[1], out.isPlayer ? "YOU" : Upper(out.name));
  EXPECT_EQ(row[2], "OUT");
}

TEST_F(RaceTypeHudTest, ATimeTrialsEndShowsItsMedalAndTheTargetTimes) {
  // One lap keeps the run short. The three opponents asked for must not turn up, which the empty
  // second row at the end confirms.
  RaceManager& race = FreeRide(RaceType::TimeTrial, 1, 3);
  ASSERT_TRUE(RunUntil(200, [&] { return race.State() == RaceState::Finished; }));
  MVL_GamePlay::Instance()->CompletePanel->SetActive(true);
  Step(2);
  const scenes::RaceMedalSummary& medal = Find<scenes::RaceMedalSummary>();
  ASSERT_TRUE(medal.block && medal.block->ActiveInHierarchy());
  const packages::racing::RacerResult result = race.PlayerResult();
  // The name is compared with the medal of the result, so the test holds whichever medal the
  // computer's driving earns.
  EXPECT_EQ(medal.medalText->GetText(), packages::racing::MedalName(result.medal));
  // A cast to a reference throws if the rules are of another type, so the test fails here and not
  // on a null pointer later.
  const auto& trial = dynamic_cast<const packages::racing::TimeTrialRules&>(*race.Rules());
  // The order must match that of targetTexts, as both are read with the same index.
  const packages::racing::Medal medals[] = {packages::racing::Medal::Gold,
                                            packages::racing::Medal::Silver,
                                            packages::racing::Medal::Bronze};
  for (std::size_t k = 0; k < 3; ++k)
    EXPECT_EQ(medal.targetTexts[k]->GetText(),
              std::string(packages::racing::MedalName(medals[k])) + "  " +
                  packages::racing::ClockText(trial.Target(medals[k])));
  const scenes::RaceResultsTable& table = Find<scenes::RaceResultsTable>();
  EXPECT_EQ(table.Row(0)[1], "YOU");
  EXPECT_EQ(table.Row(1), std::vector<std::string>(4, ""));
}

TEST_F(RaceTypeHudTest, TheScoredTypesRankTheTableByTheirScore) {
  for (RaceType type : {RaceType::SpeedTrap, RaceType::Drift}) {
    const std::string name(packages::racing::RaceTypeName(type));
    RaceManager& race = FreeRide(type, 1, 3);
    ASSERT_TRUE(RunUntil(200, [&] { return race.State() == RaceState::Finished; })) << name;
    MVL_GamePlay::Instance()->CompletePanel->SetActive(true);
    Step(2);
    const scenes::RaceResultsTable& table = Find<scenes::RaceResultsTable>();
    std::vector<long> scores;
    // The table prints whole numbers, so the scores are rounded the same way: 182.6 becomes 183.
    // Rounding before sorting can't swap two racers, only make them equal.
    for (std::size_t i = 0; i < race.Racers().size(); ++i)
      scores.push_back(std::lround(race.Rules()->Score(static_cast<int>(i))));
    // Sorting through reverse iterators puts the largest first: 90, 120, 105 becomes 120, 105, 90.
    std::sort(scores.rbegin(), scores.rend());
    for (std::size_t k = 0; k < scores.size(); ++k)
      EXPECT_EQ(table.Row(static_cast<int>(k))[2], std::to_string(scores[k])) << name << k;
    // The player's place by score is the one the rules gave.
    const int place = race.PlayerResult().place;
    // Places count from 1 and rows from 0. A place of 0 would ask for row -1 below, so the test
    // stops here instead.
    ASSERT_GE(place, 1) << name;
    EXPECT_EQ(table.Row(place - 1)[1], "YOU") << name;
  }
}

// No race setting is written directly here apart from the mode. The type, laps and field can reach
// the race only through the setup screen, so this covers the whole way from the track list to the
// running race.
TEST_F(RaceTypeHudTest, FreeRideRacesEachTrackWithItsRaceTypesRules) {
  const std::vector<catalogue::TrackEntry> tracks = catalogue::LoadTracks();
  ASSERT_FALSE(tracks.empty());
  for (std::size_t i = 0; i < tracks.size(); ++i) {
    GameManager::Instance()->InitializeGame();
    // The race setup screen's RACE for track i stores its settings.
    auto& setup = engine::GameObject::Create("Setup").AddComponent<ModeSelection>();
    // The tracks must be in place before the first step, in which the screen sets itself up from
    // them.
    setup.menuTracks = levels::MenuTracks(tracks);
    Step(1);  // the screen opens with its defaults
    // The screen opens on track 0, so i presses reach track i: none for the first, two for the
    // third.
    for (std::size_t k = 0; k < i; ++k) setup.SelectNext();
    ASSERT_EQ(setup.CurrentTrack(), static_cast<int>(i));
    setup.SetLevelPrefs();
    GameManager::Instance()->gameMode = Mode::Free;
    Load("GamePlay");
    const RaceManager& race = *RaceManager::Instance();
    ASSERT_NE(race.Rules(), nullptr) << tracks[i].name;
    EXPECT_EQ(race.Rules()->Type(), tracks[i].raceType) << tracks[i].name;
    EXPECT_EQ(race.Settings().laps, tracks[i].laps) << tracks[i].name;
    const bool alone = tracks[i].raceType == RaceType::TimeTrial;
    // aiCount counts only the opponents, so the player is added; a time trial has the player alone
    // whatever aiCount says.
    EXPECT_EQ(race.Racers().size(), alone ? 1u : static_cast<std::size_t>(tracks[i].aiCount) + 1)
        << tracks[i].name;
  }
}

}  // namespace
