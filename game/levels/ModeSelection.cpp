/*
 * Lets the player browse tracks, stores the chosen race settings and starts the scene that reads
 * them. The member currentTrack drives the free-ride side: the arrows move it,
 * SetSelectionButtonState pulls it back into range, and ShowTrackDetails redraws the labels and
 * the play or buy button from it. Locks are read from the progress record, not from the track
 * list, so the record has to be grown to the list's length first, which Start does. A purchase
 * subscribes to the store's two outcome events, and either outcome or the screen's destruction
 * drops both subscriptions.
 */
#include "game/levels/ModeSelection.h"

#include <string>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/platform/Prefs.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/core/UnlockRecords.h"
#include "game/menus/InterfaceController.h"
#include "game/menus/MVL_InAppController.h"
#include "game/menus/MenuActions.h"
#include "game/monetization/AnalyticsEvents.h"

namespace {
using Moravel::DevelopmentKit::Scenes;

// Objects missing from the layout are skipped, so callers need not check their fields.
void SetActive(const engine::Ref<engine::GameObject>& object, bool active) {
  if (engine::GameObject* o = object.Get()) o->SetActive(active);
}
void SetText(const engine::Ref<engine::Text>& label, std::string text) {
  if (engine::Text* t = label.Get()) t->SetText(std::move(text));
}
}  // namespace

std::string_view ModeSelection::ToString(RaceType type) {
  switch (type) {
    case RaceType::Circuit:
      return "Circuit";
    case RaceType::LapKnockout:
      return "LapKnockout";
    case RaceType::TimeTrial:
      return "TimeTrial";
    case RaceType::SpeedTrap:
      return "SpeedTrap";
    case RaceType::Checkpoints:
      return "Checkpoints";
    case RaceType::Elimination:
      return "Elimination";
    case RaceType::Drift:
      return "Drift";
  }
  // Reached only by a number cast to RaceType that matches no enumerator.
  return "";
}

std::string_view ModeSelection::StoredName(AIDifficulty difficulty) {
  switch (difficulty) {
    case AIDifficulty::Easy:
      return "Easy";
    case AIDifficulty::Meduim:
      return "Medium";
    case AIDifficulty::Hard:
      return "Hard";
    case AIDifficulty::Custom:
      break;
  }
  return "";
}

// Stores a default race before anything is picked: 1 lap, 1 opponent, Easy, Circuit, track 0.
// InitializeLevels comes before ShowTrackDetails because a track without a progress entry counts
// as locked.
void ModeSelection::Start() {
  AnalyticsEvents::ModeSelectionStarted();
  if (const SaveData* record = SaveData::Instance())
    engine::AudioListener::Volume(record->GameVolume);
  InitializeLevels();
  LoadDetails(0);
  SetLaps(0);
  SetOpponents(0);
  SetAiDifficulty(0);
  SetRaceType("Circuit");
  SetTrack(0);
  ShowTrackDetails();
}

// The lock and purchase code indexes LevelDatas by track number, so the record is matched to the
// menu's track count and then saved. Without a record nothing is saved.
void ModeSelection::InitializeLevels() {
  SaveData* record = SaveData::Instance();
  if (!record) return;
  UnlockRecords::GrowLevels(*record, menuTracks.size());
  MVDataBase::SaveProgress();
}

void ModeSelection::LoadDetails(int index) {
  if (index != 0) currentTrack = index;
}

// The selector's choice counts from zero and the stored value from one: choice 2 stores 3 laps.
void ModeSelection::SetLaps(int lap) {
  engine::Debug::Log(std::to_string(lap) + " laps ..");
  engine::Prefs::SetInt("Laps", lap + 1);
}

void ModeSelection::SetOpponents(int opponents) {
  engine::Debug::Log(std::to_string(opponents) + " opponents ..");
  engine::Prefs::SetInt("Opponents", opponents + 1);
}

// Choice 1 stores "Medium". A choice outside 0 to 2 stores the empty string, the same text
// StoredName gives for Custom.
void ModeSelection::SetAiDifficulty(int no) {
  const char* names[] = {"Easy", "Medium", "Hard"};
  engine::Prefs::SetString("AiDifficulty", no >= 0 && no < 3 ? names[no] : "");
}

