/*
 * Ties a canvas's enabled life to its registration with the UI system, which sorts canvases and
 * keeps their graphics lists.
 */
#include "engine/ui/Canvas.h"

#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::SortingOrder(int value) {
  sortingOrder = value;
  // An inactive canvas just stores the value; there is no re-sort.
  if (IsActiveAndEnabled())
    if (UISystem* ui = UISystem::Find()) ui->SortCanvases();
}

const std::vector<Graphic*>& Canvas::Graphics() const {
  if (UISystem* ui = UISystem::Find()) ui->DrawnGraphics();  // brings the lists up to date
  return graphics;
}

void Canvas::OnEnable() {
  UISystem::Get().Register(*this);
}

void Canvas::OnDisable() {
  if (UISystem* ui = UISystem::Find()) ui->Unregister(*this);
}

}  // namespace engine
