/*
 * Builds the store panel from a list of entries and wires each button to its purchase.
 * CreateStoreOverlay lays out the cards, and AttachPurchase gives each button a PurchaseButton
 * whose completed report goes through Fulfil to the Store component and then through Tell to the
 * player. AttachStorePurchase gives an outside button the same path, so it needs the finished
 * overlay with its Store.
 */
#include "game/menus/StoreOverlayObject.h"

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game/menus/CoinDisplays.h"
#include "game/menus/MVL_InAppController.h"
#include "game/menus/StorePurchaseMessages.h"
#include "game/menus/internal/MVL_Store.h"
#include "game/menus/internal/Store.h"
#include "packages/iap/PurchaseButton.h"
#include "packages/iap/StoreService.h"

namespace {

namespace ui = engine::ui;

void Fulfil(Store& store, const StoreEntry& entry) {
  switch (entry.operation) {
    case StoreOperation::BuyCoins:
      store.BuyCoins(entry.amount);
      // Store leaves the coin texts alone; the player sees the new balance count up at once.
      menus::ShowArrivedCoins();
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
    // The other Store operations save by themselves; this one only changes the record in memory,
    // so the save follows here.
    case StoreOperation::UnlockEverything:
      store.UnlockEverything();
      store.SaveDataBase();
      break;
  }
}

// Without a purchase controller there is no dialog to use, so the message goes to the log instead.
void Tell(const std::string& message) {
  if (MVL_InAppController* dialog = MVL_InAppController::Instance())
    dialog->ShowAlertMessage(message);
  else
    engine::Debug::Log("Store: " + message);
}

// Both listeners run long after this function has returned, so the completed one keeps its own
// copy of the entry and a Ref to the store, which it checks before use. The grant comes first and
// the thanks second, so the message speaks of something already done.
void AttachPurchase(engine::Button& button, const StoreEntry& entry, Store& store) {
  auto& purchase = button.GetGameObject().AddComponent<packages::iap::PurchaseButton>();
  purchase.ProductId(entry.productId);
  engine::Ref<Store> storeRef = &store;
  purchase.OnPurchaseComplete().AddListener([storeRef, entry](const packages::iap::Product&) {
    Store* s = storeRef.Get();
    if (!s) return;
    Fulfil(*s, entry);
    Tell(StoreCompletedMessage(entry));
  });
  purchase.OnPurchaseFailed().AddListener(
      [](const packages::iap::Product&, packages::iap::PurchaseFailureReason reason) {
        Tell(StoreFailedMessage(reason));
      });
}

}  // namespace

// Without a Store on the given object no PurchaseButton is added at all, so a click on the button
// starts no purchase through this code.
void AttachStorePurchase(engine::Button& button, const StoreEntry& entry,
                         engine::GameObject& storeOverlay) {
  if (Store* store = storeOverlay.GetComponent<Store>())
    AttachPurchase(button, entry, *store);
  else
    engine::Debug::LogWarning("Store: " + storeOverlay.Name() + " is not the store overlay; " +
                              button.GetGameObject().Name() + " buys nothing");
}

std::string StoreButtonName(const StoreEntry& entry) {
  switch (entry.operation) {
    case StoreOperation::BuyCoins:
      // The amount keeps the names of coin packs apart; two packs of equal size would share one
      // name.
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
  // Reached only by a value outside the enumerators, since each of them returns above.
  return "StoreItem";
}

engine::GameObject& CreateStoreOverlay(engine::GameObject& parent,
                                       const std::vector<StoreEntry>& entries) {
  engine::GameObject& panel =
      ui::Cover("StorePanel", parent, ui::CurrentTheme().palette.dim).GetGameObject();
  panel.SetActive(false);
  auto& catalogue = panel.AddComponent<MVL_Store>();
  auto& store = panel.AddComponent<Store>();
  // The top 125 units of the screen belong to the banner ad: the frame fills what is left.
  constexpr float kBannerStrip = 125, kMargin = 20;
  // The height is 1080 - 125 - 2 * 20 = 915 and the centre lies at -540 + 20 + 457.5 = -62.5, so
  // the frame runs from -520 to 395, which is 20 below the banner strip.
  const engine::Vec2 frameSize{1600, 1080 - kBannerStrip - 2 * kMargin};
  const float frameY = -540 + kMargin + frameSize.y / 2;
  engine::GameObject& frame =
      ui::Window("StoreFrame", panel, {{0, frameY}, frameSize}).GetGameObject();
  ui::Label("StoreTitle", frame, {{0, 375}, {1200, 100}}, "Store", 72);

  // Rows of up to four, each row centred, so a short last row sits in the middle.
  constexpr int kColumns = 4;
  const engine::Vec2 cell{350, 320};
  const engine::Vec2 pitch{cell.x + 30, cell.y + 40};
  const int count = static_cast<int>(entries.size());
  // Division rounded up: 6 entries give (6 + 3) / 4 = 2 rows, and no entries give 0.
  const int rows = (count + kColumns - 1) / kColumns;
  const float topRowY = 130;
  for (std::size_t i = 0; i < entries.size(); ++i) {
    const StoreEntry& entry = entries[i];
    // Title and price are taken once, while the overlay is built. A product the store does not
    // know still gets a card, with the button's name as its title and an empty price.
    const packages::iap::Product* product =
        packages::iap::StoreService::FindProduct(entry.productId);
    const std::string name = StoreButtonName(entry);
    const std::string title = product ? product->title : name;
    const std::string price = product ? product->price : "";
    const int column = static_cast<int>(i) % kColumns;
    const int row = static_cast<int>(i) / kColumns;
    // Every row but the last is full. With 6 entries the last row holds 6 - 4 = 2, so its cards
    // sit at x = -190 and 190, while the first row has -570, -190, 190 and 570.
    const int inRow = row + 1 < rows ? kColumns : count - row * kColumns;
    const engine::Vec2 at{(column - (inRow - 1) / 2.0f) * pitch.x, topRowY - row * pitch.y};
    // The caption stays empty because the labels below are added as children of the button.
    engine::Button& button = ui::CaptionedButton(name, frame, {at, cell}, "");
    // Title on top, the picture under it, then the coins a pack gives and the price.
    ui::Label("ItemTitle", button.GetGameObject(), {{0, 122}, {cell.x - 20, 60}}, title, 34);
    if (!entry.picture.empty())
      ui::Icon("ItemPicture", button.GetGameObject(), {{0, 27}, {130, 130}}, {1, 1, 1, 1},
               entry.picture);
    if (entry.operation == StoreOperation::BuyCoins)
      ui::Label("ItemAmount", button.GetGameObject(), {{0, -62}, {cell.x - 20, 44}},
                std::to_string(entry.amount) + " coins", 30);
    ui::Label("ItemPrice", button.GetGameObject(), {{0, -118}, {cell.x - 20, 64}}, price, 46);
    AttachPurchase(button, entry, store);

    // MVL_Store gets one record per card, in the order of the entries, with the same title, price
    // and product as the card shows.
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
  ui::CaptionedButton("CloseStoreBtn", frame, {{735, 380}, {90, 90}}, "X")
      .OnClick()
      .AddListener([panelRef] {
        // The Ref is tested first, so a click that arrives after the panel is gone does nothing.
        if (panelRef) panelRef->SetActive(false);
      });
  return panel;
}
