// The main menu's backdrop in the menu scene as the game builds it: the chosen car on the road
// behind the main panel, its picture refreshed at most ten times a simulated second while its
// camera circles, and the showroom's camera, light and fog back when another panel shows.
#include <gtest/gtest.h>

#include <stdexcept>
#include <string>

#include "engine/render/CachedView.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/RenderSettings.h"
#include "game/core/CarCatalogue.h"
#include "tests/scenes/SceneTestSupport.h"

namespace {

engine::GameObject& Named(const std::string& path) {
  engine::GameObject* found = engine::GameObject::Find(path);
  if (!found) throw std::runtime_error("no " + path);
  return *found;
}

class MenuBackdropTest : public scene_testing::SceneTest {
 protected:
  engine::CachedView& View() { return *Named("BackdropCamera").GetComponent<engine::CachedView>(); }
  bool MenuCameraOn() { return Named("MenuCamera").GetComponent<engine::Camera>()->Enabled(); }
};

TEST_F(MenuBackdropTest, ShowsBehindTheMainPanelAtMostTenPicturesASecond) {
  Load("MainMenu");
  ASSERT_TRUE(Named("MenuBackdrop").ActiveInHierarchy());
  EXPECT_FALSE(MenuCameraOn());
  EXPECT_FALSE(Named("ShowroomLight").GetComponent<engine::Light>()->Enabled());
  EXPECT_TRUE(engine::RenderSettings::Fog());

  const long before = View().Refreshes();
  const engine::Vec3 start = Named("BackdropCamera").GetTransform().Position();
  StepSeconds(2);
  EXPECT_LE(View().Refreshes() - before, 20);  // the cap: ten a second
  EXPECT_LE(View().Refreshes() - before, 12);  // the menu asks for six
  EXPECT_GE(View().Refreshes() - before, 10);
  // The camera circles every frame; the picture follows it at its own rate.
  EXPECT_GT(glm::length(Named("BackdropCamera").GetTransform().Position() - start), 0.5f);
}

TEST_F(MenuBackdropTest, OtherPanelsGetTheShowroomBack) {
  Load("MainMenu");
  engine::GameObject& backdrop = Named("MenuBackdrop");
  engine::CachedView& view = View();
  ASSERT_TRUE(Click("PlayBtn"));
  Step(2);
  EXPECT_FALSE(backdrop.ActiveInHierarchy());
  EXPECT_TRUE(MenuCameraOn());
  EXPECT_TRUE(Named("ShowroomLight").GetComponent<engine::Light>()->Enabled());
  EXPECT_FALSE(engine::RenderSettings::Fog());
  const long hidden = view.Refreshes();
  StepSeconds(1);
  EXPECT_EQ(view.Refreshes(), hidden);  // a hidden backdrop asks for nothing

  ASSERT_TRUE(Click("BackToMenuButton"));
  Step(2);
  EXPECT_TRUE(backdrop.ActiveInHierarchy());
  EXPECT_FALSE(MenuCameraOn());
}

TEST_F(MenuBackdropTest, ShowsTheChosenCar) {
  const auto cars = catalogue::LoadCars();
  ASSERT_GE(cars.size(), 3u);
  Load("MainMenu");
  SaveData::Instance()->LastSelectedPlayer = 2;
  ASSERT_TRUE(Click("PlayBtn"));
  Step(2);
  ASSERT_TRUE(Click("BackToMenuButton"));
  Step(2);
  engine::GameObject& stand = Named("BackdropCar");
  int shown = 0;
  for (engine::Transform* child : stand.GetTransform().Children())
    if (child->GetGameObject().ActiveSelf()) {
      ++shown;
      EXPECT_EQ(child->GetGameObject().Name(), cars[2].name);
    }
  EXPECT_EQ(shown, 1);
}

}  // namespace
