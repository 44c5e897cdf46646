#include "engine/ui/Canvas.h"

#include "engine/ui/UISystem.h"

namespace engine {

void Canvas::SortingOrder(int value) {
  sortingOrder = value;
  if (IsActiveAndEnabled())
    if (UISystem* ui = UISystem::Find()) ui->SortCanvases();
}

void Canvas::OnEnable() {
  UISystem::Get().Register(*this);
}

void Canvas::OnDisable() {
  if (UISystem* ui = UISystem::Find()) ui->Unregister(*this);
}

}  // namespace engine
