/*
 * Refreshes a list of coin texts at start and after each purchase event, reading the balance from
 * the save record every time.
 */
#include "game/menus/UpdateCoinEveryWhere.h"

#include <string>

#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/SaveData.h"
#include "game/menus/CoinDisplays.h"

void UpdateCoinEveryWhere::Start() {
  engine::Ref<UpdateCoinEveryWhere> self = this;
  purchasedToken = GameManager::Instance()->OnItemPurchased.Subscribe([self] {
    if (self) self->UpdateCoins();
  });
  // Tells OnDestroy that the token is real; an object destroyed before its Start has nothing to
  // unsubscribe.
  subscribed = true;
  if (SaveData::Instance()) UpdateCoins();
}

void UpdateCoinEveryWhere::OnDestroy() {
  // The event outlives every scene; a list of an unloaded scene must not stay on it.
  if (subscribed) GameManager::Instance()->OnItemPurchased.Unsubscribe(purchasedToken);
  subscribed = false;
}

void UpdateCoinEveryWhere::UpdateCoins() {
  const SaveData* save = SaveData::Instance();
  if (!save) return;
  for (const auto& coin : Coins)
    if (engine::Text* t = coin.Get()) menus::ShowCoins(*t, save->Coins);
}
