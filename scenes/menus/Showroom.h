#pragma once
// Showroom helpers: a turntable that spins its object, a lineup that shows one car's model at a
// time, and a link that shows the showroom only while its panel is active.
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class MVL_PlayerSelection;

namespace scenes::menu {

// Turns in steps, stepsPerSecond of them a second at most: the frames between show the same
// picture, so the renderer need not draw them, and fewer steps than frames look as smooth
// at this pace (a degree each).
class Turntable : public engine::Behaviour {
 public:
  float degreesPerSecond = 25;
  float stepsPerSecond = 25;

  void Update() override;
  // The angle shown, in degrees.
  float ShownAngle() const { return shownAngle; }

 private:
  float angle = 0;
  float shownAngle = 0;
  float sinceStep = 0;
  bool placed = false;
};

// Shows the model of the car the selection panel shows and hides the others, after the panel
// has picked its car for the frame.
class ShowroomLineup : public engine::Behaviour {
 public:
  engine::Ref<MVL_PlayerSelection> selection;
  std::vector<engine::Ref<engine::GameObject>> models;

  void LateUpdate() override;
};

class ShowWithPanel : public engine::Behaviour {
 public:
  engine::Ref<engine::GameObject> target;

 protected:
  void OnEnable() override;
  void OnDisable() override;
};

}  // namespace scenes::menu
