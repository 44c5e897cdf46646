#include "packages/iap/PurchaseButton.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "packages/iap/ConfirmationSheet.h"
#include "packages/iap/StoreService.h"

namespace packages::iap {

void PurchaseButton::OnEnable() {
  Attach();
}

void PurchaseButton::LateUpdate() {
  // Whoever owns the button may clear or add listeners; a changed count means ours may be
  // gone, so it is put back (removing the old token first keeps it single).
  engine::Button* b = button.Get();
  if (!b || b->OnClick().ListenerCount() != listenersAfterAttach) Attach();
}

void PurchaseButton::OnDestroy() {
  if (engine::Button* b = button.Get()) b->OnClick().RemoveListener(clickToken);
  if (ConfirmationSheet* open = sheet.Get(); open && !open->GetGameObject().IsDestroyed())
    engine::Destroy(open->GetGameObject());
}

void PurchaseButton::Attach() {
  engine::Button* b = GetComponent<engine::Button>();
  if (engine::Button* old = button.Get()) old->OnClick().RemoveListener(clickToken);
  button = b;
  if (!b) return;
  engine::Ref<PurchaseButton> self = this;
  clickToken = b->OnClick().AddListener([self] {
    if (self) self->Press();
  });
  listenersAfterAttach = b->OnClick().ListenerCount();
}

bool PurchaseButton::SheetOpen() const {
  return sheet.Alive();
}

void PurchaseButton::Press() {
  if (SheetOpen()) return;
  engine::Ref<PurchaseButton> self = this;
  auto completed = [self](const Product& product) {
    if (self) self->onPurchaseComplete.Invoke(product);
  };
  auto failed = [self](const Product& product, PurchaseFailureReason reason) {
    if (self) self->onPurchaseFailed.Invoke(product, reason);
  };
  const Product* product = StoreService::FindProduct(productId);
  if (!product) {
    StoreService::Buy(productId, completed, failed);
    return;
  }
  const std::string id = productId;  // the sheet buys what was pressed, even if changed later
  sheet = &ConfirmationSheet::Show(
      *product, [id, completed, failed] { StoreService::Buy(id, completed, failed); },
      [id, failed] { StoreService::ReportCancelled(id, failed); });
}

}  // namespace packages::iap
