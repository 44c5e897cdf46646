#include "scenes/Scenes.h"

namespace scenes {

void RegisterAll() {
  RegisterSplashScreen();
}

}  // namespace scenes
