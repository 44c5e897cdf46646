#pragma once
// The "menu" section of the headless run report: which panel is showing, the car shown in the
// showroom, the chosen car, the race setup's mode and track, and whether a banner and the
// cross-promotion icons are on screen.
#include "engine/core/Behaviour.h"
#include "engine/core/Object.h"

class MVL_PlayerSelection;
class ModeSelection;

namespace scenes::menu {

class MenuReport : public engine::Behaviour {
 public:
  engine::Ref<MVL_PlayerSelection> cars;
  engine::Ref<ModeSelection> setup;

 protected:
  void Awake() override;
  void OnDestroy() override;
};

}  // namespace scenes::menu
