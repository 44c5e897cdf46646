/*
 * Ties the ACCELERATE button to a component's enabled state, so disabling the driving controls
 * lets go of it, and lists the pads that dragging makes redundant.
 */
#include "scenes/RaceOneThumb.h"

#include <string_view>

#include "engine/input/Input.h"
#include "engine/ui/DragSteerArea.h"
#include "engine/ui/RectTransform.h"

namespace scenes::gameplay {
namespace {
constexpr const char* kThrottle = "ACCELERATE";
}

void AutoThrottle::OnEnable() {
  engine::Input::SetButtonHeld(kThrottle, true);
}

void AutoThrottle::OnDisable() {
  engine::Input::SetButtonHeld(kThrottle, false);
}

// Compares whole names, case included; pad must not be null, because string_view measures it.
bool DragReplaces(const char* pad) {
  const std::string_view name = pad;
  return name == "LEFT" || name == "RIGHT" || name == kThrottle;
}

void BuildDragSteering(engine::GameObject& controls) {
  engine::GameObject& area = engine::GameObject::Create("DragSteerArea", &controls);
  area.AddComponent<engine::RectTransform>().Stretch();
  area.AddComponent<engine::DragSteerArea>();
  area.AddComponent<AutoThrottle>();
}

}  // namespace scenes::gameplay
