#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/LevelCatalogue.h"
#include "game/menus/MVL_LevelSelection.h"
#include "game/menus/StorePrices.h"
#include "game/menus/WidgetBuilders.h"
#include "scenes/menus/MenuPanels.h"

namespace scenes::menu {

MVL_LevelSelection& BuildLevelSelectionPanel(engine::GameObject& canvas,
                                             std::vector<engine::Text*>& coinTexts) {
  using engine::GameObject;
  GameObject& panel = FullScreenPanel("LevelSelection", canvas, false);
  panel.AddComponent<engine::Image>().SetColor({0.05f, 0.07f, 0.12f, 0.92f});
  // The top edge belongs to the banner ad: the title sits just below it.
  widgets::Label("LevelSelectionTitle", panel, {0, 360}, {900, 90}, "SELECT LEVEL", 60);

  // The grid carries the panel behaviour: its children are exactly the level buttons, so each
  // button's position is its level number.
  GameObject& grid = widgets::Element("LevelGrid", panel, {0, 40}, {1500, 460});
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
    engine::Button& button = widgets::CaptionedButton(
        "Level" + MVL_LevelSelection::LevelNumber(int(i)), grid, at, {200, 180}, "");
    widgets::Label("Number", button.GetGameObject(), {0, 10}, {180, 100}, "", 64);
    engine::Image& lock = widgets::Panel("Lock", button.GetGameObject(), {0, -60}, {170, 44},
                                         {0.1f, 0.1f, 0.12f, 0.9f});
    lock.RaycastTarget(false);
    widgets::Label("LockText", lock.GetGameObject(), {0, 0}, {170, 44}, "LOCKED", 26);
    // The selection mark runs along the button's top edge, inside it.
    widgets::Panel("Selected", button.GetGameObject(), {0, 83}, {200, 14}, {0.3f, 0.9f, 0.4f, 1})
        .RaycastTarget(false);
    selection.Levels[i].LevelButton = &button;
  }
  selection.AssignNumber();

  // The coins sit in a box at the top right, as on the other panels; the box is a sibling, so
  // the text keeps its place in the panel.
  CoinBox(panel, {740, 470}, {360, 100});
  selection.Cointxt = &widgets::Label("Cointxt", panel, {770, 470}, {240, 90}, "0", 48);
  coinTexts.push_back(selection.Cointxt.Get());
  ActionButton("OnClickBack", panel, {-820, 470}, {200, 100}, "BACK", [self] {
    if (self) self->OnClickBack();
  });
  ActionButton("OnClickPlay", panel, {0, -370}, {420, 130}, "RACE", [self] {
    if (self) self->OnClickPlay();
  });
  GameObject& cover =
      widgets::Cover("LoadingScreens", panel, {0.02f, 0.03f, 0.06f, 1}).GetGameObject();
  widgets::Label("LoadingScreensText", cover, {0, 0}, {900, 120}, "LOADING", 80);
  cover.SetActive(false);
  selection.LoadingScreens = &cover;
  return selection;
}

}  // namespace scenes::menu
