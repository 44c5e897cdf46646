#include "game/monetization/CrossPromotionObject.h"

#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Widgets.h"
#include "game/core/SaveData.h"
#include "game/monetization/internal/CrossPromo.h"

namespace {

// Promotions are ads: a player who bought their removal sees them go with the banner.
class HiddenByAdRemoval : public engine::Behaviour {
 protected:
  void Update() override {
    const SaveData* save = SaveData::Instance();
    if (save && save->RemoveAds) GetGameObject().SetActive(false);
  }
};

}  // namespace

engine::GameObject& CreateCrossPromotion(engine::GameObject& parent,
                                         const CrossPromotionCatalogue& catalogue,
                                         const std::vector<PromoSlot>& slots) {
  auto& holder = engine::GameObject::Create("CrossPromos", &parent);
  holder.AddComponent<engine::RectTransform>().Stretch();
  holder.AddComponent<CrossPromos>();
  holder.AddComponent<HiddenByAdRemoval>();

  std::vector<IconAd> icons;
  for (const PromotedGame& game : catalogue.games) icons.push_back({game.icon, game.storeUrl});
  const std::size_t count = std::min(slots.size(), icons.size());
  for (std::size_t n = 0; n < count; ++n) {
    // White, so the icon shows in its own colours; no caption.
    auto& button =
        engine::ui::CaptionedButton("CrossPromo" + std::to_string(n), holder,
                                    {slots[n].position, slots[n].size}, "", {{1, 1, 1, 1}});
    engine::GameObject& element = button.GetGameObject();
    auto& promo = element.AddComponent<CrossPromo>();
    promo.Icons = icons;
    promo.refreshInterval = catalogue.refreshInterval;
    // The first turn moves one on, so a slot shows the icon after the one it starts at.
    promo.CurrentIndex = static_cast<int>(n * icons.size() / count);
    engine::Ref<CrossPromo> promoRef = &promo;
    button.OnClick().AddListener([promoRef] {
      if (promoRef) promoRef->OpenAd();
    });
  }
  return holder;
}
