#include "game/audio/BrandManager.h"

#include "engine/core/GameObject.h"

namespace {

engine::Ref<BrandManager>& Slot() {
  static engine::Ref<BrandManager> instance;
  return instance;
}

}  // namespace

BrandManager* BrandManager::Instance() {
  return Slot().Get();
}

void BrandManager::Awake() {
  if (Slot().Get()) return;
  Slot() = this;
  engine::DontDestroyOnLoad(GetGameObject());
}
