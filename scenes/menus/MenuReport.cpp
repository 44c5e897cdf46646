/*
 * Adds a "menu" section to the engine's report, describing which panel is showing and the choices
 * made in it. The callback registered in Awake reads the live state when it is run, and OnDestroy
 * takes the section out again under the same name.
 */
#include "scenes/menus/MenuReport.h"

#include <nlohmann/json.hpp>

#include "engine/platform/Report.h"
#include "game/core/GameManager.h"
#include "game/core/Mode.h"
#include "game/core/SaveData.h"
#include "game/levels/ModeSelection.h"
#include "game/menus/InterfaceController.h"
#include "game/menus/MVL_PlayerSelection.h"
#include "packages/ads/BannerStrip.h"

namespace scenes::menu {

void MenuReport::Awake() {
  engine::Ref<MenuReport> self = this;
  engine::Report::AddSection("menu", [self]() -> nlohmann::ordered_json {
    // The callback holds a Ref rather than a bare pointer, so once the component is gone it yields
    // a JSON null.
    if (!self) return nullptr;
    nlohmann::ordered_json out;
    std::string panel;
    if (InterfaceController* panels = InterfaceController::Instance()) {
      for (const auto* ref : {&panels->MainMenu, &panels->PlayerSelection, &panels->ModeSelection,
                              &panels->LevelSelection})
        if (engine::GameObject* o = ref->Get(); o && o->ActiveSelf()) panel = o->Name();
    }
    // Empty when none of the four panels is active; if several are, the last in the list wins.
    out["panel"] = panel;
    if (self->cars) out["shownCar"] = self->cars->CurrentPlayer();
    if (const SaveData* record = SaveData::Instance())
      out["LastSelectedPlayer"] = record->LastSelectedPlayer;
    out["gameMode"] = std::string(ToString(GameManager::Instance()->gameMode));
    if (self->setup) out["track"] = self->setup->CurrentTrack();
    out["bannerShown"] = !packages::ads::VisibleBanners().empty();
    out["crossPromotionShown"] = engine::GameObject::Find("CrossPromos") != nullptr;
    return out;
  });
}

void MenuReport::OnDestroy() {
  engine::Report::RemoveSection("menu");
}

}  // namespace scenes::menu
