#pragma once
// Puts the gameplay music on when its scene starts, however the scene was reached: from the
// menus (where the menu loop plays) or started directly. Music already playing the gameplay
// loop runs on without a restart. Does nothing without a sound controller.
#include "engine/core/Behaviour.h"

class RunMusic : public engine::Behaviour {
 protected:
  void Start() override;
};
