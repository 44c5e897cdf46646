/*
 * Turns one purchase request into an unlock by coins, store or video. PurchaseOrUnlockItem stores
 * the request in the fields, shows it and attaches the handlers; clicks, store reports and ad
 * callbacks come later and read those fields to find the record through RecordFor. Each successful
 * route changes the record first, then raises OnPurchaseComplete, and closes the window last,
 * because closing drops the subscribers. The ad callbacks arrive through global hooks that Awake
 * sets and OnDestroy clears.
 */
#include "game/menus/MVL_InAppController.h"

#include <charconv>
#include <optional>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/AdManagerHooks.h"
#include "packages/iap/Product.h"
#include "packages/iap/PurchaseButton.h"

namespace {

using Moravel::DevelopmentKit::Scenes;

engine::SingletonSlot<MVL_InAppController>& Slot() {
  static engine::SingletonSlot<MVL_InAppController> instance;
  return instance;
}

// Refers straight into an entry of the save lists, so writing to it changes the progress itself.
// Use it at once and do not keep it: growing or replacing the list leaves the references dangling.
struct UnlockRecord {
  bool& isUnlocked;
  int& watchedVideo;
};

// The record a request names; none for another kind of item, before the progress record
// exists, or for an index the list does not hold (which is logged, since a screen asked for it).
std::optional<UnlockRecord> RecordFor(Scenes scene, int index) {
  if (scene != Scenes::PlayerSelection && scene != Scenes::LevelSelection) return std::nullopt;
  SaveData* save = SaveData::Instance();
  // Without a progress record the size counts as 0, so every index is refused below and save is
  // not dereferenced while null.
  const std::size_t size = !save                              ? 0
                           : scene == Scenes::PlayerSelection ? save->PlayersData.size()
                                                              : save->LevelDatas.size();
  if (index < 0 || static_cast<std::size_t>(index) >= size) {
    engine::Debug::LogWarning("No unlock record " + std::to_string(index) + " for " +
                              std::string(Moravel::DevelopmentKit::ToString(scene)));
    return std::nullopt;
  }
  if (scene == Scenes::PlayerSelection) {
    PlayerData& r = save->PlayersData[static_cast<std::size_t>(index)];
    return UnlockRecord{r.isUnlocked, r.watchedVideo};
  }
  LevelData& r = save->LevelDatas[static_cast<std::size_t>(index)];
  return UnlockRecord{r.isUnlocked, r.watchedVideo};
}

// Shortest text that reads back as the same float: 2.99 shows as "2.99", 3 as "3".
std::string GeneralNumber(float value) {
  // The shortest form of a float has at most 9 significant digits plus sign, point and exponent,
  // which fits easily in 32 characters.
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc{} ? std::string(buffer, end) : std::to_string(value);
}

// This helper and the two after it skip a field whose Ref gives null, so a layout may leave out a
// label or button.
void SetText(const engine::Ref<engine::Text>& text, std::string value) {
  if (engine::Text* t = text.Get()) t->SetText(std::move(value));
}

void SetInteractable(const engine::Ref<engine::Button>& button, bool value) {
  if (engine::Button* b = button.Get()) b->Interactable(value);
}

void SetActive(const engine::Ref<engine::GameObject>& object, bool value) {
  if (engine::GameObject* o = object.Get()) o->SetActive(value);
}

}  // namespace

MVL_InAppController* MVL_InAppController::Instance() {
  return Slot().Get();
}

void MVL_InAppController::Awake() {
  // A refused copy must leave before the hooks are set, since they belong to the controller in the
  // slot.
  if (!Slot().ClaimSurvivor(*this, engine::LaterCopy::DestroyAtOnce)) return;
  auto& hooks = Moravel::Monetization::AdManagerHooks::Get();
  // The hooks capture nothing and look up Instance when called, so a call that comes while no
  // controller is live does nothing.
  hooks.showAlert = [](const std::string& text) {
    if (MVL_InAppController* c = Instance()) c->ShowAlertMessage(text);
  };
  hooks.onVideoAdSuccessfullyCompleted = [] {
    if (MVL_InAppController* c = Instance()) c->OnVideAdSuccessfullyCompletedCallback();
  };
  hooks.onVideoAdNotRewarded = [] {
    if (MVL_InAppController* c = Instance()) c->ResetVideoCover();
  };
}

void MVL_InAppController::OnDestroy() {
  // A refused copy is destroyed too and also gets here; without this test it would clear the hooks
  // of the live controller.
  if (!Slot().Holds(*this)) return;
  auto& hooks = Moravel::Monetization::AdManagerHooks::Get();
  hooks.showAlert = nullptr;
  hooks.onVideoAdSuccessfullyCompleted = nullptr;
  hooks.onVideoAdNotRewarded = nullptr;
  Slot().Release(*this);
}

