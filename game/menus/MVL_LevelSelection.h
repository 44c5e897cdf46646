#pragma once
// The level selection panel: one numbered button per level (01, 02, …) with a lock marker and
// a selected marker. Tapping an unlocked level selects it (SaveData::LastSelectedLevel); a
// locked one only shakes (LockedShake, added to the button when it has none) and changes
// nothing else. Play covers the screen and loads the level scene "GamePlay" after
// five seconds of game time. Every enable makes sure the record has one unlock record per
// level and saves it.
//
// Level button layout: child 0 holds the number text, child 1 is the lock marker, child 2 the
// selected marker; a button with fewer children is skipped for the markers it lacks. Texts
// inside the lock marker named "LockRule" and "LockPrice" get what unlocks the level: the
// finish of the level before it and its coin price.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

namespace engine {
class Button;
class Text;
}  // namespace engine

struct LevelAttributes {
  bool IsLevelUnlock = false;  // copy of the unlock record, refreshed by LoadDetails
  engine::Ref<engine::Button> LevelButton;
  int TotalVideotoUnlock = 3;
  int WatchedVideo = 0;  // copy of the record's count, refreshed by LoadDetails
  int VirtualPrice = 0;
  float RealPrice = 0;
  std::string ProductId;
};

class MVL_LevelSelection : public engine::Behaviour {
 public:
  static constexpr const char* LevelScene = "GamePlay";
  static constexpr float LoadingDelay = 5.0f;

  void OnClickLevelButton(int num);
  // Binds every child of this object that carries a button to OnClickLevelButton(position).
  void AssignNumber();
  void OnClickPlay();
  void OnClickBack();
  // Unlocks every level, leaves the last one selected (no marker until the details load again),
  // raises SaveData::UnlockLevels so lists grown later come unlocked, and saves.
  void UnlockAllLevels();
  void PurchaseComplete();
  void PurchaseFailed();
  void LoadDetails();

  std::vector<LevelAttributes> Levels;
  engine::Ref<engine::Text> Cointxt;
  engine::Ref<engine::GameObject> LoadingScreens;

  // "01", "12", "100".
  static std::string LevelNumber(int levelIndex);

 protected:
  void OnEnable() override;

 private:
  void InitializeLevels();
  void RefreshCoins();
  engine::Routine LoadLevelScene();

  bool startedOnce = false;
};
