#include "game/endless/GameplayController.h"

#include <algorithm>
#include <charconv>
#include <cmath>

#include "engine/audio/AudioListener.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/Log.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Singleton.h"
#include "engine/core/Time.h"
#include "engine/core/Units.h"
#include "engine/physics/Rigidbody.h"
#include "engine/platform/Report.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "game/core/GameManager.h"
#include "game/core/MVDataBase.h"
#include "game/core/SaveData.h"
#include "game/endless/CheckPoint.h"
#include "game/endless/PlayerControl.h"
#include "game/endless/PlayerFollowCamera.h"
#include "game/monetization/AdManager.h"
#include "packages/pool/ObjectPool.h"

namespace {

engine::SingletonSlot<GameplayController> instance;

// Rounded to one decimal (ties to even) in the shortest plain form: 12.3, 12, -0.5, 100000;
// never "-0" and never an exponent.
std::string_view OneDecimal(float value, char (&buffer)[64]) {
  double rounded = std::nearbyint(static_cast<double>(value) * 10.0) / 10.0;
  if (rounded == 0) rounded = 0;  // drops the sign of -0
  auto result = std::to_chars(buffer, buffer + sizeof buffer, rounded, std::chars_format::fixed);
  return {buffer, static_cast<std::size_t>(result.ptr - buffer)};
}

float Fill(float value, float max) {
  return max > 0 ? std::clamp(value / max, 0.0f, 1.0f) : 0.0f;
}

// The record is created by the scene's initializer; a scene without one still
// gets it here.
SaveData& Save() {
  if (!SaveData::Instance()) GameManager::Instance()->InitializeGame();
  return *SaveData::Instance();
}

}  // namespace

GameplayController* GameplayController::Instance() {
  return instance.Get();
}

bool GameplayController::RunIsOver() {
  const GameplayController* run = instance.Get();
  return run && run->currentGameState == GameState::END;
}

void GameplayController::Awake() {
  const bool own = instance.ClaimFirst(*this);
  engine::Time::TimeScale(1);
  // Only the scene's own run controller reports, and it removes the section when it goes.
  if (own)
    engine::Report::AddSection("endless", [ref = engine::Ref<GameplayController>(this)]() {
      return ref ? ref->ReportSection() : nlohmann::ordered_json();
    });
}

void GameplayController::OnEnable() {
  engine::AudioListener::Pause(false);
  checkpointToken =
      CheckPoint::OnCheckpointPicked().Subscribe(*this, [this] { OnCheckpointPickedCallback(); });
  engine::AudioListener::Volume(SaveData::Instance() ? SaveData::Instance()->GameVolume : 1.0f);
}

void GameplayController::OnDisable() {
  CheckPoint::OnCheckpointPicked().Unsubscribe(checkpointToken);
  checkpointToken = 0;
}

void GameplayController::OnDestroy() {
  if (initializedSubscribed)
    GameManager::Instance()->OnGameInitialized.Unsubscribe(initializedToken);
  initializedSubscribed = false;
  if (instance.Holds(*this)) engine::Report::RemoveSection("endless");
}

void GameplayController::Start() {
  engine::Time::TargetFrameRate(60);
  SaveData& save = Save();
  if (save.GameTime <= 1) {
    save.GameTime += 1;
    MVDataBase::SaveProgress();
  }
  initializedToken =
      GameManager::Instance()->OnGameInitialized.Subscribe(*this, [this] { InitializeGame(); });
  initializedSubscribed = true;
  gameplayTimeInSeconds = totalGameplayTime = startGameplayTime;

  if (!players.empty()) {
    int index = save.LastSelectedPlayer;
    if (index < 0 || index >= static_cast<int>(players.size()) || !players[index]) {
      engine::Debug::LogWarning("GameplayController: no car template " + std::to_string(index) +
                                "; using car 0");
      index = 0;
    }
    if (players[index]) {
      const engine::Vec3 position =
          spawnPoint ? spawnPoint->GetTransform().Position() : engine::Vec3(0);
      const engine::Quat rotation =
          spawnPoint ? spawnPoint->GetTransform().Rotation() : engine::Identity();
      player = &engine::Instantiate(*players[index], position, rotation);
    }
  }
  PlaceCheckpoint();
  // The next gate is placed while the one passed still stands: built now, not in play.
  if (checkpointPrefab)
    packages::pool::PoolManager::Pools("TimeGates").Prewarm(checkpointPrefab, 1);
  if (!player) player = engine::GameObject::FindWithTag("Player");
  if (player) playerRb = player->GetComponent<engine::Rigidbody>();
}

