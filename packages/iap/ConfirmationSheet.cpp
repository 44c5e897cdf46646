/*
 * Builds the store's purchase sheet in code and reports the player's choice exactly once. Show
 * creates the objects, stores the two handlers and wires the buttons to Buy and Cancel, which both
 * end in Close. Destruction from outside arrives in OnDestroy instead. The decided flag is shared
 * by both paths, and whichever comes first sets it and runs a handler.
 */
#include "packages/iap/ConfirmationSheet.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"

namespace packages::iap {
namespace {

using engine::ui::Label;

engine::Button& SheetButton(const char* name, engine::GameObject& parent, engine::Vec2 position,
                            const char* caption, engine::Color color) {
  return engine::ui::CaptionedButton(name, parent, {position, {420, 120}}, caption,
                                     {color, engine::ui::CurrentTheme().sizes.sheetCaption},
                                     "Label");
}

}  // namespace

ConfirmationSheet& ConfirmationSheet::Show(const Product& product, std::function<void()> onBuy,
                                           std::function<void()> onCancel) {
  auto& root = engine::GameObject::Create("StoreSheet");
  // Kept inactive until the handlers and listeners are in place, so a half-built sheet is never
  // shown.
  root.SetActive(false);
  root.AddComponent<engine::Canvas>().SortingOrder(SortingOrder);
  const engine::ui::Palette& palette = engine::ui::CurrentTheme().palette;
  // The dimmed backdrop catches every pointer, so nothing beneath reacts while it shows.
  engine::ui::Cover("StoreBackdrop", root, palette.sheetDim);
  auto& card = engine::ui::Panel("StoreCard", root, {{0, 0}, {1100, 620}}, palette.sheetCard)
                   .GetGameObject();
  // An untitled product shows its id, so the player still sees what is being bought.
  Label("StoreProductTitle", card, {{0, 170}, {1000, 120}},
        product.title.empty() ? product.id : product.title, 64);
  Label("StorePrice", card, {{0, 40}, {1000, 100}}, product.price, 56);
  engine::Button& buy = SheetButton("StoreBuyBtn", card, {-240, -180}, "Buy", palette.buy);
  engine::Button& cancel =
      SheetButton("StoreCancelBtn", card, {240, -180}, "Cancel", palette.cancel);

  auto& sheet = root.AddComponent<ConfirmationSheet>();
  sheet.onBuy = std::move(onBuy);
  sheet.onCancel = std::move(onCancel);
  // The listeners hold a Ref rather than a plain pointer, so a click after the sheet is gone does
  // nothing.
  engine::Ref<ConfirmationSheet> self = &sheet;
  buy.OnClick().AddListener([self] {
    if (self) self->Buy();
  });
  cancel.OnClick().AddListener([self] {
    if (self) self->Cancel();
  });
  root.SetActive(true);
  return sheet;
}

void ConfirmationSheet::Buy() {
  Close(true);
}

void ConfirmationSheet::Cancel() {
  Close(false);
}

void ConfirmationSheet::Close(bool bought) {
  if (decided) return;
  // Set before Destroy, or OnDestroy would run onCancel even after a purchase was chosen. It also
  // makes a second click a no-op.
  decided = true;
  GetGameObject().SetActive(false);
  engine::Destroy(GetGameObject());
  auto handler = bought ? std::move(onBuy) : std::move(onCancel);
  if (handler) handler();
}

void ConfirmationSheet::OnDestroy() {
  if (decided) return;
  decided = true;
  if (auto handler = std::move(onCancel)) handler();
}

}  // namespace packages::iap
