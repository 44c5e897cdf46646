#pragma once
// Where the ad mediation hands rewards and messages to the screens above it. The purchase
// controller and the main menu set these when they wake and clear them when they go, so the
// mediation links without them; an unset hook means that feature is not present.
#include <functional>
#include <string>

namespace Moravel::Monetization {

struct AdManagerHooks {
  // MVL_InAppController::Instance's alert with the given text.
  std::function<void(const std::string& text)> showAlert;
  // MVL_InAppController::Instance's OnVideAdSuccessfullyCompletedCallback.
  std::function<void()> onVideoAdSuccessfullyCompleted;
  // MVL_InAppController::Instance's answer to an unlock video that ended without a reward.
  std::function<void()> onVideoAdNotRewarded;
  // AddFreeCoins on the live main menu; answers false when no main menu is live.
  std::function<bool()> addFreeCoins;

  static AdManagerHooks& Get();
};

}  // namespace Moravel::Monetization
