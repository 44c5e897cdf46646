/*
 * Runs a level scene from spawning to leaving. Start settles which level and car are used and
 * spawns the level template; LevelRace then asks PlayerToSpawn for the car and fills
 * carControllerV3. The outcome arrives from outside: CarHealth and LevelRace call GameOver,
 * FinishTrigger calls LevelComplete. Progress lives in the shared SaveData record, changed in
 * memory and written by MVDataBase::SaveProgress. The phase is set along the way for the report
 * and steers none of the methods here.
 */
#include "game/levels/MVL_GamePlay.h"

#include <cmath>
#include <cstdio>
#include <exception>

#include "engine/audio/AudioListener.h"
#include "engine/core/Log.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/platform/Prefs.h"
#include "engine/platform/Report.h"
#include "engine/ui/Text.h"
#include "game/audio/MVL_SFXController.h"
#include "game/audio/MVL_Settings.h"
#include "game/core/GameManager.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/core/UnlockRecords.h"
#include "game/levels/CarHealth.h"
#include "game/levels/Level.h"
#include "game/levels/RaceCar.h"
#include "game/levels/SceneLoading.h"
#include "game/levels/commonScript.h"
#include "game/levels/internal/BallHealth.h"
#include "game/menus/NumberCounterSystem.h"
#include "game/monetization/AdManager.h"
#include "game/monetization/AnalyticsEvents.h"
#include "packages/racing/RaceManager.h"
#include "packages/vehicle/WaypointContainer.h"

using Moravel::DevelopmentKit::Scenes;
using Moravel::DevelopmentKit::SoundType;

namespace {

engine::SingletonSlot<MVL_GamePlay> instance;

// The record is created when the controller is enabled; a scene built without that order
// still gets it here.
SaveData& Save() {
  // The return below dereferences the record, so it relies on InitializeGame having created it.
  if (!SaveData::Instance()) GameManager::Instance()->InitializeGame();
  return *SaveData::Instance();
}

// Refusing negatives matters for an empty list too, whose last index works out as -1.
bool ValidIndex(int index, std::size_t size) {
  return index >= 0 && static_cast<std::size_t>(index) < size;
}

void Show(const engine::Ref<engine::GameObject>& object, bool visible) {
  if (engine::GameObject* o = object.Get()) o->SetActive(visible);
}

// Millimetres are enough for a report and keep it readable.
double Rounded(float value) {
  // 1.23456 becomes 1234.56, rounds to 1235 and is reported as 1.235.
  return std::round(static_cast<double>(value) * 1000) / 1000;
}

const char* PhaseName(MVL_GamePlay::Phase phase) {
  switch (phase) {
    case MVL_GamePlay::Phase::Racing:
      return "racing";
    case MVL_GamePlay::Phase::Paused:
      return "paused";
    case MVL_GamePlay::Phase::Failed:
      return "failed";
    case MVL_GamePlay::Phase::Completed:
      return "completed";
    case MVL_GamePlay::Phase::Leaving:
      return "leaving";
  }
  return "";
}

}  // namespace

MVL_GamePlay* MVL_GamePlay::Instance() {
  return instance.Get();
}

void MVL_GamePlay::Awake() {
  const bool own = instance.ClaimFirst(*this);
  if (MVL_SFXController* sound = MVL_SFXController::Instance()) sound->StopMusicLoop();
  // Only the scene's own controller reports, and it removes the section when it goes.
  if (own) {
    // The report keeps this callback, so it captures a Ref and yields an empty section if the
    // controller has gone.
    engine::Report::AddSection("level", [ref = engine::Ref<MVL_GamePlay>(this)]() {
      return ref ? ref->ReportSection() : nlohmann::ordered_json();
    });
    reportRegistered = true;
  }
}

void MVL_GamePlay::OnEnable() {
  // The pause sets a global time scale, and the restart and home buttons do not put it back, so a
  // level entered after a pause needs this.
  engine::Time::TimeScale(1);
  engine::AudioListener::Pause(false);
  GameManager::Instance()->InitializeGame();
  engine::AudioListener::Volume(Save().GameVolume);
}

void MVL_GamePlay::OnDestroy() {
  if (reportRegistered) engine::Report::RemoveSection("level");
  reportRegistered = false;
}

