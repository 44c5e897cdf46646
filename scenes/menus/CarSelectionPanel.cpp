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
#include "scenes/menus/MenuPanels.h"
#include "scenes/menus/Showroom.h"

namespace scenes::menu {
namespace {

namespace ui = engine::ui;

using engine::GameObject;
using engine::Ref;

// The showroom list is the car catalogue the endless run and the races spawn from, so car i is
// the same car everywhere; each shows its own model.
std::vector<PlayerAttributes> ShowroomCars(const Showroom& showroom) {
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
    a.PlayerInfo = {car.description, b.speed, b.speedLow, b.handling, b.handlingLow, b.brakes,
                    b.brakesLow,     b.nitro, b.nitroLow, b.fuel,     b.fuelLow};
    out.push_back(std::move(a));
  }
  return out;
}

// One stat row: a caption and two thin filled bars (the car's value and its lower value).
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
  engine::Text& description = ui::Label("PlayerInfoText", info, {{0, 220}, {560, 180}}, "", 32);
  selection.PlayerInfoText = &description;
  StatRow(info, "SPEED", "Speed", "SpeedLow", 90, selection.Speed, selection.SpeedLow);
  StatRow(info, "HANDLING", "Handling", "HandlingLow", 0, selection.Handling,
          selection.HandlingLow);
  StatRow(info, "BRAKES", "Brakes", "BrakesLow", -90, selection.Brakes, selection.BrakesLow);
  StatRow(info, "NITRO", "Nitro", "NitroLow", -180, selection.Nitro, selection.NitroLow);
  StatRow(info, "FUEL", "Fuel", "FuelLow", -270, selection.Fuel, selection.FuelLow);

  // The arrows sit in holders: the panel shows and hides the holders, not the arrows.
  GameObject& previousHolder =
      ui::Element("PreviousPlayerHolder", panel, {{-180, -60}, {160, 160}});
  previousHolder.SetActive(false);
  selection.PreviousPlayer =
      &ui::CaptionedButton("PreviousPlayer", previousHolder, {{0, 0}, {140, 140}}, "<");
  GameObject& nextHolder = ui::Element("NextPlayerHolder", panel, {{820, -60}, {160, 160}});
  selection.NextPlayer = &ui::CaptionedButton("NextPlayer", nextHolder, {{0, 0}, {140, 140}}, ">");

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
