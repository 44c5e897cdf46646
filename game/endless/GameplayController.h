#pragma once
// The run controller of the endless run: spawns the chosen car and the time checkpoints, counts
// the run time down, keeps the budget of traffic hits, the run's coins, the power-up timers and
// the bolts, draws the heads-up display, and runs pause, resume, restart, exit and the end of
// the run. The end procedure (end screen, coins credited, record saved, interstitial) runs once
// per run, whether the run ends by hits or by time.
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Math.h"
#include "engine/core/Prefab.h"
#include "game/core/DevelopmentKitEnums.h"
#include "game/endless/GameState.h"

namespace engine {
class Rigidbody;
class Text;
class Image;
class AudioClip;
}  // namespace engine

class GameplayController : public engine::Behaviour {
 public:
  GameState currentGameState = GameState::PLAYING;
  float startGameplayTime = 15;
  float gameplayTimeInSeconds = 0;
  float totalGameplayTime = 0;
  int allowedHits = 3;
  // -1 until the game-initialized handler counts its one coin; from then on, coins of this run.
  int earnedCoin = -1;
  int boltsCollected = 0;
  float boosterLifeTime = 0;
  float maxBoosterLifeTime = 0;
  float magnetLifeTime = 0;
  float maxMagnetLifeTime = 0;
  float totalDistanceCovered = 0;
  float nextCheckpointDistance = 1000;
  engine::Vec3 checkpointSpawnOffset{0};
  float lastCheckpontPositionZ = 0;
  Moravel::DevelopmentKit::Scenes PrevScene = Moravel::DevelopmentKit::Scenes::MainMenu;
  engine::Ref<engine::GameObject> player;
  engine::Ref<engine::Rigidbody> playerRb;

  // Scene references.
  std::vector<engine::PrefabRef> players;  // indexed like SaveData::PlayersData
  engine::Ref<engine::GameObject> spawnPoint;
  engine::PrefabRef checkpointPrefab;
  engine::Ref<engine::GameObject> gamePauseScreen;
  engine::Ref<engine::GameObject> gameEndScreen;
  engine::Ref<engine::GameObject> loadingScreen;
  engine::Ref<engine::Text> totalCoinsText;
  engine::Ref<engine::Text> TotalEarnedCoin;
  engine::Ref<engine::Text> gameplayTimerText;
  engine::Ref<engine::Text> totalDistanceCoveredText;
  engine::Ref<engine::Text> playerSpeedText;
  engine::Ref<engine::Text> allowedHitsText;
  // The end screen's count of this run's coins.
  engine::Ref<engine::Text> runCoinsText;
  engine::Ref<engine::Image> gameplayTimerFillbar;
  engine::Ref<engine::Image> boosterLifeFillbar;
  engine::Ref<engine::Image> magnetLifeFillbar;
  std::vector<engine::Ref<engine::Image>> boltsCollectedIndicators;
  std::shared_ptr<engine::AudioClip> levelFailedSfx;

  // The run controller of the current scene: the first one to wake while the slot was empty.
  static GameplayController* Instance();
  // Whether the current scene's run is in END (false without a run). The road and the traffic
  // then stand still around the stopped camera.
  static bool RunIsOver();

  bool IsBoosterActive() const { return boosterLifeTime > 0; }
  bool IsMagnetActive() const { return magnetLifeTime > 0; }
  // Extend the power-up; its bar's maximum becomes the new remaining time.
  void AddBoosterLifeTime(float timeInSeconds);
  void AddMagnetLifeTime(float timeInSeconds);
  // Adds run time; the time bar refills. Once the run is over it adds nothing.
  void AddGameplayTime(float timeInSeconds);
  // Counts one coin and shows the (unchanged) balance.
  void UpdateCoins();
  // Uses up one allowed hit; below zero the run ends.
  void ConsumeHit();

  // Button handlers. Pause and resume do nothing once the run has ended.
  void PauseGame();
  void ResumeGame();
  void RestartGame();
  void ExitGame();

  // Game-initialized handler: counts the run's starting coin (see earnedCoin).
  void InitializeGame();
  // Counts the gate and places the next one, unless the run is over.
  void OnCheckpointPickedCallback();

  // Whether the end procedure has run for this run.
  bool RunEnded() const { return endProcedureDone; }
  int CheckpointsPassed() const { return checkpointsPassed; }
  // Seconds of game time the run was played, from the start to its end (pauses excluded).
  float RunSeconds() const { return runSeconds; }
  // Boosters granted during the run (one per third bolt).
  int BoostersTaken() const { return boostersTaken; }
  // Forward speed of the car in km/h.
  float PlayerSpeedKmh() const;
  // The "endless" section of the run report (registered while this controller lives).
  nlohmann::ordered_json ReportSection() const;

  void Start() override;
  void Update() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDisable() override;
  void OnDestroy() override;

 private:
  void PlaceCheckpoint();
  void EndGame();
  // The end procedure plus the failed sound (played through the listener's pause) and the
  // camera stop.
  void EndRun();
  void ShowAd();
  void RefreshDisplay();

  engine::EventToken checkpointToken = 0;
  engine::EventToken initializedToken = 0;
  bool initializedSubscribed = false;
  bool endProcedureDone = false;
  int checkpointsPassed = 0;
  float runSeconds = 0;
  int boostersTaken = 0;
  std::string textBuffer;
};
