/*
 * One coroutine, started once by Start, steps through the pictures, and missing objects are simply
 * passed over.
 */
#include "game/levels/Counter.h"

namespace {

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
  if (engine::GameObject* o = object.Get()) o->SetActive(visible);
}

void EnableCamera(const engine::Ref<engine::Behaviour>& camera, bool on) {
  if (engine::Behaviour* c = camera.Get()) c->Enabled(on);
}

}  // namespace

void Counter::Start() {
  StartRoutine(StartCountDown());
}

// The waits must agree with the CountdownTiming(1, 2) that LevelRace gives the race manager: 1 + 3
// * 2 puts GO at 7 s in both.
engine::Routine Counter::StartCountDown() {
  co_await engine::WaitSeconds{1};
  EnableCamera(rccCamera, false);
  Show(Three, true);
  co_await engine::WaitSeconds{2};
  Show(Three, false);
  Show(Two, true);
  co_await engine::WaitSeconds{2};
  Show(Two, false);
  Show(One, true);
  co_await engine::WaitSeconds{2};
  Show(One, false);
  Show(Go, true);
  EnableCamera(rccCamera, true);
  co_await engine::WaitSeconds{1};
  Show(Go, false);
  Show(Controls, true);
  OnCountComplete.Raise();
}
