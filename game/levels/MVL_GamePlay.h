#pragma once
// The controller of the level scene "GamePlay": creates the chosen level's template at the
// origin, hands the racing framework the chosen car, shows the car's health, and runs the
// screens around the race: pause and resume, level complete (rewards paid, next level
// unlocked, progress saved), level failed, and the restart, home and next buttons that leave
// through the loading panel. The race itself is run by the racing framework; the health,
// finish and countdown components call in here. Fields are set by the scene before start.
// Main thread only.
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "engine/core/Prefab.h"
#include "game/core/DevelopmentKitEnums.h"

namespace engine {
class Image;
class Text;
}  // namespace engine
class BallHealth;
class Level;
class NumberCounterSystem;
class RaceCar;

class MVL_GamePlay : public engine::Behaviour {
 public:
  // Where the scene is in its run, as the report shows it.
  enum class Phase { Racing, Paused, Failed, Completed, Leaving };

  // The controller of the loaded level scene: the first to wake while the slot was empty.
  static MVL_GamePlay* Instance();

  Moravel::DevelopmentKit::Scenes NextScene = Moravel::DevelopmentKit::Scenes::GamePlay;
  Moravel::DevelopmentKit::Scenes PrevScene = Moravel::DevelopmentKit::Scenes::MainMenu;
  bool IsDebug = false;
  int PlayerNumberToSpawn = 0;
  int LevelNumberToSpawn = 0;
  engine::Ref<NumberCounterSystem> LevelRewardVal, CollectedCoins, TotalReward;
  // The player's coins on the complete panel, counted up from before the level's pay; optional.
  engine::Ref<NumberCounterSystem> CoinBalance;
  std::vector<engine::Ref<engine::GameObject>> HeartList;
  engine::Ref<engine::GameObject> PlayerCar;
  engine::Ref<engine::GameObject> PlayerSpawnPoint;
  engine::Ref<BallHealth> ballHealth;
  engine::Ref<engine::Text> HealthText;
  engine::Ref<engine::GameObject> PauseScreen, LoadingScreen, CompletePanel, LostPanel;
  // A revive offer for the lives variant; optional.
  engine::Ref<engine::GameObject> RevivePanel;
  engine::Ref<engine::Image> LoadingBar;
  engine::Ref<engine::Text> LoadingText;
  std::vector<engine::PrefabRef> Players;  // indexed like SaveData::PlayersData
  std::vector<engine::PrefabRef> Levels;   // indexed like SaveData::LevelDatas
  int Levelnumber = 0;
  engine::Ref<engine::GameObject> SpawnPoint;
  engine::Ref<Level> lvlData;
  engine::Ref<engine::Text> RewardText;
  engine::Ref<RaceCar> carControllerV3;
  bool IsGameFinish = false;

  // Buttons.
  void OnClickPauseButton();
  void OnClickResume();
  void OnClickRestartButton();
  void OnClickHomeButton();
  void OnClickNextButton();
  void ShowVideoAd(int ad);
  // Pays the level's reward once more.
  void RewardUserForWinning();

  // Called by the health, finish and countdown components.
  // Shows i with at least two digits.
  void UpdateHealthText(int i);
  // The lost panel 2 s (scaled) later.
  void GameOver();
  void LevelComplete();
  // Lives variant.
  void UpdateLifeCount(int lifeCount);
  void RespawnVehicle();
  void ShowRevivePanel();

  // For the racing framework: sets the stored "PlayerVehicle" to 1 and answers the template of
  // SaveData::LastSelectedPlayer, null when that index is not in Players.
  engine::PrefabRef PlayerToSpawn();
  void OnEngine();
  void PlayGamePlayMusic();
  // A copy of the chosen car at SpawnPoint, engine off.
  void SpawnPlayer();
  void CacheLevelData(engine::GameObject* Spawnpoint, int levelnum);

  Phase CurrentPhase() const { return phase; }
  // The "level" section of the run report (registered while this controller lives).
  nlohmann::ordered_json ReportSection() const;

  void Start() override;

 protected:
  void Awake() override;
  void OnEnable() override;
  void OnDestroy() override;

 private:
  void SpawnLevel();
  void ResetWithDelay();
  void MakeFailScreenActive();
  void LoadSceneWithLoadingScreen(Moravel::DevelopmentKit::Scenes sce);
  void ShowBannerAd();
  void ShowInterstitialAd();

  Phase phase = Phase::Racing;
  bool reportRegistered = false;
};