void MVL_GamePlay::Start() {
  SaveData& save = Save();
  // A level reached without the menus (a direct start) still gets its unlock records, so
  // completing it can unlock the next one.
  const bool grown = UnlockRecords::GrowLevels(save, Levels.size()) > 0;
  // From 0 the counter goes to 1 on the first start and 2 on the second, then stays.
  // ShowInterstitialAd keeps quiet up to 1, so the first start shows no interstitials.
  if (save.GameTime <= 1) {
    ++save.GameTime;
    MVDataBase::SaveProgress();
  } else if (grown) {
    // The branch above saves as well, so new unlock records are written either way with a single
    // save.
    MVDataBase::SaveProgress();
  }
  if (IsDebug) {
    // PlayerToSpawn and LevelComplete read the save and not these fields, so the debug choice has
    // to be copied there.
    save.LastSelectedPlayer = PlayerNumberToSpawn;
    save.LastSelectedLevel = LevelNumberToSpawn;
  } else {
    PlayerNumberToSpawn = save.LastSelectedPlayer;
    LevelNumberToSpawn = save.LastSelectedLevel;
  }
  // LevelComplete pays this on top of the reward, so coins counted in an earlier level must not
  // carry over.
  GameManager::Instance()->CollectedCoin = 0;
  AnalyticsEvents::GameplayStarted(LevelNumberToSpawn);
  SpawnLevel();
  engine::AudioListener::Volume(save.GameVolume);
  ShowBannerAd();
}

void MVL_GamePlay::SpawnLevel() {
  // With a bad index or an empty entry lvlData stays unset, and LevelRace then begins no race.
  if (!ValidIndex(LevelNumberToSpawn, Levels.size())) return;
  const engine::PrefabRef& level = Levels[static_cast<std::size_t>(LevelNumberToSpawn)];
  if (!level) return;
  // The template is placed at the world origin but keeps the rotation stored in the prefab.
  engine::GameObject& copy = engine::Instantiate(*level, engine::Vec3(0), level->rotation);
  lvlData = copy.GetComponent<Level>();
  if (Level* data = lvlData.Get()) {
    SpawnPoint = data->SpawnPoint;
    Levelnumber = data->LevelNumber;
  }
}

void MVL_GamePlay::CacheLevelData(engine::GameObject* Spawnpoint, int levelnum) {
  SpawnPoint = Spawnpoint;
  Levelnumber = levelnum;
}

// Returns null when the saved index is outside Players, so the caller must be ready to get no car.
engine::PrefabRef MVL_GamePlay::PlayerToSpawn() {
  engine::Prefs::SetInt("PlayerVehicle", 1);
  const int index = Save().LastSelectedPlayer;
  return ValidIndex(index, Players.size()) ? Players[static_cast<std::size_t>(index)] : nullptr;
}

void MVL_GamePlay::SpawnPlayer() {
  const int index = Save().LastSelectedPlayer;
  if (!ValidIndex(index, Players.size()) || !Players[static_cast<std::size_t>(index)]) return;
  // Without a spawn point the car appears at the origin, unturned.
  engine::GameObject* spawn = SpawnPoint.Get();
  const engine::Vec3 position = spawn ? spawn->GetTransform().Position() : engine::Vec3(0);
  const engine::Quat rotation = spawn ? spawn->GetTransform().Rotation() : engine::Identity();
  engine::GameObject& car =
      engine::Instantiate(*Players[static_cast<std::size_t>(index)], position, rotation);
  carControllerV3 = car.GetComponentInChildren<RaceCar>();
  // The engine stays off until OnEngine is called.
  if (RaceCar* controller = carControllerV3.Get()) controller->EngineRunning(false);
}

void MVL_GamePlay::OnEngine() {
  if (RaceCar* controller = carControllerV3.Get()) controller->EngineRunning(true);
}

void MVL_GamePlay::PlayGamePlayMusic() {
  if (MVL_SFXController* sound = MVL_SFXController::Instance()) {
    sound->StopMusicLoop();
    sound->PlayMusicLoop(SoundType::GamePlayMusic);
  }
}

void MVL_GamePlay::UpdateHealthText(int i) {
  if (engine::Text* text = HealthText.Get()) {
    char buffer[16];
    // Pads to two digits, so 3 shows as 03, and the result for any 32-bit value fits the buffer.
    std::snprintf(buffer, sizeof buffer, "%02d", i);
    text->SetText(buffer);
  }
}

void MVL_GamePlay::GameOver() {
  // Set at once, so the report already says failed during the 2 s before the panel shows.
  phase = Phase::Failed;
  Invoke("MakeFailScreenActive", 2, [this] { MakeFailScreenActive(); });
}

void MVL_GamePlay::MakeFailScreenActive() {
  Show(LostPanel, true);
}

