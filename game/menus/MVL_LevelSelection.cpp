/*
 * Draws the level buttons from the saved unlock records and carries a tap through to the level
 * scene. Enabling the panel initializes the game, brings the records up to the length of Levels,
 * then copies each record's flags into Levels and sets the markers. Taps are judged by those
 * copies, so LoadDetails has to run after the records change, as PurchaseComplete does. A valid
 * tap writes the choice into the shared SaveData record, and LoadDetails reads it back to place
 * the selected marker.
 */
#include "game/menus/MVL_LevelSelection.h"

#include <cstdio>

#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/core/UnlockRecords.h"
#include "game/menus/CoinDisplays.h"
#include "game/menus/InterfaceController.h"
#include "game/menus/LockedShake.h"
#include "game/menus/UnlockOffer.h"
#include "game/monetization/AnalyticsEvents.h"

namespace {
// Child `position` of the level's button, or null.
engine::GameObject* ButtonChild(const LevelAttributes& level, std::size_t position) {
  engine::Button* button = level.LevelButton.Get();
  if (!button) return nullptr;
  const auto& children = button->GetTransform().Children();
  return position < children.size() ? &children[position]->GetGameObject() : nullptr;
}

void SetMarker(const LevelAttributes& level, std::size_t position, bool active) {
  if (engine::GameObject* marker = ButtonChild(level, position)) marker->SetActive(active);
}

constexpr std::size_t kNumberChild = 0;
constexpr std::size_t kLockMarker = 1;
constexpr std::size_t kSelectedMarker = 2;

// Looks for the named text below the lock marker only. If the marker, the named object or its Text
// is missing, the call does nothing, so a layout may leave out either lock text.
void SetLockText(const LevelAttributes& level, const std::string& name, const std::string& text) {
  engine::GameObject* marker = ButtonChild(level, kLockMarker);
  engine::GameObject* found = marker ? marker->FindChild(name) : nullptr;
  if (auto* label = found ? found->GetComponent<engine::Text>() : nullptr) label->SetText(text);
}

void Shake(const LevelAttributes& level) {
  engine::Button* button = level.LevelButton.Get();
  if (!button) return;
  engine::GameObject& object = button->GetGameObject();
  // The component is added on the first locked tap and found again on later ones, so a button does
  // not collect several.
  auto* shake = object.GetComponent<LockedShake>();
  (shake ? *shake : object.AddComponent<LockedShake>()).Play();
}
}  // namespace

std::string MVL_LevelSelection::LevelNumber(int levelIndex) {
  char text[16];
  // The shown number is one above the index: 0 gives "01", 11 gives "12". The 02 in the format is
  // a minimum width, so index 99 gives "100" uncut, and 16 bytes hold any int.
  std::snprintf(text, sizeof text, "%02d", levelIndex + 1);
  return text;
}

void MVL_LevelSelection::OnEnable() {
  GameManager::Instance()->InitializeGame();
  RefreshCoins();
  // Has to come before LoadDetails, which stops at the end of the shorter list: a level without a
  // record would get neither markers nor texts.
  InitializeLevels();
  LoadDetails();
  // The flag belongs to the panel object, so the event is sent on its first enable and not when
  // the panel is shown again.
  if (!startedOnce) {
    startedOnce = true;
    AnalyticsEvents::LevelSelectionStarted();
  }
}

void MVL_LevelSelection::RefreshCoins() {
  const SaveData* record = SaveData::Instance();
  if (engine::Text* text = Cointxt.Get(); text && record) menus::ShowCoins(*text, record->Coins);
}

void MVL_LevelSelection::InitializeLevels() {
  SaveData* record = SaveData::Instance();
  if (!record) return;
  UnlockRecords::GrowLevels(*record, Levels.size());
  MVDataBase::SaveProgress();
}

void MVL_LevelSelection::LoadDetails() {
  const SaveData* record = SaveData::Instance();
  if (!record) return;
  for (std::size_t n = 0; n < Levels.size() && n < record->LevelDatas.size(); ++n) {
    LevelAttributes& level = Levels[n];
    const LevelData& data = record->LevelDatas[n];
    SetMarker(level, kLockMarker, !data.isUnlocked);
    // Cleared for every level before the chosen one is marked below, so a marker left from an
    // earlier selection goes away.
    SetMarker(level, kSelectedMarker, false);
    level.IsLevelUnlock = data.isUnlocked;
    level.WatchedVideo = data.watchedVideo;
    if (!data.isUnlocked) {
      SetLockText(level, "LockRule", menus::LevelUnlockRule(int(n)));
      SetLockText(level, "LockPrice", menus::CoinPriceText({level.VirtualPrice}));
    }
    if (engine::GameObject* number = ButtonChild(level, kNumberChild))
      if (auto* text = number->GetComponentInChildren<engine::Text>(true))
        text->SetText(LevelNumber(int(n)));
    // The saved choice is marked only if that level is unlocked; a locked one keeps its lock
    // marker.
    if (data.isUnlocked && int(n) == record->LastSelectedLevel) {
      SetMarker(level, kLockMarker, false);
      SetMarker(level, kSelectedMarker, true);
      level.WatchedVideo = data.watchedVideo;
    }
  }
}

