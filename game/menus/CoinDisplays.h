#pragma once
// How the menus show the player's coin balance. A coin text that carries a NumberCounterSystem
// counts from the number it shows to the new balance (in about the counter's Duration,
// whatever the amount); a plain text, or one that shows no number yet or cannot count because
// it is switched off, takes the new balance at once in plain decimal.
namespace engine {
class Text;
}

namespace menus {

void ShowCoins(engine::Text& text, int coins);

// Every coin display list (UpdateCoinEveryWhere) of the loaded scenes shows SaveData::Coins.
// Called after every change of the balance that does not raise GameManager::OnItemPurchased.
void RefreshCoinDisplays();

// Coins that arrive as a reward (free coins, a coin pack): every coin display counts up to the
// new balance and the coin sound plays (the sound controller's CurrencyItemPurchase effect).
void ShowArrivedCoins();

// A counter for a coin text: plain decimal, 30 steps a second, one second a count.
void CountCoinsOn(engine::Text& text);

}  // namespace menus
