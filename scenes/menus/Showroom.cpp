/*
 * Runs the showroom frame by frame. The turntable adds up its angle every frame but moves its
 * transform only when a step is due, while the lineup switches on the model whose index matches
 * the panel's current car.
 */
#include "scenes/menus/Showroom.h"

#include <algorithm>

#include "engine/core/Math.h"
#include "engine/core/Time.h"
#include "game/menus/MVL_PlayerSelection.h"

namespace scenes::menu {

void Turntable::Update() {
  const float delta = engine::Time::DeltaTime();
  angle += degreesPerSecond * delta;
  if (angle >= 360) angle -= 360;
  sinceStep += delta;
  // A tiny margin lets frames that sum to the period by rounding count as having reached it.
  const float period = 1 / std::max(stepsPerSecond, 1.0f);
  if (placed && sinceStep < period * 0.999f) return;
  // Carry the overshoot into the next step: with a period of 0.04 s, a step taken at 0.05 s leaves
  // 0.01 s. The upper limit lets a long frame leave at most one step owing.
  sinceStep = std::min(std::max(sinceStep - period, 0.0f), period);
  placed = true;
  shownAngle = angle;
  GetTransform().LocalEulerAngles({0, angle, 0});
}

void ShowroomLineup::LateUpdate() {
  const MVL_PlayerSelection* panel = selection.Get();
  if (!panel) return;
  for (std::size_t i = 0; i < models.size(); ++i)
    if (engine::GameObject* model = models[i].Get()) {
      const bool shown = static_cast<int>(i) == panel->CurrentPlayer();
      if (model->ActiveSelf() != shown) model->SetActive(shown);
    }
}

void ShowWithPanel::OnEnable() {
  if (engine::GameObject* o = target.Get()) o->SetActive(true);
}

void ShowWithPanel::OnDisable() {
  if (engine::GameObject* o = target.Get()) o->SetActive(false);
}

}  // namespace scenes::menu
