#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/Widgets.h"
#include "game/core/LevelCatalogue.h"
#include "game/menus/LockedShake.h"
#include "game/menus/MVL_LevelSelection.h"
#include "game/menus/StorePrices.h"
#include "scenes/art/MenuIcons.h"
#include "scenes/art/ShopPictures.h"
#include "scenes/menus/MenuPanels.h"

namespace scenes::menu {

namespace ui = engine::ui;

MVL_LevelSelection& BuildLevelSelectionPanel(engine::GameObject& canvas,
                                             std::vector<engine::Text*>& coinTexts) {
  using engine::GameObject;
  GameObject& panel = FullScreenPanel("LevelSelection", canvas, false);
  const ui::Palette& palette = ui::CurrentTheme().palette;
  panel.AddComponent<engine::Image>().SetColor(palette.page);
  // The top edge belongs to the banner ad: the title sits just below it.
  ui::Label("LevelSelectionTitle", panel, {{0, 360}, {900, 90}}, "SELECT LEVEL", 60);

  // The grid carries the panel behaviour: its children are exactly the level buttons, so each
  // button's position is its level number.
  GameObject& grid = ui::Element("LevelGrid", panel, {{0, 40}, {1500, 460}});
  art::RegisterMenuIcons();
  art::RegisterShopPictures();
  auto& selection = grid.AddComponent<MVL_LevelSelection>();
  engine::Ref<MVL_LevelSelection> self = &selection;
  for (const catalogue::LevelEntry& entry : catalogue::LoadLevels()) {
    LevelAttributes& level = selection.Levels.emplace_back();
    level.TotalVideotoUnlock = entry.videos;
    level.VirtualPrice = entry.price;
    level.ProductId = entry.productId;
    level.RealPrice = menus::RealPriceOf(entry.productId);
  }
  constexpr int kColumns = 6;
  for (std::size_t i = 0; i < selection.Levels.size(); ++i) {
    const int column = int(i) % kColumns, row = int(i) / kColumns;
    const engine::Vec2 at{-625.0f + 250.0f * float(column), 115.0f - 230.0f * float(row)};
    engine::Button& button = ui::CaptionedButton("Level" + MVL_LevelSelection::LevelNumber(int(i)),
                                                 grid, {at, {200, 180}}, "");
    ui::Label("Number", button.GetGameObject(), {{0, 28}, {180, 90}}, "", 64);
    // A locked level's band: a padlock, the finish that unlocks it and its coin price.
    engine::Image& lock =
        ui::Panel("Lock", button.GetGameObject(), {{0, -46}, {188, 80}}, palette.lockBand);
    lock.RaycastTarget(false);
    GameObject& band = lock.GetGameObject();
    ui::Icon("LockIcon", band, {{-66, 0}, {52, 52}}, {1, 1, 1, 1},
             art::ShopPictureName(art::ShopPicture::Padlock));
    ui::Label("LockRule", band, {{26, 17}, {136, 36}}, "", 24);
    ui::Icon("LockCoin", band, {{-22, -18}, {26, 26}}, {1, 1, 1, 1}, art::kCoinIcon);
    ui::Label("LockPrice", band, {{36, -18}, {90, 36}}, "", 24, engine::TextAnchor::MiddleLeft);
    // The selection mark runs along the button's top edge, inside it.
    ui::Panel("Selected", button.GetGameObject(), {{0, 83}, {200, 14}}, palette.selected)
        .RaycastTarget(false);
    button.GetGameObject().AddComponent<LockedShake>();
    selection.Levels[i].LevelButton = &button;
  }
  selection.AssignNumber();

  // The coins sit in a box at the top right, as on the other panels; the box is a sibling, so
  // the text keeps its place in the panel.
  CoinBox(panel, {740, 470}, {360, 100});
  selection.Cointxt = &ui::Label("Cointxt", panel, {{770, 470}, {240, 90}}, "0", 48);
  coinTexts.push_back(selection.Cointxt.Get());
  ActionButton("OnClickBack", panel, {-820, 470}, {200, 100}, "BACK", [self] {
    if (self) self->OnClickBack();
  });
  ActionButton("OnClickPlay", panel, {0, -370}, {420, 130}, "RACE", [self] {
    if (self) self->OnClickPlay();
  });
  GameObject& cover = ui::Cover("LoadingScreens", panel, palette.loadingCover).GetGameObject();
  ui::Label("LoadingScreensText", cover, {{0, 0}, {900, 120}}, "LOADING", 80);
  cover.SetActive(false);
  selection.LoadingScreens = &cover;
  return selection;
}

}  // namespace scenes::menu
