// The cars' lamps follow the scene's time of day: lit from dusk on (head lamps with their pools
// on the road, tail lamps at a running glow, brighter lenses), off by day; the night circuit
// races lit and a day circuit unlit; on the highway the autumn dusk is the one lit theme.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Scene.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "game/core/CarCatalogue.h"
#include "game/core/LevelCatalogue.h"
#include "game/core/SaveData.h"
#include "scenes/art/CarLamps.h"
#include "scenes/art/Sky.h"
#include "scenes/art/TimeOfDay.h"
#include "scenes/art/cars/CarModels.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

using scenes::art::CarLamps;
using scenes::art::TimeOfDay;

// Searches everything below the car and matches the name of the object that carries the light. The
// result is empty when none match. The lights still belong to the car, so the pointers must not be
// used once it is destroyed.
std::vector<const engine::Light*> LampsNamed(const engine::GameObject& car,
                                             const std::string& name) {
  std::vector<const engine::Light*> found;
  for (const engine::Light* l : car.GetComponentsInChildren<engine::Light>(true))
    if (l->GetGameObject().Name() == name) found.push_back(l);
  return found;
}

// Takes the first renderer whose object has the name and answers null when there is none. The
// material is borrowed, so it is to be read while the car still stands.
const engine::Material* LensOf(const engine::GameObject& car, const std::string& name) {
  for (const engine::MeshRenderer* r : car.GetComponentsInChildren<engine::MeshRenderer>(true))
    if (r->GetGameObject().Name() == name) return r->SharedMaterial().get();
  return nullptr;
}

class CarLampsTest : public scene_testing::SceneTest {};

TEST_F(CarLampsTest, ACarsLampsAreLitFromDuskOnAndOffByDay) {
  struct Case {
    const char* name;
    // When false no time of day is built at all, and darkness is not used.
    bool timeOfDay;
    float darkness;
    bool lit;
  };
  // Dusk sits exactly on the threshold, so a darkness equal to kLampsLitFrom must already count as
  // lit, while 0.45 must still fall short of it.
  const std::vector<Case> cases = {{"no time of day is daylight", false, 0, false},
                                   {"noon", true, 0, false},
                                   {"late afternoon", true, 0.45f, false},
                                   {"dusk", true, scenes::art::kLampsLitFrom, true},
                                   {"night", true, 1, true}};
  const catalogue::CarEntry car = catalogue::LoadCars().front();
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    engine::GameObject* time =
        c.timeOfDay ? &scenes::art::BuildTimeOfDay(c.darkness).GetGameObject() : nullptr;
    engine::GameObject& model = engine::GameObject::Create("Car");
    scenes::art::cars::BuildCatalogueCar(model, car, true);
    // The lamps are read only after a frame has run with both the time of day and the car in
    // place.
    Step(1);
    ASSERT_NE(model.GetComponent<CarLamps>(), nullptr);
    EXPECT_EQ(model.GetComponent<CarLamps>()->Lit(), c.lit);
    const auto head = LampsNamed(model, "HeadLight");
    const auto tail = LampsNamed(model, "BrakeLight");
    ASSERT_EQ(head.size(), 2u);
    ASSERT_EQ(tail.size(), 2u);
    for (const engine::Light* l : head) {
      EXPECT_FLOAT_EQ(l->Intensity(), c.lit ? 1.0f : 0.0f);
      // Checked in the unlit cases too: the pool's length stays set by day, and only the intensity
      // goes to zero.
      EXPECT_GT(l->PoolLength(), 0) << "a head lamp throws its pool on the road when lit";
    }
    for (const engine::Light* l : tail)
      EXPECT_FLOAT_EQ(l->Intensity(), c.lit ? scenes::art::kTailLampRunning : 0.0f);
    const engine::Material* lens = LensOf(model, "HeadLamp");
    ASSERT_NE(lens, nullptr);
    // Compares two truths: red emission above 0.5 exactly when lit. A lens with a faint glow of
    // 0.2 by day would still pass.
    EXPECT_EQ(lens->EmissionColor().r > 0.5f, c.lit) << lens->EmissionColor().r;
    // Both objects go before the next case, which must find only its own car and its own darkness.
    // The lamp and lens pointers above end with the model.
    engine::DestroyImmediate(model);
    if (time) engine::DestroyImmediate(*time);
  }
}

TEST_F(CarLampsTest, LampsSwitchWhenTheSkyDarkensAndBrightens) {
  TimeOfDay& time = scenes::art::BuildTimeOfDay(0);
  engine::GameObject& model = engine::GameObject::Create("Car");
  scenes::art::cars::BuildCatalogueCar(model, catalogue::LoadCars().front(), true);
  Step(1);
  // Collected once and read again after each change, so the lamps have to be switched in place;
  // rebuilding them would leave these pointers stale.
  const auto head = LampsNamed(model, "HeadLight");
  ASSERT_FALSE(head.empty());
  EXPECT_EQ(head.front()->Intensity(), 0);
  time.Darkness(0.8f);
  // A new darkness is looked for on the lamps only after a frame has run, here and after the
  // change back.
  Step(1);
  EXPECT_EQ(head.front()->Intensity(), 1);
  time.Darkness(0.1f);
  Step(1);
  EXPECT_EQ(head.front()->Intensity(), 0);
}

TEST_F(CarLampsTest, OnTheHighwayOnlyTheAutumnDuskLightsTheLamps) {
  using scenes::art::Theme;
  for (Theme theme : {Theme::City, Theme::Autumn, Theme::Desert, Theme::Snow, Theme::Bridge}) {
    SCOPED_TRACE(static_cast<int>(theme));
    // No scene is loaded: the theme's darkness is put through the same threshold the dusk case
    // above uses. Making another theme darker, or autumn lighter, across that value fails here.
    const bool lit = scenes::art::SkyLookOf(theme).darkness >= scenes::art::kLampsLitFrom;
    EXPECT_EQ(lit, theme == Theme::Autumn);
  }
}

TEST_F(CarLampsTest, TheNightCircuitRacesWithLitLampsAndADayCircuitWithout) {
  const std::vector<catalogue::LevelEntry> levels = catalogue::LoadLevels();
  int day = -1, night = -1;
  // Keeps the first level of each kind; -1 means none found yet, and every scenery other than
  // Night counts as day.
  for (std::size_t i = 0; i < levels.size(); ++i) {
    const bool isNight = levels[i].scenery == catalogue::TrackScenery::Night;
    if (isNight && night < 0) night = static_cast<int>(i);
    if (!isNight && day < 0) day = static_cast<int>(i);
  }
  // Must stop the test here: -1 cast to size_t below would index far beyond the end of the list.
  ASSERT_GE(day, 0);
  ASSERT_GE(night, 0);
  for (const int index : {day, night}) {
    SCOPED_TRACE(levels[static_cast<std::size_t>(index)].name);
    GameManager::Instance()->InitializeGame();
    // Has to be set before the load, because the scene is built for the selected level.
    SaveData::Instance()->LastSelectedLevel = index;
    Load("GamePlay");
    const bool wanted = index == night;
    EXPECT_EQ(TimeOfDay::LampsLit(), wanted);
    const engine::GameObject* player = engine::GameObject::FindWithTag("Player");
    ASSERT_NE(player, nullptr);
    // Looked up afresh in each pass, since each load builds its own player car.
    const auto head = LampsNamed(*player, "HeadLight");
    ASSERT_FALSE(head.empty());
    for (const engine::Light* l : head) EXPECT_EQ(l->Intensity() > 0.5f, wanted);
  }
}

}  // namespace
