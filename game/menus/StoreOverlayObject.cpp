#include "game/menus/StoreOverlayObject.h"

#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/menus/MVL_Store.h"
#include "game/menus/Store.h"
#include "game/menus/WidgetBuilders.h"
#include "packages/iap/PurchaseButton.h"
#include "packages/iap/StoreService.h"

namespace {

void Fulfil(Store& store, const StoreEntry& entry) {
  switch (entry.operation) {
    case StoreOperation::BuyCoins:
      store.BuyCoins(entry.amount);
      break;
    case StoreOperation::RemoveAds:
      store.RemoveAds();
      break;
    case StoreOperation::UnlockAllPlayers:
      store.UnlockAllPlayers();
      break;
    case StoreOperation::UnlockAllLevels:
      store.UnlockAllLevels();
      break;
    case StoreOperation::UnlockEverything:
      store.UnlockEverything();
      store.SaveDataBase();
      break;
  }
}

}  // namespace

std::string StoreButtonName(const StoreEntry& entry) {
  switch (entry.operation) {
    case StoreOperation::BuyCoins:
      return "BuyCoins" + std::to_string(entry.amount);
    case StoreOperation::RemoveAds:
      return "RemoveAds";
    case StoreOperation::UnlockAllPlayers:
      return "UnlockAllPlayers";
    case StoreOperation::UnlockAllLevels:
      return "UnlockAllLevels";
    case StoreOperation::UnlockEverything:
      return "UnlockEverything";
  }
  return "StoreItem";
}

engine::GameObject& CreateStoreOverlay(engine::GameObject& parent,
                                       const std::vector<StoreEntry>& entries) {
  engine::GameObject& panel = widgets::Cover("StorePanel", parent, widgets::kDim).GetGameObject();
  panel.SetActive(false);
  auto& catalogue = panel.AddComponent<MVL_Store>();
  auto& store = panel.AddComponent<Store>();
  engine::Ref<Store> storeRef = &store;
  engine::GameObject& frame =
      widgets::Panel("StoreFrame", panel, {0, 0}, {1600, 900}, widgets::kPanel).GetGameObject();
  widgets::Label("StoreTitle", frame, {0, 380}, {1200, 100}, "Store", 72);

  constexpr int kColumns = 4;
  const engine::Vec2 cell{370, 250};
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const StoreEntry& entry = entries[i];
    const packages::iap::Product* product =
        packages::iap::StoreService::FindProduct(entry.productId);
    const std::string name = StoreButtonName(entry);
    const std::string title = product ? product->title : name;
    const std::string price = product ? product->price : "";
    const int column = static_cast<int>(i) % kColumns;
    const int row = static_cast<int>(i) / kColumns;
    const engine::Vec2 at{(column - (kColumns - 1) / 2.0f) * (cell.x + 20),
                          170 - row * (cell.y + 30.0f)};
    engine::Button& button = widgets::CaptionedButton(name, frame, at, cell, "");
    widgets::Label("ItemTitle", button.GetGameObject(), {0, 45}, {cell.x - 20, 80}, title, 36);
    widgets::Label("ItemPrice", button.GetGameObject(), {0, -55}, {cell.x - 20, 70}, price, 40);
    auto& purchase = button.GetGameObject().AddComponent<packages::iap::PurchaseButton>();
    purchase.ProductId(entry.productId);
    purchase.OnPurchaseComplete().AddListener([storeRef, entry](const packages::iap::Product&) {
      if (Store* s = storeRef.Get()) Fulfil(*s, entry);
    });

    MVL_Store::CurrencyItem item(title, static_cast<int>(i), title, entry.productId);
    item.Price = price;
    item.CurrencyType = entry.operation == StoreOperation::BuyCoins
                            ? MVL_Store::CurrencyTypes::Coins
                            : MVL_Store::CurrencyTypes::Other;
    item.AmountToGive = entry.amount;
    item.ItemButton = &button;
    catalogue.CurrencyItems.push_back(std::move(item));
  }

  engine::Ref<engine::GameObject> panelRef = &panel;
  widgets::CaptionedButton("CloseStoreBtn", frame, {740, 390}, {90, 90}, "X")
      .OnClick()
      .AddListener([panelRef] {
        if (panelRef) panelRef->SetActive(false);
      });
  return panel;
}