void MVL_InAppController::PurchaseOrUnlockItem(int itemIndex, Scenes sceneType,
                                               int itemVirtualPrice, float realPrice,
                                               int itemTotalVideos, int itemWatchedVideo,
                                               std::string itemProductId) {
  // Undoes what an earlier opening may have left: a click on the video button disables it, and
  // DeregisterSubscriber disables the close button.
  SetInteractable(VideoButton, true);
  SetInteractable(VirtualButton, true);
  SetInteractable(RealButton, true);
  SetInteractable(CloseButton, true);
  // A cover left from an earlier opening (no video came, or it was skipped) belongs to that one.
  HideAdLoadingScreen();

  virtualPrice = itemVirtualPrice;
  scene = sceneType;
  totalVideos = itemTotalVideos;
  watchedVideo = itemWatchedVideo;
  index = itemIndex;
  productId = std::move(itemProductId);

  SetActive(UIPurchaseWindow, true);

  SetText(VirtualPrice, std::to_string(virtualPrice));
  SetText(RealPrice, GeneralNumber(realPrice) + "$");
  SetText(TotalVideos, std::to_string(totalVideos) + " / ");
  SetText(WatchedVideo, "  " + std::to_string(watchedVideo));

  if (scene != Scenes::PlayerSelection && scene != Scenes::LevelSelection) return;
  SetListenersForVirtualCurrencyButton();
  SetListenesForVideoAdButton();
  SetListenersForRealCurrencyButton();
}

void MVL_InAppController::SetListenersForVirtualCurrencyButton() {
  engine::Button* button = VirtualButton.Get();
  if (!button) return;
  // A second opening while the window is open replaces the handler, so one click buys once.
  button->OnClick().RemoveListener(virtualToken);
  engine::Ref<MVL_InAppController> self = this;
  virtualToken = button->OnClick().AddListener([self] {
    MVL_InAppController* c = self.Get();
    SaveData* save = SaveData::Instance();
    if (!c || !save) return;
    engine::Debug::Log(std::to_string(save->Coins) + "..Coins ..." +
                       std::to_string(c->virtualPrice) + "... Index" + std::to_string(c->index));
    // A balance equal to the price is enough: 500 coins for a price of 500 leave 0 and pass, while
    // 499 give -1 and bring the alert.
    if (save->Coins - c->virtualPrice < 0) {
      c->ShowAlertMessage(NotEnoughMoneyMessage);
      return;
    }
    // Looked up before any coins are taken, so a request without a record costs nothing.
    std::optional<UnlockRecord> record = RecordFor(c->scene, c->index);
    if (!record) return;
    // Set before DeductCurrency, whose save then stores the unlock and the lower balance together.
    record->isUnlocked = true;
    c->DeductCurrency(c->virtualPrice, true);
    // Must come before OnClickCloseBtn, which clears the subscribers.
    if (c->OnPurchaseComplete.HasSubscribers()) c->OnPurchaseComplete.Raise();
    c->OnClickCloseBtn();
    c->ShowAlertMessage(CoinUnlockMessage);
  });
}

void MVL_InAppController::SetListenersForRealCurrencyButton() {
  engine::Button* button = RealButton.Get();
  auto* purchase = button ? button->GetComponent<packages::iap::PurchaseButton>() : nullptr;
  if (!purchase) {
    engine::Debug::LogWarning("RealButton has no purchase button; store purchases are off");
    return;
  }
  // Only names the product for this opening. The outcome comes back through OnPurchaseSuccesfull
  // or OnPurchaseNotCompleted, which the layout binds once.
  purchase->ProductId(productId);
}

void MVL_InAppController::SetListenesForVideoAdButton() {
  engine::Button* button = VideoButton.Get();
  if (!button) return;
  button->OnClick().RemoveListener(videoToken);
  engine::Ref<MVL_InAppController> self = this;
  videoToken = button->OnClick().AddListener([self] {
    MVL_InAppController* c = self.Get();
    if (!c) return;
    // With every ad switched off no video will come and nothing would answer: say so at once.
    if (!Moravel::Monetization::AdManager::RewardedVideoPossible()) {
      c->ShowAlertMessage(Moravel::Monetization::AdManager::NoVideoMessage);
      return;
    }
    // Stops a second tap from asking for another video while one is pending. ResetVideoCover or
    // the next opening enables the button again.
    SetInteractable(c->VideoButton, false);
    c->ShowAdLoadingScreen();
    c->ShowVideoAdToUnlockItem();
  });
}

void MVL_InAppController::ShowAdLoadingScreen() {
  SetActive(AdLoadingScreen, true);
}

void MVL_InAppController::HideAdLoadingScreen() {
  SetActive(AdLoadingScreen, false);
}

