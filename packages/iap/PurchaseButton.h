#pragma once
// Put beside a Button: a press of the button shows the store's confirmation sheet for the
// product, and the outcome is reported on the main thread in a later frame, never inside the
// press: OnPurchaseComplete with the product, or OnPurchaseFailed with the product and the
// reason (UserCancelled when the player cancels the sheet). A product missing from the
// catalogue fails at once with ProductUnavailable, without a sheet. The press handling
// survives the button's listeners being cleared: it is attached again by the next frame.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/Object.h"
#include "engine/ui/UIEvent.h"
#include "packages/iap/Product.h"

namespace engine {
class Button;
}

namespace packages::iap {

class ConfirmationSheet;

class PurchaseButton : public engine::Behaviour {
 public:
  const std::string& ProductId() const { return productId; }
  void ProductId(std::string id) { productId = std::move(id); }

  // What a press does (also callable without a Button). Ignored while this button's sheet
  // is open.
  void Press();
  bool SheetOpen() const;

  engine::UIEvent<const Product&>& OnPurchaseComplete() { return onPurchaseComplete; }
  engine::UIEvent<const Product&, PurchaseFailureReason>& OnPurchaseFailed() {
    return onPurchaseFailed;
  }

 protected:
  void OnEnable() override;
  void LateUpdate() override;
  void OnDestroy() override;

 private:
  void Attach();

  std::string productId;
  engine::UIEvent<const Product&> onPurchaseComplete;
  engine::UIEvent<const Product&, PurchaseFailureReason> onPurchaseFailed;
  engine::Ref<engine::Button> button;
  engine::EventToken clickToken = 0;
  std::size_t listenersAfterAttach = 0;
  engine::Ref<ConfirmationSheet> sheet;
};

}  // namespace packages::iap
