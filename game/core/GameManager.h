#pragma once
// Process-wide hub not tied to any scene: creates and loads the progress record once per
// process, announces that the game is initialized, relays purchase notices and carries a few
// values between scenes. Main thread only.
//
// One-shot registration: a scene controller subscribes to OnGameInitialized, then calls
// InitializeGame() (or relies on the scene's MVL_Initializer). Its handler's first action is to
// unsubscribe itself with its token. A raise already under way still calls a handler removed
// during it; a handler added during a raise is first called by the next one.
#include <functional>

#include "engine/core/Event.h"
#include "engine/core/Singleton.h"
#include "game/core/DevelopmentKitEnums.h"
#include "game/core/Mode.h"

class GameManager {
 public:
  using onGameInitialized = engine::Event<>;
  using onPurchaseComplete = engine::Event<>;

  // The single instance, created with all fields at zero on first access; never null, never
  // destroyed or replaced.
  static GameManager* Instance();
  // Test support: puts the instance back to its first-access state (fields zero, no
  // subscribers). Pointers to it stay valid. The sound-controller probe is kept.
  static void ResetForTests();

  // 1. If SaveData::Instance() is null: creates the default record and loads the save file
  //    (MVDataBase::LoadProgress). This happens once per process.
  // 2. Raises OnGameInitialized if it has subscribers.
  void InitializeGame();
  // Creates the default record if there is none, without reading the file.
  void LoadSaveData();
  // Sets SaveData::Instance()->UnlockLevels and UnlockCars; does not save. Before the record
  // exists it only logs a warning.
  void UnlockEverything();

  // True when the sound controller singleton exists and is alive. The sound controller
  // installs the probe that answers this; without one the answer is false.
  bool IsSFXControllerAvailable() const;
  static void SetSFXControllerProbe(std::function<bool()> probe);

  // Index of the chosen car (set by car selection together with SaveData::LastSelectedPlayer).
  int CurrentPlayer() const { return currentPlayer; }
  void CurrentPlayer(int value) { currentPlayer = value; }

  onGameInitialized OnGameInitialized;
  // Raised after coins were spent; coin displays refresh on it.
  onPurchaseComplete OnItemPurchased;
  Moravel::DevelopmentKit::MenuBackState MenuState =
      Moravel::DevelopmentKit::MenuBackState::MainMenu;
  bool ReloadGame = false;  // read and cleared by the menu when it shows the main menu
  int SelectedLevel = 0;
  int SelectedCar = 0;
  int WinTime = 0;
  Mode gameMode = Mode::Career;
  int CollectedCoin = 0;  // coins picked up in the current level race
  int LevelReward = 0;    // coin reward of the current level

 private:
  friend class engine::ProcessSingleton<GameManager>;
  GameManager() = default;
  int currentPlayer = 0;
};
