/*
 * Lets the player browse cars, choose an unlocked one or start buying a locked one. The index
 * currentPlayer is the shared state: the arrows move it, SetSelectionButtonsState brings it back
 * into range, and LoadDetails then redraws the panel from Players and the saved unlock records.
 * Update moves the stat bars toward the current car's values on every frame. A purchase runs
 * through the in-app controller, whose complete and failed events come back to this panel and end
 * its subscriptions.
 */
#include "game/menus/MVL_PlayerSelection.h"

#include <algorithm>
#include <string>

#include "engine/core/Log.h"
#include "engine/core/Time.h"
#include "engine/render/Material.h"
#include "engine/render/MeshRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/core/UnlockRecords.h"
#include "game/menus/CoinDisplays.h"
#include "game/menus/InterfaceController.h"
#include "game/menus/MVL_InAppController.h"
#include "game/menus/MenuActions.h"
#include "game/menus/UnlockOffer.h"
#include "game/monetization/AnalyticsEvents.h"

namespace {
using Moravel::DevelopmentKit::Scenes;
using Moravel::DevelopmentKit::SoundType;

void SetActive(engine::GameObject* object, bool active) {
  if (object) object->SetActive(active);
}

// A bar's object, or null when the bar is not in the layout.
engine::GameObject* BarObject(const engine::Ref<engine::Image>& bar) {
  engine::Image* image = bar.Get();
  return image ? &image->GetGameObject() : nullptr;
}

// Moves the bar by the fraction t of the distance left, so it slows as it nears the target: from
// 0.2 toward 0.8 with t at 0.05 it goes to 0.23.
void Glide(const engine::Ref<engine::Image>& bar, float target, float t) {
  if (engine::Image* image = bar.Get()) {
    const float fill = image->FillAmount();
    image->FillAmount(fill + (target - fill) * t);
  }
}

// Null covers both a missing save record and an index outside the saved list, so callers need a
// single check.
const PlayerData* Record(int index) {
  const SaveData* record = SaveData::Instance();
  if (!record || index < 0 || index >= int(record->PlayersData.size())) return nullptr;
  return &record->PlayersData[std::size_t(index)];
}
}  // namespace

void MVL_PlayerSelection::OnEnable() {
  GameManager::Instance()->InitializeGame();
  RefreshCoins();
  // Comes before LoadDetails so that each car has a record to read when the buttons are set.
  InitializePlayers();
  LoadDetails(0);

  auto rebind = [this](const engine::Ref<engine::Button>& button,
                       void (MVL_PlayerSelection::*op)()) {
    if (engine::Button* b = button.Get()) {
      // This runs on every enable. Without the clearing, a second enable would leave two listeners
      // and one press would move two cars. It also drops listeners added elsewhere, so these three
      // buttons belong to this panel.
      b->OnClick().RemoveAllListeners();
      engine::Ref<MVL_PlayerSelection> self(this);
      b->OnClick().AddListener([self, op] {
        if (MVL_PlayerSelection* panel = self.Get()) (panel->*op)();
      });
    }
  };
  rebind(NextPlayer, &MVL_PlayerSelection::SelectNext);
  rebind(PreviousPlayer, &MVL_PlayerSelection::SelectPrevious);
  rebind(BackToMenuButton, &MVL_PlayerSelection::BackButton);

  if (!startedOnce) {
    startedOnce = true;
    AnalyticsEvents::CarSelectionStarted();
  }
}

void MVL_PlayerSelection::InitializePlayers() {
  SaveData* record = SaveData::Instance();
  if (!record) return;
  UnlockRecords::GrowPlayers(*record, Players.size());
  MVDataBase::SaveProgress();
}

void MVL_PlayerSelection::RefreshCoins() {
  const SaveData* record = SaveData::Instance();
  if (engine::Text* text = CoinsAmount.Get(); text && record)
    menus::ShowCoins(*text, record->Coins);
}

