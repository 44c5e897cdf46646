#pragma once
// An area that turns a finger's sideways swipe into one press of a virtual button: a pointer
// that went down on it and has moved more than Threshold() reference units sideways (and more
// sideways than up or down) holds leftButton or rightButton for the frame it crossed the
// threshold and lets go in the next. One press per touch: the finger must lift before the next
// swipe. Set in the input stage, so the press counts in the frame the swipe is seen.
#include <string>

#include "engine/ui/Selectable.h"

namespace engine {

class SwipeArea : public Selectable {
 public:
  std::string leftButton = "LEFT";
  std::string rightButton = "RIGHT";

  static constexpr float Threshold() { return 90; }

  void PointerDown(Vec2 referencePos) override;
  void PointerDrag(Vec2 referencePos) override;
  void PointerUp(Vec2 referencePos, bool inside) override;

 protected:
  void OnDisable() override;

 private:
  void Check(Vec2 referencePos);
  Vec2 start{0, 0};
  bool tracking = false;
};

}  // namespace engine
