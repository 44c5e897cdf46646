#include "engine/core/GameObject.h"
#include "engine/core/SceneManager.h"
#include "game/core/MVL_Initializer.h"
#include "scenes/Scenes.h"

namespace scenes {

// The first scene of the game. For now it only initializes the game (creating or loading the
// save file); the splash and consent screens are built on top of it.
void RegisterSplashScreen() {
  engine::SceneManager::Register("SplashScreen", [](engine::Scene&) {
    engine::GameObject::Create("MVL_Initializer").AddComponent<MVL_Initializer>();
  });
}

}  // namespace scenes
