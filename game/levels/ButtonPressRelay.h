#pragma once
// Turns holding a control into press and release events: the control is held while its button
// is pressed by a pointer or while the virtual button or key of `inputName` is held (so the
// keyboard and scripted runs reach it too). Used for the nitro button.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"
#include "game/levels/SceneEvent.h"

namespace engine {
class Selectable;
}

class ButtonPressRelay : public engine::Behaviour {
 public:
  engine::Ref<engine::Selectable> button;
  std::string inputName;
  levels::SceneEvent OnPress;
  levels::SceneEvent OnRelease;

  bool Held() const { return held; }

  void Update() override;

 protected:
  void OnDisable() override;

 private:
  bool held = false;
};