void MVL_InAppController::ResetVideoCover() {
  HideAdLoadingScreen();
  SetInteractable(VideoButton, true);
}

void MVL_InAppController::ShowVideoAdToUnlockItem() {
  if (auto* ads = Moravel::Monetization::AdManager::Instance())
    ads->ShowRewardedVideo(AdFor::InApps);
}

// Counts one video for the current item and closes the window whether or not the item is unlocked
// yet, so the player opens it again for the next video. The dialog lies outside the window, so its
// message stays on screen.
void MVL_InAppController::OnVideAdSuccessfullyCompletedCallback() {
  HideAdLoadingScreen();
  if (std::optional<UnlockRecord> record = RecordFor(scene, index)) {
    record->watchedVideo += 1;
    engine::Debug::Log(std::to_string(record->watchedVideo) + " .... " +
                       std::to_string(totalVideos));
    // Compares the record's own count, not the watchedVideo field, which keeps its value from the
    // opening. With 3 required and 1 stored, this video makes 2 and the alert asks for 1 more; the
    // next makes 3 and unlocks.
    if (record->watchedVideo < totalVideos) {
      ShowAlertMessage("You need to watch " + std::to_string(totalVideos - record->watchedVideo) +
                       " more Videos to unlock this item.");
    } else {
      record->isUnlocked = true;
      ShowAlertMessage(UnlockMessage);
    }
  }
  HideAdLoadingScreen();
  // Subscribers run before the save, so progress they change is in place when it is written.
  if (OnPurchaseComplete.HasSubscribers()) OnPurchaseComplete.Raise();
  SaveGame();
  OnClickCloseBtn();
  engine::Debug::Log("work video");
}

// A report that comes after the window was closed still finds its item, since OnClickCloseBtn
// leaves scene and index alone; they hold until the next opening overwrites them.
void MVL_InAppController::OnPurchaseSuccesfull(const packages::iap::Product&) {
  if (std::optional<UnlockRecord> record = RecordFor(scene, index)) record->isUnlocked = true;
  if (OnPurchaseComplete.HasSubscribers()) OnPurchaseComplete.Raise();
  SaveGame();
  OnClickCloseBtn();
  ShowAlertMessage(UnlockMessage);
}

void MVL_InAppController::OnPurchaseNotCompleted(const packages::iap::Product&,
                                                 packages::iap::PurchaseFailureReason) {
  // The window, its handlers and its subscribers stay, so the player can try another way at once.
  ShowAlertMessage(PurchaseFailedMessage);
}

void MVL_InAppController::OnClickCloseBtn() {
  SetActive(UIPurchaseWindow, false);
  OnPurchaseComplete.Clear();
  OnPurchaseFailed.Clear();
  // The purchase button puts its own press handling back when the window shows again.
  for (const auto* button : {&VirtualButton, &RealButton, &VideoButton})
    if (engine::Button* b = button->Get()) b->OnClick().RemoveAllListeners();
  // RemoveAllListeners has already dropped the handlers these tokens named, so they must not be
  // used to remove anything later.
  virtualToken = 0;
  videoToken = 0;
}

void MVL_InAppController::DeregisterSubscriber() {
  SetInteractable(CloseButton, false);
  if (OnPurchaseFailed.HasSubscribers()) OnPurchaseFailed.Raise();
}

void MVL_InAppController::ShowAlertMessage(const std::string& msg) {
  // Switching off first makes a dialog that is already showing start afresh, so behaviours on it
  // that act on being enabled run again for the new message.
  SetActive(MessageDialog, false);
  SetActive(MessageDialog, true);
  SetText(MessageText, msg);
}

void MVL_InAppController::DeductCurrency(int amountToDeduct, bool immediatelySave) {
  SaveData* save = SaveData::Instance();
  if (!save) return;
  save->Coins -= amountToDeduct;
  // A deduction of 150 from 100 coins gives -50 and is stored as 0. The clamp comes before the
  // save and the event, so neither sees a negative balance.
  if (save->Coins < 0) save->Coins = 0;
  if (immediatelySave) SaveGame();
  GameManager* manager = GameManager::Instance();
  if (manager->OnItemPurchased.HasSubscribers()) manager->OnItemPurchased.Raise();
}

// Unlike DeductCurrency this raises no event, so the caller has to bring the coin displays up to
// date, with RefreshCoinDisplays or ShowArrivedCoins.
void MVL_InAppController::AddCurrecny(int amountToAdd, bool immediatelySave) {
  SaveData* save = SaveData::Instance();
  if (!save) return;
  save->Coins += amountToAdd;
  if (immediatelySave) SaveGame();
}

void MVL_InAppController::SaveGame() {
  // Before the progress record exists there is nothing to write, so the call is skipped.
  if (SaveData::Instance()) MVDataBase::SaveProgress();
}