void MVL_PlayerSelection::LoadDetails(int index) {
  // The browsing methods have already moved currentPlayer, so they pass 0 to redraw it.
  if (index != 0) currentPlayer = index;

  SetActive(PlayerInfoObject.Get(), EnablePlayerInfo);
  SetActive(BarObject(Speed), EnablePlayerInfo);
  SetActive(BarObject(Handling), EnablePlayerInfo);
  SetActive(BarObject(Brakes), EnablePlayerInfo);

  // Does two jobs in one pass: shows the current car and refreshes the unlock and video copies of
  // all cars that have a record.
  for (int n = 0; n < int(Players.size()); ++n) {
    PlayerAttributes& car = Players[std::size_t(n)];
    if (n == currentPlayer) {
      SetActive(car.PlayerObject.Get(), true);
      if (engine::Text* name = PlayerName.Get()) name->SetText(car.PlayerName);
      if (engine::Text* info = PlayerInfoText.Get())
        info->SetText(car.PlayerInfo.PlayerInfoDescription);
      // A car without a body material leaves the one already on the mesh.
      if (engine::MeshRenderer* body = BodyMesh.Get(); body && car.BodyMat)
        body->SharedMaterial(car.BodyMat);
      if (RimMat) RimMat->Color(car.RimColor);
    }
    if (const PlayerData* data = Record(n)) {
      car.isPlayerUnlocked = data->isUnlocked;
      car.WatchedVideo = data->watchedVideo;
    }
  }

  // Asked from the record, not from the car's copy; a car without a record counts as locked. The
  // choose and purchase buttons get opposite states, so one of them at most is offered.
  const bool unlocked = IsPlayerUnlocked();
  SetActive(ChoosePlayer.Get(), unlocked);
  SetActive(PurchasePlayerButton.Get(), !unlocked);
  SetActive(LockedBadge.Get(), !unlocked);
  if (!unlocked && currentPlayer >= 0 && currentPlayer < int(Players.size())) {
    const PlayerAttributes& car = Players[std::size_t(currentPlayer)];
    const menus::UnlockOffer offer{car.VirtualPrice, car.TotalVideoToUnlock, car.RealPrice};
    if (engine::Text* price = LockedPrice.Get()) price->SetText(menus::CoinPriceText(offer));
    if (engine::Text* ways = LockedOtherWays.Get()) ways->SetText(menus::OtherWaysText(offer));
  }
}

bool MVL_PlayerSelection::IsPlayerUnlocked() const {
  const PlayerData* data = Record(currentPlayer);
  return data && data->isUnlocked;
}

void MVL_PlayerSelection::SelectNext() {
  menus::PlayButtonSound();
  // May step past the end for a moment; the next call corrects the index before LoadDetails uses
  // it.
  ++currentPlayer;
  SetSelectionButtonsState();
  LoadDetails(0);
}

void MVL_PlayerSelection::SelectPrevious() {
  menus::PlayButtonSound();
  --currentPlayer;
  SetSelectionButtonsState();
  LoadDetails(0);
}

// Clamps the index and hides the arrow that has nowhere to go, by switching the arrow's parent
// object. With three cars, last is 2: an index of -1 becomes 0 with the previous arrow hidden, 1
// shows both arrows, and 3 becomes 2 with the next arrow hidden.
void MVL_PlayerSelection::SetSelectionButtonsState() {
  auto arrowParent = [](const engine::Ref<engine::Button>& arrow) -> engine::GameObject* {
    engine::Button* button = arrow.Get();
    return button ? button->GetGameObject().Parent() : nullptr;
  };
  const int last = int(Players.size()) - 1;
  if (currentPlayer <= 0) {
    currentPlayer = 0;
    SetActive(arrowParent(PreviousPlayer), false);
    SetActive(arrowParent(NextPlayer), true);
  } else if (currentPlayer < last) {
    SetActive(arrowParent(PreviousPlayer), true);
    SetActive(arrowParent(NextPlayer), true);
  } else {
    currentPlayer = last;
    SetActive(arrowParent(PreviousPlayer), true);
    SetActive(arrowParent(NextPlayer), false);
  }
}

void MVL_PlayerSelection::Update() {
  LerpStats();
}

void MVL_PlayerSelection::LerpStats() {
  // Covers an empty car list, for which there is no element to read.
  if (currentPlayer < 0 || currentPlayer >= int(Players.size())) return;
  const ::PlayerInfo& info = Players[std::size_t(currentPlayer)].PlayerInfo;
  // Scaled by frame time so the glide takes about as long at any frame rate: a frame of 1/60
  // second gives 0.05. The cap matters for frames longer than a third of a second: half a second
  // would give 1.5 and carry the bar past its target.
  const float t = std::min(engine::Time::DeltaTime() * 3.0f, 1.0f);
  Glide(Speed, info.Speed, t);
  Glide(SpeedLow, info.SpeedLow, t);
  Glide(Handling, info.handling, t);
  Glide(HandlingLow, info.handlinglow, t);
  Glide(Brakes, info.Brakes, t);
  Glide(BrakesLow, info.BrakesLow, t);
  Glide(Fuel, info.Fuel, t);
  Glide(FuelLow, info.FuelLow, t);
  Glide(Nitro, info.Nitro, t);
  Glide(NitroLow, info.NitroLow, t);
}

