#pragma once
// The root of a UI tree. Canvases draw in ascending SortingOrder (equal orders in the order
// they were enabled), so an overlay such as a full-screen ad takes a higher order; within a
// canvas, elements draw depth first in hierarchy order with later siblings on top. Hit-testing
// goes the other way. A Canvas further down a tree starts a tree of its own.
#include "engine/core/Behaviour.h"

namespace engine {

class Canvas : public Behaviour {
 public:
  int SortingOrder() const { return sortingOrder; }
  void SortingOrder(int value);

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  int sortingOrder = 0;
};

}  // namespace engine