void MVL_LevelSelection::OnClickLevelButton(int num) {
  engine::Debug::Log(std::to_string(num));
  // The number comes from a child's position, which can exceed the list: with 10 levels, 10 is
  // dropped here and 9 is the last one accepted.
  if (num < 0 || num >= int(Levels.size())) return;
  if (!Levels[std::size_t(num)].IsLevelUnlock) {
    Shake(Levels[std::size_t(num)]);
    return;
  }
  engine::Debug::Log("Unlocked");
  SaveData* record = SaveData::Instance();
  // Walks the whole list rather than the tapped level alone, so that the previous selection loses
  // its marker and each other level shows its lock according to its own flag.
  for (std::size_t n = 0; n < Levels.size(); ++n) {
    const LevelAttributes& level = Levels[n];
    if (int(n) == num) {
      if (record) record->LastSelectedLevel = num;
      SetMarker(level, kLockMarker, false);
      SetMarker(level, kSelectedMarker, true);
    } else {
      SetMarker(level, kLockMarker, !level.IsLevelUnlock);
      SetMarker(level, kSelectedMarker, false);
    }
  }
}

// Positions count children that carry no button too, so a button's place among all children must
// equal its index in Levels. Listeners are added without removing earlier ones, so a second call
// would make one tap run the handler twice.
void MVL_LevelSelection::AssignNumber() {
  engine::Ref<MVL_LevelSelection> self(this);
  const auto& children = GetTransform().Children();
  for (std::size_t p = 0; p < children.size(); ++p) {
    auto* button = children[p]->GetGameObject().GetComponent<engine::Button>();
    if (!button) continue;
    const int position = int(p);
    // The position is captured by value because the loop variable moves on. The panel is looked up
    // through the Ref at click time, so a click after the panel is gone does nothing.
    button->OnClick().AddListener([self, position] {
      if (MVL_LevelSelection* panel = self.Get()) panel->OnClickLevelButton(position);
    });
  }
}

void MVL_LevelSelection::OnClickPlay() {
  // Checked before the cover goes up, because nothing in this class takes the cover down again.
  if (!engine::SceneManager::IsRegistered(LevelScene)) {
    engine::Debug::Log("The level races are not part of this build yet; staying in the menu");
    return;
  }
  if (engine::GameObject* cover = LoadingScreens.Get()) cover->SetActive(true);
  StartRoutine(LoadLevelScene());
}

engine::Routine MVL_LevelSelection::LoadLevelScene() {
  co_await engine::WaitSeconds{LoadingDelay};
  engine::SceneManager::LoadScene(LevelScene);
}

void MVL_LevelSelection::OnClickBack() {
  if (InterfaceController* panels = InterfaceController::Instance())
    panels->StartModeSelectionFromLevelSelection();
}

void MVL_LevelSelection::UnlockAllLevels() {
  SaveData* record = SaveData::Instance();
  if (!record) return;
  for (std::size_t n = 0; n < Levels.size() && n < record->LevelDatas.size(); ++n) {
    record->LevelDatas[n].isUnlocked = true;
    Levels[n].IsLevelUnlock = true;
    SetMarker(Levels[n], kLockMarker, false);
    SetMarker(Levels[n], kSelectedMarker, false);
    // Overwritten on each pass, so the last index stays: with 12 levels it ends at 11. With no
    // levels or no records the old choice is kept.
    record->LastSelectedLevel = int(n);
  }
  // Like the store's bulk unlock: levels added to the lists later come unlocked too.
  record->UnlockLevels = true;
  MVDataBase::SaveProgress();
}

// The panel never subscribes these itself (levels are bought from the race setup screen), so
// there is nothing of its own to unsubscribe.
void MVL_LevelSelection::PurchaseComplete() {
  // A purchase can change both the balance and the unlock flags, so both are read again from the
  // record.
  RefreshCoins();
  LoadDetails();
  engine::Debug::Log("Invoke - Complete");
}

void MVL_LevelSelection::PurchaseFailed() {
  engine::Debug::Log("Invoke - Failed");
}
