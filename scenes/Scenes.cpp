#include "scenes/Scenes.h"

namespace scenes {

void RegisterAll() {
  RegisterSplashScreen();
  RegisterRenderTest();
  RegisterEndless();
  RegisterMainMenu();
}

}  // namespace scenes