void GameplayController::InitializeGame() {
  if (initializedSubscribed)
    GameManager::Instance()->OnGameInitialized.Unsubscribe(initializedToken);
  initializedSubscribed = false;
  GameManager::Instance()->InitializeGame();
  UpdateCoins();
}

void GameplayController::UpdateCoins() {
  // The coins were credited when the run ended; a coasting car's pickups no longer count.
  if (endProcedureDone) return;
  earnedCoin += 1;
  if (totalCoinsText && SaveData::Instance())
    totalCoinsText->SetText(std::to_string(SaveData::Instance()->Coins));
}

void GameplayController::Update() {
  if (currentGameState == GameState::END) return;
  const float dt = engine::Time::DeltaTime();
  runSeconds += dt;
  if (gameplayTimeInSeconds > 0) {
    // The clock stops at zero: a run that ran out of time has none left.
    gameplayTimeInSeconds = std::max(0.0f, gameplayTimeInSeconds - dt);
  } else {
    gameplayTimeInSeconds = 0;
    currentGameState = GameState::END;
    engine::Debug::Log("EndFromMe");
    EndRun();
  }
  if (magnetLifeTime > 0) magnetLifeTime -= dt;
  if (boosterLifeTime > 0) boosterLifeTime -= dt;
  RefreshDisplay();
}

void GameplayController::RefreshDisplay() {
  char buffer[64];  // the widest float in plain digits fits
  if (gameplayTimerFillbar)
    gameplayTimerFillbar->FillAmount(Fill(gameplayTimeInSeconds, totalGameplayTime));
  if (gameplayTimerText)
    gameplayTimerText->SetText(std::string(OneDecimal(gameplayTimeInSeconds, buffer)));
  if (magnetLifeFillbar) magnetLifeFillbar->FillAmount(Fill(magnetLifeTime, maxMagnetLifeTime));
  if (boosterLifeFillbar) boosterLifeFillbar->FillAmount(Fill(boosterLifeTime, maxBoosterLifeTime));
  for (std::size_t i = 0; i < boltsCollectedIndicators.size(); ++i)
    if (auto* indicator = boltsCollectedIndicators[i].Get())
      indicator->GetGameObject().SetActive(static_cast<int>(i) < boltsCollected);
  if (player && spawnPoint)
    totalDistanceCovered =
        engine::Distance(player->GetTransform().Position(), spawnPoint->GetTransform().Position());
  if (totalDistanceCoveredText) {
    textBuffer = OneDecimal(totalDistanceCovered, buffer);
    textBuffer += " m";
    totalDistanceCoveredText->SetText(textBuffer);
  }
  if (playerSpeedText) {
    textBuffer = OneDecimal(PlayerSpeedKmh(), buffer);
    textBuffer += " KMPH";
    playerSpeedText->SetText(textBuffer);
  }
}

float GameplayController::PlayerSpeedKmh() const {
  return playerRb ? engine::KmhFromMps(playerRb->Velocity().z) : 0.0f;
}

void GameplayController::AddBoosterLifeTime(float timeInSeconds) {
  // A coasting car may still take its third bolt after the end; that booster is not the run's.
  if (currentGameState != GameState::END) ++boostersTaken;
  boosterLifeTime += timeInSeconds;
  maxBoosterLifeTime = boosterLifeTime;
}

void GameplayController::AddMagnetLifeTime(float timeInSeconds) {
  magnetLifeTime += timeInSeconds;
  maxMagnetLifeTime = magnetLifeTime;
}

void GameplayController::AddGameplayTime(float timeInSeconds) {
  if (currentGameState == GameState::END) return;
  gameplayTimeInSeconds += timeInSeconds;
  totalGameplayTime = gameplayTimeInSeconds;
}