void ModeSelection::SetRaceType(const std::string& raceType) {
  engine::Prefs::SetString("RaceType", raceType);
}

void ModeSelection::SetTrack(int trackNum) {
  if (SaveData* record = SaveData::Instance()) record->LastSelectedLevel = trackNum;
}

// The GameManager must already exist, whatever the mode, since it is dereferenced before the
// switch.
void ModeSelection::OnClickModeButton(int mode) {
  GameManager& manager = *GameManager::Instance();
  switch (mode) {
    case 0:
      manager.gameMode = Mode::Career;
      SetActive(CareerModePanel, true);
      break;
    case 1:
      manager.gameMode = Mode::Free;
      SetActive(FreeModePanel, true);
      // The buttons are set first because that call also clamps currentTrack, which the details
      // then read.
      SetSelectionButtonState();
      ShowTrackDetails();
      break;
    case 2:
      manager.gameMode = Mode::Endless;
      break;
    default:
      break;
  }
}

void ModeSelection::ButtonPressed() {
  menus::PlayButtonSound();
}

// The step may leave the list; SetSelectionButtonState brings it back before the details are
// drawn.
void ModeSelection::SelectNext() {
  ButtonPressed();
  ++currentTrack;
  SetSelectionButtonState();
  ShowTrackDetails();
}

void ModeSelection::SelectPrevious() {
  ButtonPressed();
  --currentTrack;
  SetSelectionButtonState();
  ShowTrackDetails();
}

// Clamps currentTrack as well as setting the arrows. With 5 tracks the last index is 4, so a step
// to 5 returns to 4 and hides the next arrow. An empty list gives 0, which the other methods
// reject by their own range checks.
void ModeSelection::SetSelectionButtonState() {
  const int last = int(menuTracks.size()) - 1;
  if (currentTrack <= 0) {
    currentTrack = 0;
    SetActive(PrevButton, false);
    SetActive(NextButton, true);
  } else if (currentTrack < last) {
    SetActive(PrevButton, true);
    SetActive(NextButton, true);
  } else {
    currentTrack = last;
    SetActive(PrevButton, true);
    SetActive(NextButton, false);
  }
}

void ModeSelection::SetLevelPrefs() {
  if (currentTrack < 0 || currentTrack >= int(menuTracks.size())) return;
  const MenuTrack& track = menuTracks[std::size_t(currentTrack)];
  // One is taken off because the setters add it back: a track with 3 laps passes 2 and stores 3.
  SetLaps(track.laps - 1);
  SetOpponents(track.aiCount - 1);
  // Written directly, since SetAiDifficulty counts Easy as 0 while the enumeration has it as 1.
  engine::Prefs::SetString("AiDifficulty", StoredName(track.aiDifficulty));
  SetRaceType(std::string(ToString(track.raceType)));
  SetTrack(currentTrack);
}

// The settings are written before the load begins, as the race scene reads them when it loads.
// With SetPref 0 the values left by the individual selectors stay in force.
void ModeSelection::OnClickPlayGameButton(int SetPref) {
  ShowInterstitialAd();
  ButtonPressed();
  if (SetPref != 0) SetLevelPrefs();
  LoadSceneWithLoadingScreen(NextScene);
}

void ModeSelection::OnClickCareerModeButton() {
  ShowInterstitialAd();
  ButtonPressed();
  if (InterfaceController* panels = InterfaceController::Instance())
    panels->StartLevelSelectionFromModeSelection();
}

void ModeSelection::OnClickEndlessModeButton() {
  ShowInterstitialAd();
  ButtonPressed();
  LoadSceneWithLoadingScreen(Scenes::Endless);
}

void ModeSelection::OnClickBack() {
  ShowInterstitialAd();
  ButtonPressed();
  if (InterfaceController* panels = InterfaceController::Instance())
    panels->StartPlayerSelectionFromModeSelection();
}

