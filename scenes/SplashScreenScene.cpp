#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Canvas.h"
#include "game/audio/BrandManager.h"
#include "game/audio/MVL_Settings.h"
#include "game/audio/SoundControllerObject.h"
#include "game/core/MVL_Initializer.h"
#include "game/menus/MVL_SplashScreen.h"
#include "game/monetization/Services.h"
#include "scenes/BrandPicture.h"
#include "scenes/Scenes.h"
#include "scenes/art/BrandArt.h"

namespace scenes {
namespace {

// The brand holder made once at boot, with its logo painted; a later start of this scene leaves
// the first in place.
void CreateBrandManager() {
  if (BrandManager::Instance()) return;
  auto& manager = engine::GameObject::Create("BrandManager").AddComponent<BrandManager>();
  const std::string brand(Moravel::DevelopmentKit::ToString(MVL_Settings::Instance()->Brand));
  manager.MyBrand = GameBrand::Load("Brands/" + brand);
  art::RegisterBrandLogo(manager.MyBrand.BrandLogo);
}

void BuildSplashPicture() {
  auto& canvas = engine::GameObject::Create("SplashCanvas");
  canvas.AddComponent<engine::Canvas>();
  BuildBrandPicture(canvas);
}

}  // namespace

// The first scene: boots the services, the sound controller and the brand holder (all three
// survive every later load), shows the splash and passes on to the consent screen.
void RegisterSplashScreen() {
  engine::SceneManager::Register("SplashScreen", [](engine::Scene&) {
    Moravel::Monetization::CreateServices();
    CreateSoundControllerObject();
    CreateBrandManager();
    BuildSplashPicture();
    auto& splash = engine::GameObject::Create("MVL_SplashScreen").AddComponent<MVL_SplashScreen>();
    splash.NextSceneName = "Consent";
    engine::GameObject::Create("MVL_Initializer").AddComponent<MVL_Initializer>();
  });
}

}  // namespace scenes