void GameplayController::PlaceCheckpoint() {
  if (!checkpointPrefab) return;
  const engine::Vec3 position =
      checkpointSpawnOffset + engine::Vec3(0, 0, nextCheckpointDistance + lastCheckpontPositionZ);
  // A passed gate goes back to the pool, so a long run reuses two gates instead of building one
  // every few seconds.
  engine::GameObject* gate =
      packages::pool::PoolManager::Pools("TimeGates")
          .Spawn(checkpointPrefab, position, engine::Identity(), packages::pool::kUntilDespawned);
  lastCheckpontPositionZ = gate->GetTransform().Position().z;
}

void GameplayController::OnCheckpointPickedCallback() {
  // The car coasts on after the end and may still drive through the gate ahead.
  if (currentGameState == GameState::END) return;
  ++checkpointsPassed;
  PlaceCheckpoint();
}

void GameplayController::ConsumeHit() {
  allowedHits -= 1;
  if (allowedHitsText) allowedHitsText->SetText(std::to_string(allowedHits));
  if (allowedHits < 0) EndRun();
}

void GameplayController::EndRun() {
  if (endProcedureDone) return;
  EndGame();
  // The end procedure paused the listener, which holds every other sound of the run; the
  // car's one-shot player sounds through it so the failed sound is heard.
  if (player)
    if (auto* control = player->GetComponent<PlayerControl>()) {
      if (control->sfxPlayer) control->sfxPlayer->IgnoreListenerPause(true);
      control->PlaySFX(levelFailedSfx);
    }
  if (auto* camera = engine::FindObjectOfType<PlayerFollowCamera>()) camera->Enabled(false);
}

void GameplayController::EndGame() {
  if (endProcedureDone) return;
  endProcedureDone = true;
  currentGameState = GameState::END;
  if (gameEndScreen) gameEndScreen->SetActive(true);
  SaveData& save = Save();
  save.Coins += std::max(0, earnedCoin);
  if (runCoinsText) runCoinsText->SetText(std::to_string(std::max(0, earnedCoin)));
  if (TotalEarnedCoin) TotalEarnedCoin->SetText(std::to_string(save.Coins));
  engine::AudioListener::Pause(true);
  MVDataBase::SaveProgress();
  ShowAd();
}

void GameplayController::ShowAd() {
  if (auto* ads = Moravel::Monetization::AdManager::Instance())
    ads->ShowInterstitialAd();
  else
    engine::Debug::Log("No ad manager in the scene; interstitial skipped");
}

void GameplayController::PauseGame() {
  if (currentGameState == GameState::END) return;
  engine::Time::TimeScale(0);
  engine::AudioListener::Pause(false);
  currentGameState = GameState::PAUSED;
  if (gamePauseScreen) gamePauseScreen->SetActive(true);
  ShowAd();
}

void GameplayController::ResumeGame() {
  if (currentGameState == GameState::END) return;
  engine::Time::TimeScale(1);
  engine::AudioListener::Volume(Save().GameVolume);
  if (gamePauseScreen) gamePauseScreen->SetActive(false);
  currentGameState = GameState::PLAYING;
}

void GameplayController::RestartGame() {
  engine::Time::TimeScale(1);
  engine::AudioListener::Pause(false);
  engine::AudioListener::Volume(Save().GameVolume);
  currentGameState = GameState::END;
  if (loadingScreen) loadingScreen->SetActive(true);
  engine::SceneManager::LoadSceneAsync(engine::SceneManager::ActiveSceneName());
}

void GameplayController::ExitGame() {
  const std::string target(Moravel::DevelopmentKit::ToString(PrevScene));
  // Until the menus exist the button only says so, instead of leaving a dead loading screen.
  if (!engine::SceneManager::IsRegistered(target)) {
    engine::Debug::Log("Scene '" + target + "' is not available; staying in the run");
    return;
  }
  engine::AudioListener::Pause(false);
  engine::AudioListener::Volume(0);
  engine::Time::TimeScale(1);
  currentGameState = GameState::END;
  if (loadingScreen) loadingScreen->SetActive(true);
  engine::SceneManager::LoadSceneAsync(target);
}
