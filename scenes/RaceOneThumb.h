#pragma once
// The level race's one-thumb steering: a finger dragged sideways anywhere on the screen steers
// (engine::DragSteerArea, under the pads so brake, nitro and the corner buttons still take
// their touches) and the car accelerates by itself while the driving controls are shown. The
// arrow keys, the pedals' keys and a gamepad keep working beside it.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"

namespace scenes::gameplay {

// Holds the race's accelerator while it is switched on.
class AutoThrottle : public engine::Behaviour {
 protected:
  void OnEnable() override;
  void OnDisable() override;
};

// Whether the drag mode replaces this pad (the steering pads and the accelerator).
bool DragReplaces(const char* pad);
// The drag area and the automatic throttle, as the first children of the driving controls.
void BuildDragSteering(engine::GameObject& controls);

}  // namespace scenes::gameplay
