/*
 * Hands out the brand by value: a registered manager's copy comes first, otherwise the kit
 * settings name the asset to load.
 */
#include "game/audio/BrandManager.h"

#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Singleton.h"
#include "game/audio/MVL_Settings.h"

namespace {

// A function-local static is built on first use, so it does not depend on the initialisation order
// of other files.
engine::SingletonSlot<BrandManager>& Slot() {
  static engine::SingletonSlot<BrandManager> instance;
  return instance;
}

}  // namespace

BrandManager* BrandManager::Instance() {
  return Slot().Get();
}

GameBrand BrandManager::CurrentBrand() {
  if (BrandManager* manager = Instance()) return manager->MyBrand;
  const std::string brand(Moravel::DevelopmentKit::ToString(MVL_Settings::Instance()->Brand));
  return GameBrand::Load("Brands/" + brand);
}

void BrandManager::Awake() {
  Slot().ClaimSurvivor(*this, engine::LaterCopy::LeaveAlone);
}
