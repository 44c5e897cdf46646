#include "scenes/Scenes.h"

namespace scenes {

void RegisterAll() {
  RegisterSplashScreen();
  RegisterRenderTest();
  RegisterEndless();
}

}  // namespace scenes
