#pragma once
// The race countdown: 1 s after start it shows 3, 2 and 1 for 2 s each, then GO for 1 s, and
// hands over: the on-screen controls appear and OnCountComplete is raised, 8 s after start in
// scaled time (a time scale of 0 holds it). The race camera is off while 3, 2 and 1 show.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/levels/SceneEvent.h"

class Counter : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> Three, Two, One, Go;
  levels::SceneEvent OnCountComplete;
  engine::Ref<engine::Behaviour> rccCamera;
  engine::Ref<engine::GameObject> Controls;

  engine::Routine StartCountDown();

  void Start() override;
};
