#pragma once
// The store's own confirmation sheet: product title, price, a buy and a cancel button, on a
// canvas above everything else that also blocks the screen beneath it. Choosing either button
// closes the sheet and runs its handler once; a sheet destroyed without a choice (its scene
// unloaded) counts as cancelled. Objects: "StoreSheet" with "StoreProductTitle",
// "StorePrice", "StoreBuyBtn" and "StoreCancelBtn".
#include <functional>

#include "engine/core/Behaviour.h"
#include "packages/iap/Product.h"

namespace packages::iap {

class ConfirmationSheet : public engine::Behaviour {
 public:
  static constexpr int SortingOrder = 30000;

  static ConfirmationSheet& Show(const Product& product, std::function<void()> onBuy,
                                 std::function<void()> onCancel);

  void Buy();
  void Cancel();

 protected:
  void OnDestroy() override;

 private:
  void Close(bool bought);
  std::function<void()> onBuy;
  std::function<void()> onCancel;
  bool decided = false;
};

}  // namespace packages::iap
