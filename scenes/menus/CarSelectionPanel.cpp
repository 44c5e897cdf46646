#include <algorithm>
#include <string>
#include <vector>

#include "engine/core/Object.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game/core/CarCatalogue.h"
#include "game/menus/CoinDisplays.h"
#include "game/menus/MVL_PlayerSelection.h"
#include "game/menus/StorePrices.h"
#include "scenes/art/MenuIcons.h"
#include "scenes/art/ShopPictures.h"
#include "scenes/menus/MenuPanels.h"
#include "scenes/menus/Showroom.h"

namespace scenes::menu {
namespace {

namespace ui = engine::ui;

using engine::GameObject;
using engine::Ref;

// The best value of each stat over the whole catalogue: the second bar of every row.
catalogue::CarBars BestBars(const std::vector<catalogue::CarEntry>& cars) {
  catalogue::CarBars best{0, 0, 0, 0, 0, 0, 0, 0, 0, 0};
  for (const catalogue::CarEntry& car : cars) {
    best.speed = std::max(best.speed, car.bars.speed);
    best.handling = std::max(best.handling, car.bars.handling);
    best.brakes = std::max(best.brakes, car.bars.brakes);
    best.nitro = std::max(best.nitro, car.bars.nitro);
    best.fuel = std::max(best.fuel, car.bars.fuel);
  }
  return best;
}

// The showroom list is the car catalogue the endless run and the races spawn from, so car i is
// the same car everywhere; each shows its own model. Each stat row sets the car against the
// best car of the catalogue in that stat.
std::vector<PlayerAttributes> ShowroomCars(const Showroom& showroom) {
  const catalogue::CarBars best = BestBars(showroom.entries);
  std::vector<PlayerAttributes> out;
  for (const catalogue::CarEntry& car : showroom.entries) {
    PlayerAttributes a;
    a.PlayerName = car.name;
    if (out.size() < showroom.models.size()) a.PlayerObject = showroom.models[out.size()];
    a.VirtualPrice = car.price;
    a.TotalVideoToUnlock = car.videoCount;
    a.ProductId = car.productId;
    a.BodyMat = engine::Material::Create(car.color);
    a.RimColor = car.rimColor;
    a.RealPrice = menus::RealPriceOf(car.productId);
    const catalogue::CarBars& b = car.bars;
    a.PlayerInfo = {car.description, b.speed, best.speed, b.handling, best.handling, b.brakes,
                    best.brakes,     b.nitro, best.nitro, b.fuel,     best.fuel};
    out.push_back(std::move(a));
  }
  return out;
}

// One stat row: a caption and two thin filled bars (the car's value and the best car's).
void StatRow(GameObject& parent, const std::string& caption, const std::string& high,
             const std::string& low, float y, Ref<engine::Image>& highBar,
             Ref<engine::Image>& lowBar) {
  // Caption and bars both stay inside the 600-wide description box.
  ui::Label(caption + "Caption", parent, {{-185, y}, {200, 60}}, caption, 30);
  const ui::Palette& palette = ui::CurrentTheme().palette;
  auto bar = [&](const std::string& name, float dy, engine::Color color) -> engine::Image& {
    engine::Image& image =
        ui::Bar(name, parent, {{105, y + dy}, {350, 18}}, color, palette.meterBack);
    image.FillAmount(0);
    return image;
  };
  highBar = &bar(high, 12, palette.button);
  lowBar = &bar(low, -12, palette.statLow);
}

// The key to the stat bars, in their colours, over the rows at y.
void StatLegend(GameObject& parent, float y) {
  const ui::Palette& palette = ui::CurrentTheme().palette;
  GameObject& legend = ui::Element("StatLegend", parent, {{105, y}, {350, 34}});
  ui::Icon("ThisCarSwatch", legend, {{-160, 0}, {30, 14}}, palette.button);
  ui::Label("ThisCarKey", legend, {{-60, 0}, {160, 34}}, "THIS CAR", 24,
            engine::TextAnchor::MiddleLeft);
  ui::Icon("BestCarSwatch", legend, {{40, 0}, {30, 14}}, palette.statLow);
  ui::Label("BestCarKey", legend, {{140, 0}, {160, 34}}, "BEST", 24,
            engine::TextAnchor::MiddleLeft);
}

// Under the car's name while the shown car is locked: a padlock, the coin price and the other
// ways the purchase window offers.
void LockedBadge(GameObject& panel, MVL_PlayerSelection& selection) {
  art::RegisterMenuIcons();
  art::RegisterShopPictures();
  engine::Image& badge =
      ui::Panel("LockedBadge", panel, {{0, 165}, {600, 110}}, ui::CurrentTheme().palette.lockBand);
  badge.RaycastTarget(false);
  GameObject& box = badge.GetGameObject();
  ui::Icon("LockedPadlock", box, {{-245, 0}, {88, 88}}, {1, 1, 1, 1},
           art::ShopPictureName(art::ShopPicture::Padlock));
  ui::Icon("LockedCoin", box, {{-168, 24}, {50, 50}}, {1, 1, 1, 1}, art::kCoinIcon);
  selection.LockedPrice =
      &ui::Label("LockedPrice", box, {{30, 24}, {330, 60}}, "", 48, engine::TextAnchor::MiddleLeft);
  selection.LockedOtherWays = &ui::Label("LockedOtherWays", box, {{40, -30}, {500, 44}}, "", 30);
  badge.GetGameObject().SetActive(false);
  selection.LockedBadge = &box;
}

}  // namespace

MVL_PlayerSelection& BuildCarSelectionPanel(GameObject& canvas, const Showroom& showroom,
                                            std::vector<engine::Text*>& coinTexts) {
  GameObject& panel = FullScreenPanel("PlayerSelection", canvas, false);
  auto& link = panel.AddComponent<ShowWithPanel>();
  link.target = showroom.root;
  auto& selection = panel.AddComponent<MVL_PlayerSelection>();
  Ref<MVL_PlayerSelection> self = &selection;
  auto call = [self](void (MVL_PlayerSelection::*op)()) {
    return [self, op] {
      if (MVL_PlayerSelection* s = self.Get()) (s->*op)();
    };
  };

  // The models come painted: the panel swaps neither body material nor rim colour.
  selection.Players = ShowroomCars(showroom);
  if (showroom.lineup) showroom.lineup->selection = &selection;

  // The top edge belongs to the banner ad: the title sits just below it, the name below that.
  ui::Label("CarSelectionTitle", panel, {{0, 360}, {900, 80}}, "CHOOSE YOUR CAR", 52);
  GameObject& coins = CoinBox(panel, {740, 470}, {360, 100});
  // Empty until the panel first shows the balance, which it then sets rather than counts to.
  engine::Text& coinText = ui::Label("CoinsAmount", coins, {{30, 0}, {240, 90}}, "", 48);
  menus::CountCoinsOn(coinText);
  selection.CoinsAmount = &coinText;
  coinTexts.push_back(&coinText);
  selection.PlayerName = &ui::Label("PlayerName", panel, {{0, 270}, {600, 100}}, "", 72);

  GameObject& info = ui::Panel("PlayerInfoObject", panel, {{-620, -40}, {600, 640}},
                               ui::CurrentTheme().palette.panel)
                         .GetGameObject();
  selection.PlayerInfoObject = &info;
  engine::Text& description = ui::Label("PlayerInfoText", info, {{0, 232}, {560, 156}}, "", 32);
  selection.PlayerInfoText = &description;
  StatLegend(info, 137);
  StatRow(info, "SPEED", "Speed", "SpeedLow", 90, selection.Speed, selection.SpeedLow);
  StatRow(info, "HANDLING", "Handling", "HandlingLow", 0, selection.Handling,
          selection.HandlingLow);
  StatRow(info, "BRAKES", "Brakes", "BrakesLow", -90, selection.Brakes, selection.BrakesLow);
  StatRow(info, "NITRO", "Nitro", "NitroLow", -180, selection.Nitro, selection.NitroLow);
  StatRow(info, "FUEL", "Fuel", "FuelLow", -270, selection.Fuel, selection.FuelLow);

  // The arrows sit in holders: the panel shows and hides the holders, not the arrows. They
  // flank SELECT below the turntable, clear of every car's nose and tail.
  GameObject& previousHolder = ui::Element("PreviousPlayerHolder", panel, {{20, -400}, {150, 150}});
  previousHolder.SetActive(false);
  selection.PreviousPlayer =
      &ui::CaptionedButton("PreviousPlayer", previousHolder, {{0, 0}, {140, 130}}, "<");
  GameObject& nextHolder = ui::Element("NextPlayerHolder", panel, {{620, -400}, {150, 150}});
  selection.NextPlayer = &ui::CaptionedButton("NextPlayer", nextHolder, {{0, 0}, {140, 130}}, ">");
  LockedBadge(panel, selection);

  selection.ChoosePlayer = &ActionButton("ChoosePlayer", panel, {320, -400}, {420, 130}, "SELECT",
                                         call(&MVL_PlayerSelection::SelectPlayer));
  selection.PurchasePlayerButton =
      &ActionButton("PurchasePlayerButton", panel, {320, -400}, {420, 130}, "UNLOCK",
                    call(&MVL_PlayerSelection::OnClickLockButton));
  selection.BackToMenuButton =
      &ui::CaptionedButton("BackToMenuButton", panel, {{-820, 470}, {200, 100}}, "BACK");
  return selection;
}

}  // namespace scenes::menu
