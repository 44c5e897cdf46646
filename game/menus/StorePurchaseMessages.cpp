/*
 * Chooses the sentence the store dialog shows after a purchase. The completed texts state what was
 * granted, so they must change together with the Store operation behind each case.
 */
#include "game/menus/StorePurchaseMessages.h"

std::string StoreCompletedMessage(const StoreEntry& entry) {
  switch (entry.operation) {
    case StoreOperation::BuyCoins:
      return "Thank you! " + std::to_string(entry.amount) + " coins have been added.";
    case StoreOperation::RemoveAds:
      return "Thank you! Ads are removed.";
    case StoreOperation::UnlockAllPlayers:
      return "Thank you! Every car is unlocked.";
    case StoreOperation::UnlockAllLevels:
      return "Thank you! Every level is unlocked.";
    case StoreOperation::UnlockEverything:
      return "Thank you! Every car and every level is unlocked, and ads are removed.";
  }
  // Only a value outside the enumerators gets here. Having no default lets compilers warn when a
  // new operation has no text.
  return "Thank you for your purchase.";
}

std::string StoreFailedMessage(packages::iap::PurchaseFailureReason reason) {
  using Reason = packages::iap::PurchaseFailureReason;
  switch (reason) {
    case Reason::UserCancelled:
      return "Purchase cancelled. Nothing was charged.";
    case Reason::ExistingPurchasePending:
      return "Another purchase is still being completed. Please try again in a moment.";
    // All other reasons share this text, which makes no statement about charges.
    default:
      return "Your purchase could not be completed. Please try again later.";
  }
}
