#include "packages/iap/ConfirmationSheet.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace packages::iap {
namespace {

engine::GameObject& Panel(const char* name, engine::GameObject& parent, engine::Vec2 position,
                          engine::Vec2 size, engine::Color color) {
  auto& object = engine::GameObject::Create(name, &parent);
  object.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, position, size);
  object.AddComponent<engine::Image>().SetColor(color);
  return object;
}

engine::Text& Label(const char* name, engine::GameObject& parent, engine::Vec2 position,
                    engine::Vec2 size, std::string text, int fontSize) {
  auto& object = engine::GameObject::Create(name, &parent);
  object.AddComponent<engine::RectTransform>().Place({0.5f, 0.5f}, position, size);
  auto& label = object.AddComponent<engine::Text>(std::move(text));
  label.FontSize(fontSize);
  return label;
}

engine::Button& SheetButton(const char* name, engine::GameObject& parent, engine::Vec2 position,
                            const char* caption, engine::Color color) {
  auto& object = Panel(name, parent, position, {420, 120}, color);
  auto& button = object.AddComponent<engine::Button>();
  auto& label = Label("Label", object, {0, 0}, {420, 120}, caption, 48);
  label.GetGameObject().GetComponent<engine::RectTransform>()->Stretch();
  return button;
}

}  // namespace

ConfirmationSheet& ConfirmationSheet::Show(const Product& product, std::function<void()> onBuy,
                                           std::function<void()> onCancel) {
  auto& root = engine::GameObject::Create("StoreSheet");
  root.SetActive(false);
  root.AddComponent<engine::Canvas>().SortingOrder(SortingOrder);
  // The dimmed backdrop catches every pointer, so nothing beneath reacts while it shows.
  auto& backdrop = engine::GameObject::Create("StoreBackdrop", &root);
  backdrop.AddComponent<engine::RectTransform>().Stretch();
  backdrop.AddComponent<engine::Image>().SetColor({0, 0, 0, 0.6f});
  auto& card = Panel("StoreCard", root, {0, 0}, {1100, 620}, {0.12f, 0.13f, 0.17f, 1});
  Label("StoreProductTitle", card, {0, 170}, {1000, 120},
        product.title.empty() ? product.id : product.title, 64);
  Label("StorePrice", card, {0, 40}, {1000, 100}, product.price, 56);
  engine::Button& buy =
      SheetButton("StoreBuyBtn", card, {-240, -180}, "Buy", {0.2f, 0.6f, 0.3f, 1});
  engine::Button& cancel =
      SheetButton("StoreCancelBtn", card, {240, -180}, "Cancel", {0.45f, 0.45f, 0.5f, 1});

  auto& sheet = root.AddComponent<ConfirmationSheet>();
  sheet.onBuy = std::move(onBuy);
  sheet.onCancel = std::move(onCancel);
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
