#include "scenes/Scenes.h"

#include "game/audio/AccessSettings.h"

namespace scenes {

void RegisterAll() {
  RegisterSplashScreen();
  RegisterConsent();
  RegisterRenderTest();
  RegisterPickupShowcase();
  RegisterEndless();
  RegisterMainMenu();
  RegisterGamePlay();
  // The data folder is known by now; the looks the player chose hold from the first scene.
  AccessSettings::Apply();
}

}  // namespace scenes