// Every call pays again, so it must run once per level; FinishTrigger sees to that with its
// finished flag. With a reward of 100, 20 collected coins and a balance of 500, the counters get
// 100, 20 and 120, and the balance goes from 500 to 620.
void MVL_GamePlay::LevelComplete() {
  GameManager& manager = *GameManager::Instance();
  const int reward = manager.LevelReward;
  const int collected = manager.CollectedCoin;
  // The panel shows first: its counters can only count while they are switched on.
  Show(CompletePanel, true);
  if (NumberCounterSystem* counter = LevelRewardVal.Get()) counter->UpdateText(reward);
  if (NumberCounterSystem* counter = CollectedCoins.Get()) counter->UpdateText(collected);
  if (NumberCounterSystem* counter = TotalReward.Get()) counter->UpdateText(reward + collected);

  SaveData& save = Save();
  if (NumberCounterSystem* counter = CoinBalance.Get()) {
    // Has to read Coins before the payment further down, or the balance would start from the new
    // sum and count the reward twice.
    counter->Value(save.Coins);
    counter->UpdateText(save.Coins + reward + collected);
  }
  // On the last level this index falls outside the records and nothing is unlocked. Start has
  // grown the records to cover Levels, so every earlier level finds its successor.
  const int next = save.LastSelectedLevel + 1;
  if (ValidIndex(next, save.LevelDatas.size()) &&
      !save.LevelDatas[static_cast<std::size_t>(next)].isUnlocked)
    save.LevelDatas[static_cast<std::size_t>(next)].isUnlocked = true;
  save.Coins += reward + collected;
  // One save covers both the unlock and the coins.
  MVDataBase::SaveProgress();
  phase = Phase::Completed;
}

// Adds the level's own RewardAmount to whatever the balance holds, without the collected coins;
// with no level spawned it adds and shows 0.
void MVL_GamePlay::RewardUserForWinning() {
  Level* data = lvlData.Get();
  const int amount = data ? data->RewardAmount : 0;
  Save().Coins += amount;
  if (engine::Text* text = RewardText.Get()) text->SetText(std::to_string(amount));
  MVDataBase::SaveProgress();
}

void MVL_GamePlay::OnClickPauseButton() {
  Show(PauseScreen, true);
  phase = Phase::Paused;
  engine::Time::TimeScale(MVL_Settings::GetPausedTimeScale());
  engine::AudioListener::Pause(true);
  ShowInterstitialAd();
}

// Undoes each step of OnClickPauseButton: screen, phase, time scale and sound.
void MVL_GamePlay::OnClickResume() {
  Show(PauseScreen, false);
  phase = Phase::Racing;
  engine::Time::TimeScale(MVL_Settings::GetDefaultTimeScale());
  engine::AudioListener::Pause(false);
}

void MVL_GamePlay::OnClickRestartButton() {
  // The button can be pressed while the game is paused, when the listener is still silenced.
  engine::AudioListener::Pause(false);
  Show(LoadingScreen, true);
  ShowInterstitialAd();
  // The next button loads the same scene; here LastSelectedLevel is left as it is, so the
  // selection does not move.
  LoadSceneWithLoadingScreen(NextScene);
}

void MVL_GamePlay::OnClickHomeButton() {
  engine::AudioListener::Pause(false);
  Show(LoadingScreen, true);
  ShowInterstitialAd();
  LoadSceneWithLoadingScreen(PrevScene);
}

void MVL_GamePlay::OnClickNextButton() {
  engine::AudioListener::Pause(false);
  SaveData& save = Save();
  // With no levels this is -1, which ValidIndex refuses, so the unlock test never indexes the
  // records.
  const int last = static_cast<int>(Levels.size()) - 1;
  if (ValidIndex(last, save.LevelDatas.size()) &&
      save.LevelDatas[static_cast<std::size_t>(last)].isUnlocked) {
    save.LastSelectedLevel = 0;
    MVDataBase::SaveProgress();
  } else if (ValidIndex(save.LastSelectedLevel + 1, save.LevelDatas.size())) {
    ++save.LastSelectedLevel;
  }
  Show(LoadingScreen, true);
  ShowInterstitialAd();
  LoadSceneWithLoadingScreen(NextScene);
}

void MVL_GamePlay::ShowVideoAd(int ad) {
  // The number is cast without a range check, so it must be one of the AdFor values.
  if (auto* ads = Moravel::Monetization::AdManager::Instance())
    ads->ShowRewardedVideo(static_cast<AdFor>(ad));
}

void MVL_GamePlay::LoadSceneWithLoadingScreen(Scenes sce) {
  phase = Phase::Leaving;
  StartRoutine(levels::LoadSceneWithLoadingScreen(sce, {LoadingScreen, LoadingBar, LoadingText}));
}

