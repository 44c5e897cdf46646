#pragma once
// An area that turns a finger dragged sideways into a steering axis: while a pointer that went
// down on it is held, the input layer's axis (Horizontal by default) is its sideways distance
// from where it landed over Range() reference units, -1 at full left, 1 at full right. Lifting
// the finger, or switching the area off, centres the axis. Set in the input stage, so the
// frame that sees the drag steers with it.
#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

class DragSteerArea : public Selectable {
 public:
  std::string axis = "Horizontal";

  static constexpr float Range() { return 260; }
  // The axis for a finger `moved` reference units to the side of where it landed.
  static float SteerFor(float moved);

  void PointerDown(Vec2 referencePos) override;
  void PointerDrag(Vec2 referencePos) override;
  void PointerUp(Vec2 referencePos, bool inside) override;

 protected:
  void OnDisable() override;

 private:
  float startX = 0;
};

}  // namespace engine
