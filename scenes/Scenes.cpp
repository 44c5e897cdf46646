#include "scenes/Scenes.h"

namespace scenes {

void RegisterAll() {
  RegisterSplashScreen();
  RegisterConsent();
  RegisterRenderTest();
  RegisterEndless();
  RegisterMainMenu();
  RegisterGamePlay();
}

}  // namespace scenes
