#pragma once
// Hides its object `time` seconds of game time after each showing (pop-up messages). Showing
// the object again restarts the wait, so one hide is pending at most.
#include "engine/core/Behaviour.h"

class MVL_Autohide : public engine::Behaviour {
 public:
  void MakeMeHide();

  float time = 2.5f;

 protected:
  void OnEnable() override;
};
