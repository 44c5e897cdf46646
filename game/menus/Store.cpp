#include "game/menus/internal/Store.h"

#include "engine/core/Log.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/monetization/AdManager.h"

namespace {

// Purchases arrive only after the game initialized; without a record there is nothing to grant.
SaveData* Record() {
  SaveData* save = SaveData::Instance();
  if (!save) engine::Debug::LogWarning("Store: no progress record to fulfil the purchase");
  return save;
}

}  // namespace

void Store::UnlockLevels() {
  SaveData* save = Record();
  if (!save) return;
  for (LevelData& level : save->LevelDatas) level.isUnlocked = true;
  save->UnlockLevels = true;
}

void Store::UnlockPlayers() {
  SaveData* save = Record();
  if (!save) return;
  for (PlayerData& player : save->PlayersData) player.isUnlocked = true;
  save->UnlockCars = true;
}

void Store::NoAds() {
  SaveData* save = Record();
  if (!save) return;
  save->RemoveAds = true;
  // The purchase shows at once: the banner on screen goes now, not at the next scene.
  if (auto* ads = Moravel::Monetization::AdManager::Instance()) ads->HideBanner();
}

void Store::UnlockEverything() {
  UnlockLevels();
  UnlockPlayers();
  NoAds();
}

void Store::UnlockAllLevels() {
  UnlockLevels();
  SaveDataBase();
}

void Store::UnlockAllPlayers() {
  UnlockPlayers();
  SaveDataBase();
}

void Store::RemoveAds() {
  NoAds();
  SaveDataBase();
}

void Store::BuyCoins(int AmountToAdd) {
  SaveData* save = Record();
  if (!save) return;
  save->Coins += AmountToAdd;
  SaveDataBase();
}

void Store::SaveDataBase() {
  if (SaveData::Instance()) MVDataBase::SaveProgress();
}
