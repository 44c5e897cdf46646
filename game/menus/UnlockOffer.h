#pragma once
// What a locked car or level tells the player before any window opens: its coin price and the
// other ways the purchase window offers to unlock it, in the words the showroom and the level
// grid put under the lock.
#include <string>

namespace menus {

struct UnlockOffer {
  int coins = 0;        // price in coins
  int videos = 0;       // rewarded videos that unlock it instead; none when 0
  float realPrice = 0;  // what the store charges for it; not for sale when 0
};

// "4500": the coin price as the purchase window shows it.
std::string CoinPriceText(const UnlockOffer& offer);
// "or 3 videos or 2.99$", "or 3 videos", "or 2.99$", "" when coins are the only way.
std::string OtherWaysText(const UnlockOffer& offer);
// "FINISH 01": the level before, whose finish unlocks level levelIndex; "" for the first.
std::string LevelUnlockRule(int levelIndex);

}  // namespace menus
