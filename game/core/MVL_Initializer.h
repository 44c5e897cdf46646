#pragma once
// Scene component that asks the game manager to initialize when it is enabled and again at
// start, so a scene holding one raises GameManager::OnGameInitialized twice while it starts.
#include "engine/core/Behaviour.h"

class MVL_Initializer : public engine::Behaviour {
 public:
  void Start() override;

 protected:
  void OnEnable() override;
};