void ModeSelection::OnClickBuyLevel() {
  MVL_InAppController* store = MVL_InAppController::Instance();
  const SaveData* record = SaveData::Instance();
  // Both lists are checked because the track and its watched-video count come from different ones.
  if (!store || !record || currentTrack < 0 || currentTrack >= int(menuTracks.size()) ||
      currentTrack >= int(record->LevelDatas.size()))
    return;
  // The handlers hold a reference instead of a bare this, and do nothing if the screen no longer
  // resolves.
  engine::Ref<ModeSelection> self(this);
  // A second press while a purchase is pending finds the handler in place and adds no other, so
  // the token needed to remove it is not overwritten. Subscribing comes before the purchase call
  // so that an outcome raised during that call is heard.
  if (!store->OnPurchaseComplete.HasSubscribers()) {
    completeToken = store->OnPurchaseComplete.Subscribe([self] {
      if (ModeSelection* screen = self.Get()) screen->PurchaseComplete();
    });
    completeSubscribed = true;
  }
  if (!store->OnPurchaseFailed.HasSubscribers()) {
    failedToken = store->OnPurchaseFailed.Subscribe([self] {
      if (ModeSelection* screen = self.Get()) screen->PurchaseFailed();
    });
    failedSubscribed = true;
  }
  const MenuTrack& track = menuTracks[std::size_t(currentTrack)];
  store->PurchaseOrUnlockItem(currentTrack, Scenes::LevelSelection, track.VitualPrice,
                              track.realPrice, track.VideosToUnlock,
                              record->LevelDatas[std::size_t(currentTrack)].watchedVideo,
                              track.ProductId);
  engine::Debug::Log("Sub");
}

// The flags, not the token values, tell whether this screen holds a subscription. Clearing them
// makes a repeated call harmless, as when the screen is destroyed after a finished purchase.
void ModeSelection::Unsubscribe() {
  if (MVL_InAppController* store = MVL_InAppController::Instance()) {
    if (completeSubscribed) store->OnPurchaseComplete.Unsubscribe(completeToken);
    if (failedSubscribed) store->OnPurchaseFailed.Unsubscribe(failedToken);
  }
  completeSubscribed = failedSubscribed = false;
}

// The progress record is read again here, so a track that is now unlocked changes from buy to
// play.
void ModeSelection::PurchaseComplete() {
  LoadDetails(0);
  ShowTrackDetails();
  Unsubscribe();
  engine::Debug::Log("Invoke - Complete");
}

void ModeSelection::PurchaseFailed() {
  Unsubscribe();
  engine::Debug::Log("Invoke - Failed");
}

void ModeSelection::ShowInterstitialAd() {
  menus::ShowInterstitialAd();
}

void ModeSelection::LoadSceneWithLoadingScreen(Scenes sce) {
  // The levels:: prefix is needed: without it the name would find this member instead of the
  // shared routine.
  StartRoutine(levels::LoadSceneWithLoadingScreen(sce, {LoadIngScreen, LoadingBar, LoadingText}));
}

// Answers locked when there is no record or no entry for the index, so play is offered only on a
// recorded unlock.
bool ModeSelection::IsCurrentTrackLocked(int cur) const {
  const SaveData* record = SaveData::Instance();
  if (!record || cur < 0 || cur >= int(record->LevelDatas.size())) return true;
  return !record->LevelDatas[std::size_t(cur)].isUnlocked;
}

void ModeSelection::SwapBetweenPlayAndBuyButton() {
  const bool locked = IsCurrentTrackLocked(currentTrack);
  SetActive(BuyButton, locked);
  SetActive(PlayButton, !locked);
}

void ModeSelection::ShowTrackDetails() {
  // An empty track list leaves the labels and buttons as they were.
  if (currentTrack < 0 || currentTrack >= int(menuTracks.size())) return;
  const MenuTrack& track = menuTracks[std::size_t(currentTrack)];
  SetText(LevelNumberText, "TRACK " + std::to_string(currentTrack + 1));
  SetText(NameText, track.Levelname);
  SetText(LevelPrice, std::to_string(track.VitualPrice));
  SetText(LapTxt, std::to_string(track.laps));
  SetText(RaceTypeText, std::string(ToString(track.raceType)));
  SetText(OpponentTxt, std::to_string(track.aiCount));
  // Custom has an empty stored name, so the label supplies its own word for it.
  const std::string_view difficulty = StoredName(track.aiDifficulty);
  SetText(AiDifficulty, difficulty.empty() ? std::string("Custom") : std::string(difficulty));
  if (engine::Image* picture = LevelImage.Get()) picture->Sprite(track.image);
  SwapBetweenPlayAndBuyButton();
}

void ModeSelection::OnDestroy() {
  Unsubscribe();
}