void MVL_GamePlay::ShowBannerAd() {
  if (auto* ads = Moravel::Monetization::AdManager::Instance())
    ads->ShowBannerAd(packages::ads::AdPosition::TopRight);
}

void MVL_GamePlay::ShowInterstitialAd() {
  if (Save().GameTime <= 1) return;
  auto* ads = Moravel::Monetization::AdManager::Instance();
  if (!ads) return;
  // A failed request is logged and goes no further, because the restart, home and next buttons
  // load their scene only after this call returns.
  try {
    ads->ShowInterstitialAd();
  } catch (const std::exception& error) {
    engine::Debug::Log(error.what());
  } catch (...) {
    engine::Debug::Log("Interstitial request failed");
  }
}

void MVL_GamePlay::UpdateLifeCount(int lifeCount) {
  for (std::size_t i = 0; i < HeartList.size(); ++i)
    engine::Debug::Log("Heart " + std::to_string(i) + ": lives left " + std::to_string(lifeCount));
}

void MVL_GamePlay::RespawnVehicle() {
  // Stays set for the 1 s until ResetWithDelay has put the car back.
  IsGameFinish = true;
  Invoke("ResetWithDelay", 1, [this] { ResetWithDelay(); });
}

void MVL_GamePlay::ResetWithDelay() {
  engine::GameObject* car = PlayerCar.Get();
  engine::GameObject* spawn = PlayerSpawnPoint.Get();
  // Moving the car needs both objects, but the steps below run regardless, so IsGameFinish is
  // cleared even when nothing could be moved.
  if (car && spawn)
    car->GetTransform().SetPositionAndRotation(spawn->GetTransform().Position(),
                                               spawn->GetTransform().Rotation());
  if (BallHealth* health = ballHealth.Get()) health->ResetCollision();
  IsGameFinish = false;
}

void MVL_GamePlay::ShowRevivePanel() {
  // Unlike GameOver, the panel follows at once, with no 2 s delay.
  phase = Phase::Failed;
  if (RevivePanel) {
    Show(RevivePanel, true);
  } else {
    // Without a revive offer the lives variant ends like a lost race.
    Show(LostPanel, true);
  }
}

nlohmann::ordered_json MVL_GamePlay::ReportSection() const {
  const GameManager& manager = *GameManager::Instance();
  // Read directly and not through Save(), so that making a report never creates a record. Keys
  // whose source is missing are left out, and readers must allow for that.
  const SaveData* save = SaveData::Instance();
  nlohmann::ordered_json out;
  out["state"] = PhaseName(phase);
  out["levelIndex"] = LevelNumberToSpawn;
  out["levelNumber"] = Levelnumber;
  out["car"] = PlayerNumberToSpawn;
  if (const CarHealth* health = CarHealth::Instance()) out["health"] = health->MyHealth();
  out["collectedCoins"] = manager.CollectedCoin;
  out["levelReward"] = manager.LevelReward;
  if (save) {
    out["coins"] = save->Coins;
    // Counted from the level being played, because the next button may already have moved
    // LastSelectedLevel.
    const int next = LevelNumberToSpawn + 1;
    if (ValidIndex(next, save->LevelDatas.size()))
      out["nextLevelUnlocked"] = save->LevelDatas[static_cast<std::size_t>(next)].isUnlocked;
  }
  // Where the player's car is: its height, how far across the ground from the racing line,
  // and how often the race put it back on the track.
  if (const RaceCar* car = carControllerV3.Get()) {
    const engine::Vec3 at = car->GetTransform().Position();
    out["playerHeight"] = Rounded(at.y);
    const auto* race = packages::racing::RaceManager::Instance();
    if (const packages::vehicle::WaypointContainer* line = race ? race->Path() : nullptr)
      out["distanceFromTrack"] = Rounded(line->DistanceFromLine(at));
    if (const packages::racing::Racer* player = race ? race->PlayerRacer() : nullptr)
      out["putBacks"] = player->putBacks;
    out["playerSpeedKmh"] = Rounded(car->SpeedKmh());
    // Across the ground (x, z), and the heading in degrees from +z toward +x.
    out["playerPosition"] = {Rounded(at.x), Rounded(at.z)};
    const engine::Vec3 forward = car->GetTransform().Forward();
    // With x as the first argument, facing +z gives 0, +x gives 90 and -x gives -90.
    out["playerHeading"] = Rounded(glm::degrees(std::atan2(forward.x, forward.z)));
  }
  if (const commonScript* hub = commonScript::instance())
    out["nitroAmount"] = Rounded(hub->totalBoostAmount);
  return out;
}
