#pragma once
// Fulfils the store overlay's real-money purchases on the progress record. The layout wires each
// store button's completed report to one operation; a failed purchase never reaches them.
// The bulk unlocks also raise the record's UnlockCars / UnlockLevels flags, so records created
// later (UnlockRecords) come unlocked too. UnlockLevels, UnlockPlayers, NoAds and
// UnlockEverything do not save; the others save at once. No operation refreshes coin texts.
#include "engine/core/Behaviour.h"

class Store : public engine::Behaviour {
 public:
  void UnlockLevels();
  void UnlockPlayers();
  void NoAds();
  void UnlockEverything();
  void UnlockAllLevels();
  void UnlockAllPlayers();
  void RemoveAds();
  void BuyCoins(int AmountToAdd);
  void SaveDataBase();
};
