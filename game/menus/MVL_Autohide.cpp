#include "game/menus/internal/MVL_Autohide.h"

#include "engine/core/GameObject.h"

void MVL_Autohide::OnEnable() {
  // A hide still pending from an earlier showing would cut this one short.
  CancelInvoke("MakeMeHide");
  Invoke("MakeMeHide", time, [this] { MakeMeHide(); });
}

void MVL_Autohide::MakeMeHide() {
  GetGameObject().SetActive(false);
}
