#pragma once
// The sandbox in-app purchase service. Buy decides a purchase at once (from the catalogue, the
// "IAPSettings" asset and the remembered receipts) but reports it later, on the main thread at
// the start of the next frame, never inside the call that asked: first the caller's own
// handler, then the store-wide event. Non-consumable purchases are remembered in the data
// folder and survive a wipe of the game's progress; RestorePurchases reports them again.
// State belongs to the running engine; main thread only.
#include <functional>
#include <string_view>

#include "engine/core/Event.h"
#include "packages/iap/Product.h"
#include "packages/iap/ProductCatalogue.h"

namespace packages::iap {

class StoreService {
 public:
  using CompletedHandler = std::function<void(const Product&)>;
  using FailedHandler = std::function<void(const Product&, PurchaseFailureReason)>;

  static const ProductCatalogue& Catalogue();
  static const Product* FindProduct(std::string_view productId);

  // A product missing from the catalogue fails with ProductUnavailable (the report then carries
  // a product with only its id); a purchase asked while another one is still unreported fails
  // with ExistingPurchasePending. Buying an owned non-consumable completes without a charge.
  static void Buy(std::string_view productId, CompletedHandler completed = {},
                  FailedHandler failed = {});
  // The player declined the purchase before it reached the store (the confirmation sheet's
  // cancel): reported like any failure, with UserCancelled.
  static void ReportCancelled(std::string_view productId, FailedHandler failed = {});
  // Reports every remembered non-consumable as completed through the store-wide event.
  static void RestorePurchases();

  static bool Owns(std::string_view productId);
  static bool PurchasePending();

  static engine::EventToken SubscribePurchaseCompleted(CompletedHandler handler);
  static engine::EventToken SubscribePurchaseFailed(FailedHandler handler);
  static void UnsubscribePurchaseCompleted(engine::EventToken token);
  static void UnsubscribePurchaseFailed(engine::EventToken token);

  // Reads the catalogue, the settings and the receipts again (they are read once per engine).
  static void Reload();
};

}  // namespace packages::iap
