/*
 * Updates coin texts, either by writing the number directly or by letting a counter on the same
 * object run to it. The text itself is the record of what is currently shown, so it is parsed back
 * before each change.
 */
#include "game/menus/CoinDisplays.h"

#include <charconv>
#include <optional>
#include <string>
#include <string_view>

#include "engine/core/GameObject.h"
#include "engine/ui/Text.h"
#include "game/menus/MenuActions.h"
#include "game/menus/NumberCounterSystem.h"
#include "game/menus/UpdateCoinEveryWhere.h"

namespace menus {
namespace {

// The whole number a coin text shows, read past group separators; none for any other text.
std::optional<int> ShownNumber(std::string_view shown) {
  std::string digits;
  for (char c : shown)
    if (c != ',') digits.push_back(c);
  int value = 0;
  const char* end = digits.data() + digits.size();
  auto [last, ec] = std::from_chars(digits.data(), end, value);
  // Parsing must consume every character: "1,250" gives 1250, while "12k", an empty text or a
  // number too large for int gives none.
  if (digits.empty() || ec != std::errc{} || last != end) return std::nullopt;
  return value;
}

}  // namespace

void ShowCoins(engine::Text& text, int coins) {
  NumberCounterSystem* counter = text.GetComponent<NumberCounterSystem>();
  const std::optional<int> shown = ShownNumber(text.GetText());
  // While a count is running, a matching number may be just a passing step, so the call goes on.
  if (shown && *shown == coins && !(counter && counter->Counting())) return;
  if (!counter || !shown || !counter->IsActiveAndEnabled()) {
    text.SetText(counter ? counter->Format(coins) : std::to_string(coins));
    return;
  }
  // Seeds the counter with the number on screen before giving it the new target.
  counter->Value(*shown);
  counter->UpdateText(coins);
}

void RefreshCoinDisplays() {
  for (UpdateCoinEveryWhere* display : engine::FindObjectsOfType<UpdateCoinEveryWhere>())
    display->UpdateCoins();
}

void ShowArrivedCoins() {
  RefreshCoinDisplays();
  PlaySound(Moravel::DevelopmentKit::SoundType::CurrencyItemPurchase);
}

void CountCoinsOn(engine::Text& text) {
  auto& counter = text.GetGameObject().AddComponent<NumberCounterSystem>();
  counter.Text = &text;
  counter.NumberFormat = "D";
  counter.CountFPS = 30;
  counter.Duration = 1.0f;
}

}  // namespace menus
