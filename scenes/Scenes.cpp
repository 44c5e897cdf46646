#include "scenes/Scenes.h"

namespace scenes {

void RegisterAll() {
  RegisterSplashScreen();
  RegisterConsent();
  RegisterRenderTest();
  RegisterEndless();
  RegisterMainMenu();
}

}  // namespace scenes
