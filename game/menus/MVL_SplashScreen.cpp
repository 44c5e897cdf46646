/*
 * Runs the start-up as a chain in which each step starts the next: Start initializes the game, the
 * event handler starts the routine, and the routine loads the scene. The token and the subscribed
 * flag let OnDestroy unsubscribe only while the event is still awaited.
 */
#include "game/menus/MVL_SplashScreen.h"

#include <string>

#include "engine/core/SceneManager.h"
#include "game/audio/MVL_SFXController.h"
#include "game/core/GameManager.h"

void MVL_SplashScreen::Start() {
  GameManager* manager = GameManager::Instance();
  initializedToken =
      manager->OnGameInitialized.Subscribe(*this, [this] { InitializeController(); });
  subscribed = true;
  // Called after subscribing, since an event raised during this call would otherwise be missed and
  // the next scene would never load.
  manager->InitializeGame();
  if (manager->IsSFXControllerAvailable())
    MVL_SFXController::Instance()->PlaySingleSFX(Moravel::DevelopmentKit::SoundType::GameSplash);
}

void MVL_SplashScreen::OnDestroy() {
  if (subscribed) GameManager::Instance()->OnGameInitialized.Unsubscribe(initializedToken);
  subscribed = false;
}

void MVL_SplashScreen::InitializeController() {
  GameManager::Instance()->OnGameInitialized.Unsubscribe(initializedToken);
  subscribed = false;
  StartRoutine(WaitAndLoad());
}

engine::Routine MVL_SplashScreen::WaitAndLoad() {
  co_await engine::WaitSeconds{WaitTime};
  LoadNextScene();
}

void MVL_SplashScreen::LoadNextScene() {
  const std::string name = NextSceneName.empty()
                               ? std::string(Moravel::DevelopmentKit::ToString(NextScene))
                               : NextSceneName;
  engine::SceneManager::LoadScene(name);
}
