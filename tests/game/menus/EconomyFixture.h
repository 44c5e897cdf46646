#pragma once
// Shared fixture of the economy tests: the monetization fixture's temporary assets (ad
// networks, remote configuration) plus a store catalogue, a fresh game manager with a progress
// record created and saved in the temporary data folder, and helpers to click and to read the
// save file back.
#include <nlohmann/json.hpp>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/platform/FileSystem.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/UISystem.h"
#include "game/core/GameManager.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "packages/iap/ConfirmationSheet.h"
#include "packages/iap/StoreService.h"
#include "tests/game/monetization/MonetizationTestSupport.h"

namespace economy_testing {

inline constexpr const char* kCatalogue = R"({"products": [
  {"id": "coins.small", "kind": "consumable", "price": "$0.99", "title": "Pile of Coins",
   "amount": 5000},
  {"id": "remove.ads", "kind": "non-consumable", "price": "$2.99", "title": "Remove Ads"},
  {"id": "all.cars", "kind": "non-consumable", "price": "$4.99", "title": "Unlock All Cars"},
  {"id": "all.levels", "kind": "non-consumable", "price": "$4.99", "title": "Unlock All Levels"},
  {"id": "everything", "kind": "non-consumable", "price": "$9.99", "title": "Unlock Everything"},
  {"id": "car.red", "kind": "non-consumable", "price": "$1.99", "title": "Red Car"},
  {"id": "track.two", "kind": "non-consumable", "price": "$0.99", "title": "Track Two"}]})";

class EconomyTest : public monetization_testing::MonetizationTest {
 protected:
  EconomyTest() {
    engine::MakeDirectories(assets.File("catalogue"));
    engine::WriteFileAtomic(assets.File("catalogue/products.json"), kCatalogue);
    StoreSettings(nlohmann::json::object());
    GameManager::ResetForTests();
    GameManager::Instance()->InitializeGame();
  }
  ~EconomyTest() override { GameManager::ResetForTests(); }

  SaveData& Save() { return *SaveData::Instance(); }
  // Records as car selection and level selection create them.
  void Records(int cars, int levels) {
    Save().PlayersData.assign(static_cast<std::size_t>(cars), PlayerData{});
    Save().LevelDatas.assign(static_cast<std::size_t>(levels), LevelData{});
    MVDataBase::SaveProgress();
  }
  // What a restart would read from the save file.
  SaveData OnDisk() {
    SaveData record;
    const std::string text = engine::ReadFile(MVDataBase::GetSavePath()).value_or("");
    EXPECT_EQ(MVDataBase::ReadSaveText(text, record), SaveTextVerdict::Sealed);
    return record;
  }
  void StoreSettings(const nlohmann::json& settings) {
    engine::WriteFileAtomic(assets.File("resources/IAPSettings.json"), settings.dump());
    packages::iap::StoreService::Reload();
  }
  // Clicks the button by name (or path) the way a player would, and runs that frame.
  void Click(const std::string& name) {
    ASSERT_TRUE(engine::UISystem::Get().ClickNamed(name)) << name;
    Step(1);
  }
  // Confirms the store's sheet and lets the report arrive.
  void ConfirmStoreSheet() {
    Click("StoreBuyBtn");
    Step(2);
  }
  static std::string TextOf(const engine::GameObject& root, const std::string& path) {
    engine::GameObject* o = root.FindChild(path);
    engine::Text* t = o ? o->GetComponent<engine::Text>() : nullptr;
    return t ? t->GetText() : "<none>";
  }
};

}  // namespace economy_testing
