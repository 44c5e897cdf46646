#pragma once
// The splash screen: at start it has the game manager load the progress record, plays the
// splash sound when the sound controller is alive, and once the game is initialized waits
// WaitTime seconds of game time before loading the next scene. The next scene is NextScene by
// its enumerator's name, or NextSceneName when the layout sets one (a start-up scene outside
// the kit's scene list, such as the consent screen).
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "game/core/DevelopmentKitEnums.h"

class MVL_SplashScreen : public engine::Behaviour {
 public:
  float WaitTime = 3.0f;
  Moravel::DevelopmentKit::Scenes NextScene = Moravel::DevelopmentKit::Scenes::MainMenu;
  std::string NextSceneName;

  // The game-initialized handler: starts the wait-and-load routine, then unsubscribes itself.
  void InitializeController();
  void LoadNextScene();

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  engine::Routine WaitAndLoad();

  engine::EventToken initializedToken = 0;
  bool subscribed = false;
};
