#pragma once
// Builds the store overlay: "StorePanel" (hidden until shown) holding MVL_Store and Store, one
// store button per entry and "CloseStoreBtn", which hides the panel. Each button carries the
// store's purchase button for its product: its completed report runs the entry's operation
// (the "everything" bundle is saved right after, so a bought bundle is never only in memory;
// a coin pack refreshes the coin displays), a failed or cancelled report changes nothing, and
// either outcome is told in the purchase controller's message dialog. Buttons are named after their
// operation ("RemoveAds", "UnlockAllPlayers", "UnlockAllLevels", "UnlockEverything",
// "BuyCoins<amount>") with the product's title and price as labels and the entry's picture
// ("ItemPicture") between them.
#include <string>
#include <vector>

namespace engine {
class Button;
class GameObject;
}  // namespace engine

enum class StoreOperation {
  BuyCoins,
  RemoveAds,
  UnlockAllPlayers,
  UnlockAllLevels,
  UnlockEverything
};

struct StoreEntry {
  std::string productId;
  StoreOperation operation = StoreOperation::BuyCoins;
  int amount = 0;       // coins granted by a BuyCoins entry
  std::string picture;  // texture shown on the entry's card; none when empty
};

// The object's name for an entry's button.
std::string StoreButtonName(const StoreEntry& entry);

// Makes any other button (the main menu's NO ADS) buy the entry's product the way the overlay's
// own buttons do, fulfilled by the Store of storeOverlay (what CreateStoreOverlay answered).
void AttachStorePurchase(engine::Button& button, const StoreEntry& entry,
                         engine::GameObject& storeOverlay);

engine::GameObject& CreateStoreOverlay(engine::GameObject& parent,
                                       const std::vector<StoreEntry>& entries);
