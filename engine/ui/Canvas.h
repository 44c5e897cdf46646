#pragma once
// The root of a UI tree. Canvases draw in ascending SortingOrder (equal orders in the order
// they were enabled), so an overlay such as a full-screen ad takes a higher order; within a
// canvas, elements draw depth first in hierarchy order with later siblings on top. Hit-testing
// goes the other way. A Canvas further down a tree starts a tree of its own.
#include <vector>

#include "engine/core/Behaviour.h"

namespace engine {

class Graphic;

class Canvas : public Behaviour {
 public:
  int SortingOrder() const { return sortingOrder; }
  void SortingOrder(int value);
  // The graphics this canvas draws, in draw order (kept by the UI system).
  const std::vector<Graphic*>& Graphics() const;

 protected:
  void OnEnable() override;
  void OnDisable() override;

 private:
  friend class UISystem;
  int sortingOrder = 0;
  mutable std::vector<Graphic*> graphics;
};

}  // namespace engine
