/*
 * Keeps one ad manager in a slot and answers calls about unlocking videos: a request runs the
 * completion handler directly, which writes a log line, and a video that did not load becomes an
 * alert from the purchase controller.
 */
#include "game/menus/internal/MVL_AdManager.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "game/menus/MVL_InAppController.h"
#include "game/monetization/AdManager.h"

namespace {

// Built on first use, so the slot does not depend on the order in which globals are initialised.
engine::SingletonSlot<MVL_AdManager>& Slot() {
  static engine::SingletonSlot<MVL_AdManager> instance;
  return instance;
}

}  // namespace

MVL_AdManager* MVL_AdManager::Instance() {
  return Slot().Get();
}

void MVL_AdManager::Awake() {
  Slot().ClaimSurvivor(*this, engine::LaterCopy::LeaveAlone);
}

void MVL_AdManager::RequestVideoAdForUnlockingItem() {
  OnVideoAdForUnlockingItemHasBeenCompleted();
}

void MVL_AdManager::OnVideoAdForUnlockingItemHasBeenCompleted() {
  engine::Debug::Log("Completed Ad");
}

void MVL_AdManager::OnVideoAdForUnlockingItemNotBeenLoaded() {
  if (MVL_InAppController* controller = MVL_InAppController::Instance())
    controller->ShowAlertMessage(Moravel::Monetization::AdManager::NoVideoMessage);
}
