/*
 * Polls both inputs on each Update and raises an event only when their combined state flips, so
 * presses and releases alternate.
 */
#include "game/levels/ButtonPressRelay.h"

#include "engine/input/Input.h"
#include "engine/ui/Selectable.h"

void ButtonPressRelay::Update() {
  const engine::Selectable* control = button.Get();
  bool now = control && control->IsPressed();
  if (!inputName.empty()) {
    const auto key = engine::Input::KeyFromName(inputName);
    now = now || (key ? engine::Input::GetKey(*key) : engine::Input::GetButton(inputName));
  }
  if (now == held) return;
  held = now;
  (held ? OnPress : OnRelease).Raise();
}

void ButtonPressRelay::OnDisable() {
  if (!held) return;
  // Cleared before raising, so a control held while the relay is disabled still gets its one
  // release.
  held = false;
  OnRelease.Raise();
}