void MVL_PlayerSelection::SelectPlayer() {
  menus::PlayButtonSound();
  if (SaveData* record = SaveData::Instance()) record->LastSelectedPlayer = currentPlayer;
  GameManager::Instance()->CurrentPlayer(currentPlayer);
  AnalyticsEvents::CarChosen(currentPlayer);
  // Stays hidden until LoadDetails next runs with an unlocked car.
  SetActive(ChoosePlayer.Get(), false);
  menus::ShowInterstitialAd();
  if (InterfaceController* panels = InterfaceController::Instance())
    panels->StartModeSelectionFromPlayerSelection();
}

void MVL_PlayerSelection::BackButton() {
  menus::PlayButtonSound();
  if (InterfaceController* panels = InterfaceController::Instance()) panels->StartMainMenu();
}

void MVL_PlayerSelection::OnClickLockButton() {
  menus::PlayButtonSound();
  MVL_InAppController* store = MVL_InAppController::Instance();
  if (!store || currentPlayer < 0 || currentPlayer >= int(Players.size())) return;
  engine::Ref<MVL_PlayerSelection> self(this);
  // Subscribes only when nobody is listening yet, so repeated taps on the lock do not stack
  // handlers. The flag records that the token is this panel's own, which Unsubscribe relies on.
  if (!store->OnPurchaseComplete.HasSubscribers()) {
    completeToken = store->OnPurchaseComplete.Subscribe([self] {
      if (MVL_PlayerSelection* panel = self.Get()) panel->PurchaseComplete();
    });
    completeSubscribed = true;
  }
  if (!store->OnPurchaseFailed.HasSubscribers()) {
    failedToken = store->OnPurchaseFailed.Subscribe([self] {
      if (MVL_PlayerSelection* panel = self.Get()) panel->PurchaseFailed();
    });
    failedSubscribed = true;
  }
  const PlayerAttributes& car = Players[std::size_t(currentPlayer)];
  // The video count passed here is the copy that LoadDetails last took from the record.
  store->PurchaseOrUnlockItem(currentPlayer, Scenes::PlayerSelection, car.VirtualPrice,
                              car.RealPrice, car.TotalVideoToUnlock, car.WatchedVideo,
                              car.ProductId);
}

void MVL_PlayerSelection::Unsubscribe() {
  if (MVL_InAppController* store = MVL_InAppController::Instance()) {
    // Each token is given back only if this panel obtained it. The flags are cleared even when the
    // controller is gone, so calling this again is harmless.
    if (completeSubscribed) store->OnPurchaseComplete.Unsubscribe(completeToken);
    if (failedSubscribed) store->OnPurchaseFailed.Unsubscribe(failedToken);
  }
  completeSubscribed = failedSubscribed = false;
}

void MVL_PlayerSelection::PurchaseComplete() {
  menus::PlaySound(SoundType::VirtualItemPurchased);
  RefreshCoins();
  LoadDetails(0);
  // One outcome ends the whole purchase: both handlers are removed, here and in PurchaseFailed,
  // and the next tap on the lock subscribes afresh.
  Unsubscribe();
  engine::Debug::Log("Invoke - Complete");
}

void MVL_PlayerSelection::PurchaseFailed() {
  Unsubscribe();
  engine::Debug::Log("Invoke - Failed");
}

void MVL_PlayerSelection::PlayerPurchased() {
  SaveData* record = SaveData::Instance();
  if (!record || currentPlayer < 0 || currentPlayer >= int(record->PlayersData.size())) return;
  // Set before LoadDetails, which reads the record to swap the purchase button for the choose
  // button.
  record->PlayersData[std::size_t(currentPlayer)].isUnlocked = true;
  MVDataBase::SaveProgress();
  LoadDetails(0);
}

void MVL_PlayerSelection::OnDestroy() {
  Unsubscribe();
}
