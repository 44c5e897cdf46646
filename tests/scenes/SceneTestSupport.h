#pragma once
// Fixture of the scene tests: a fresh engine, data folder and progress record, the scenes
// registered as the game registers them, and helpers to reach into a loaded scene.
#include <memory>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/platform/Application.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/UISystem.h"
#include "game/core/Bests.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "packages/ads/MobileAds.h"
#include "scenes/Scenes.h"
#include "tests/support/TestEngine.h"

namespace scene_testing {

inline bool Overlap(const engine::Rect& a, const engine::Rect& b) {
  return a.x < b.x + b.width && b.x < a.x + a.width && a.y < b.y + b.height && b.y < a.y + a.height;
}

inline engine::Rect RectOf(const engine::GameObject& o) {
  return engine::RectTransform::ReferenceRectOf(o);
}

// "Canvas/Hud/PauseGame/Text": how a failure names an element.
inline std::string PathOf(const engine::GameObject& o) {
  return o.Parent() ? PathOf(*o.Parent()) + "/" + o.Name() : o.Name();
}

class SceneTest : public testing_support::EngineTest {
 protected:
  SceneTest() {
    SaveData::ResetForTests();
    GameManager::ResetForTests();
    Bests::Reload();
    scenes::RegisterAll();
  }
  ~SceneTest() override {
    banner.reset();
    SaveData::ResetForTests();
    GameManager::ResetForTests();
    Bests::Reload();
  }

  void Load(const std::string& scene) {
    engine::SceneManager::LoadScene(scene);
    Step(2);
  }
  // A banner of the first network at the position, shown once it has loaded.
  void ShowBanner(packages::ads::AdPosition position) {
    banner = std::make_unique<packages::ads::BannerView>("test-banner",
                                                         packages::ads::AdSize::Banner(), position);
    banner->LoadAd({});
    for (int i = 0; i < 600 && !banner->IsVisible(); ++i) Step(1);
  }
  bool Click(const std::string& name) {
    const bool queued = engine::UISystem::Get().ClickNamed(name);
    Step(3);
    return queued;
  }
  void Window(int width, int height) {
    engine::UISystem::Get().ScreenSize(width, height);
    Step(2);
  }
  template <class T>
  static T& Find() {
    T* found = engine::FindObjectOfType<T>();
    if (!found) throw std::runtime_error("the scene has no such component");
    return *found;
  }

  std::unique_ptr<packages::ads::BannerView> banner;
};

}  // namespace scene_testing
