/*
 * Turns a slot's icon on a timer and opens the address of the icon at CurrentIndex, the index that
 * both actions share.
 */
#include "game/monetization/internal/CrossPromo.h"

#include "engine/core/GameObject.h"
#include "engine/platform/Application.h"
#include "engine/ui/Image.h"
#include "game/monetization/internal/AdsRemoteConfigManager.h"

void CrossPromo::Start() {
  image = GetComponent<engine::Image>();
  // Delayed calls outlive deactivation; a hidden element should not move on through its icons.
  InvokeRepeating("ShowIconAds", 0, refreshInterval, [this] {
    if (GetGameObject().ActiveInHierarchy()) ShowIconAds();
  });
}

void CrossPromo::ShowIconAds() {
  if (Icons.empty()) return;
  // Steps before showing, so with 3 icons index 2 becomes 3 and wraps to 0.
  CurrentIndex = CurrentIndex + 1;
  if (CurrentIndex >= static_cast<int>(Icons.size()) || CurrentIndex < 0) CurrentIndex = 0;
  if (auto* target = image.Get()) target->Sprite(Icons[CurrentIndex].Icon);
}

void CrossPromo::OpenAd() {
  // The index can lie outside the list, for instance while Icons is empty; a press then does
  // nothing.
  if (CurrentIndex < 0 || CurrentIndex >= static_cast<int>(Icons.size())) return;
  engine::Application::OpenURL(Icons[CurrentIndex].IconUrl);
}

void CrossPromos::Start() {
  auto* remote = AdsRemoteConfigManager::Instance();
  if (remote && remote->HideAllAds) GetGameObject().SetActive(false);
}
