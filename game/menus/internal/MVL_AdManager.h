#pragma once
// A kit component with hooks for a rewarded video that unlocks an item. The first to wake
// becomes Instance and survives scene loads; a later one stays but is not registered.
#include "engine/core/Behaviour.h"

class MVL_AdManager : public engine::Behaviour {
 public:
  static MVL_AdManager* Instance();

  // Asks for no video: reports completion at once.
  void RequestVideoAdForUnlockingItem();
  void OnVideoAdForUnlockingItemHasBeenCompleted();
  // Tells the player through the purchase controller's dialog, when one is live.
  void OnVideoAdForUnlockingItemNotBeenLoaded();

 protected:
  void Awake() override;
};
