// The main menu's backdrop in the menu scene as the game builds it: the chosen car on the road
// behind the main panel, its picture refreshed at most ten times a simulated second while its
// camera circles, and the showroom's camera, light and fog back when another panel shows; the
// car stays in the picture and clear of the panel's buttons and texts all round its circle.
#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <stdexcept>
#include <string>
#include <vector>

#include "engine/render/CachedView.h"
#include "engine/render/Camera.h"
#include "engine/render/Light.h"
#include "engine/render/MeshRenderer.h"
#include "engine/render/RenderSettings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/CarCatalogue.h"
#include "scenes/menus/MenuBackdrop.h"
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

  // The box round the shown car's meshes as the backdrop's camera pictures it on a window of
  // this size, in the menu's reference units.
  engine::Rect CarOnScreen(int width, int height) {
    engine::GameObject& eye = Named("BackdropCamera");
    const engine::Camera& camera = *eye.GetComponent<engine::Camera>();
    const engine::Mat4 clip = glm::perspectiveLH_NO(glm::radians(camera.FieldOfView()),
                                                    float(width) / float(height), 0.3f, 900.0f) *
                              camera.ViewMatrix();
    float lo[2] = {std::numeric_limits<float>::max(), std::numeric_limits<float>::max()};
    float hi[2] = {-lo[0], -lo[1]};
    for (engine::MeshRenderer* part :
         Named("BackdropCar").GetComponentsInChildren<engine::MeshRenderer>()) {
      if (!part->Visible()) continue;
      const engine::MeshBounds& box = part->Mesh()->LocalBounds();
      const engine::Mat4& toWorld = part->GetTransform().LocalToWorld();
      for (int corner = 0; corner < 8; ++corner) {
        const engine::Vec3 local((corner & 1) ? box.max.x : box.min.x,
                                 (corner & 2) ? box.max.y : box.min.y,
                                 (corner & 4) ? box.max.z : box.min.z);
        const engine::Vec4 c = clip * toWorld * engine::Vec4(local, 1);
        EXPECT_GT(c.w, 0) << "a corner of the car is behind the camera";
        const engine::Vec2 pixel((c.x / c.w * 0.5f + 0.5f) * float(width),
                                 (0.5f - c.y / c.w * 0.5f) * float(height));
        const engine::Vec2 at = engine::UISystem::Get().ScreenToReference(pixel);
        for (int axis = 0; axis < 2; ++axis) {
          lo[axis] = std::min(lo[axis], at[axis]);
          hi[axis] = std::max(hi[axis], at[axis]);
        }
      }
    }
    return {lo[0], lo[1], hi[0] - lo[0], hi[1] - lo[1]};
  }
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
  EXPECT_LE(View().Refreshes() - before, 10);  // the menu asks for five
  EXPECT_GE(View().Refreshes() - before, 8);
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

// The car is what the menu shows off: at a phone's and a desktop window's shape, from every
// side the camera sees it, the whole car is in the window and no button or text of the main
// panel covers any of it.
TEST_F(MenuBackdropTest, TheCarStaysInViewAndClearOfTheMenuAllRoundItsCircle) {
  Load("MainMenu");
  engine::GameObject& panel = Named("MainMenu");
  std::vector<const engine::GameObject*> covers;
  for (engine::Button* button : panel.GetComponentsInChildren<engine::Button>())
    covers.push_back(&button->GetGameObject());
  for (engine::Text* text : panel.GetComponentsInChildren<engine::Text>())
    if (!text->GetText().empty()) covers.push_back(&text->GetGameObject());
  ASSERT_GT(covers.size(), 12u);
  auto& orbit = *Named("BackdropCamera").GetComponent<scenes::menu::BackdropOrbit>();
  orbit.degreesPerSecond = 0;
  const struct { int width, height; } windows[] = {{1280, 720}, {844, 390}, {1920, 1080}};
  for (const auto& window : windows) {
    Window(window.width, window.height);
    const engine::Vec2 corner =
        engine::UISystem::Get().ScreenToReference({0, float(window.height)});
    const engine::Vec2 far = engine::UISystem::Get().ScreenToReference({float(window.width), 0});
    for (int degrees = 0; degrees < 360; degrees += 15) {
      orbit.angle = float(degrees);
      orbit.Place();
      const engine::Rect car = CarOnScreen(window.width, window.height);
      SCOPED_TRACE(std::to_string(window.width) + "x" + std::to_string(window.height) + " at " +
                   std::to_string(degrees) + " degrees");
      EXPECT_GT(car.width, 300);  // big enough to be the picture's subject
      EXPECT_GE(car.x, corner.x);
      EXPECT_GE(car.y, corner.y);
      EXPECT_LE(car.x + car.width, far.x);
      EXPECT_LE(car.y + car.height, far.y);
      for (const engine::GameObject* cover : covers)
        EXPECT_FALSE(scene_testing::Overlap(car, scene_testing::RectOf(*cover)))
            << scene_testing::PathOf(*cover) << " covers the car";
    }
  }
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
