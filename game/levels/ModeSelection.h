#pragma once
// The race setup screen of the menu scene, shown after the car has been chosen: career goes on
// to the level selection panel, free browses the tracks and races one with that track's
// settings, endless loads the endless run. It writes the race settings the racing framework
// reads when the race scene loads ("Laps", "Opponents", "AiDifficulty", "RaceType" in the
// stored settings) and the track to spawn (SaveData::LastSelectedLevel). Locked tracks are
// bought or unlocked through MVL_InAppController. Fields are set in the layout before the
// screen is first shown. Main thread only.
#include <string>
#include <vector>

#include "engine/core/Behaviour.h"
#include "engine/core/Event.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/DevelopmentKitEnums.h"
#include "game/levels/SceneLoading.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

class ModeSelection : public engine::Behaviour {
 public:
  // The racing framework's race types and opponent strengths, by value.
  enum class RaceType {
    Circuit = 0,
    LapKnockout = 1,
    TimeTrial = 2,
    SpeedTrap = 3,
    Checkpoints = 4,
    Elimination = 5,
    Drift = 6
  };
  enum class AIDifficulty { Custom = 0, Easy = 1, Meduim = 2, Hard = 3 };

  // One track of the free-mode list; its position is its level index.
  struct MenuTrack {
    std::string Levelname;
    std::string image;  // sprite name of the track picture
    RaceType raceType = RaceType::Circuit;
    AIDifficulty aiDifficulty = AIDifficulty::Meduim;
    int laps = 3;
    int aiCount = 4;
    int VitualPrice = 0;
    float realPrice = 0.5f;
    int VideosToUnlock = 3;
    bool unlocked = false;  // layout flag; the screen goes by the progress record
    std::string ProductId = "com.nbx.duelrun.level1";
  };

  static std::string_view ToString(RaceType type);
  // "Easy", "Medium", "Hard"; "" for Custom.
  static std::string_view StoredName(AIDifficulty difficulty);

  // 0 career (shows CareerModePanel), 1 free (shows FreeModePanel), 2 endless (shows nothing);
  // other values do nothing. Neither panel is hidden here: the layout's mode buttons do that.
  void OnClickModeButton(int mode);
  void OnClickCareerModeButton();
  void OnClickEndlessModeButton();
  void OnClickBack();
  void SelectNext();
  void SelectPrevious();
  void OnClickBuyLevel();
  // Non-zero SetPref first writes the current track's settings.
  void OnClickPlayGameButton(int SetPref);
  // Selectors take zero-based choices.
  void SetLaps(int lap);
  void SetOpponents(int opponents);
  void SetAiDifficulty(int no);
  void SetRaceType(const std::string& raceType);
  void SetTrack(int trackNum);

  void InitializeLevels();
  // A non-zero index becomes the current track; 0 keeps it.
  void LoadDetails(int index);
  void SetLevelPrefs();
  void SetSelectionButtonState();
  void PurchaseComplete();
  void PurchaseFailed();
  void ShowInterstitialAd();
  void LoadSceneWithLoadingScreen(Moravel::DevelopmentKit::Scenes sce);

  bool IsCurrentTrackLocked(int cur) const;
  void SwapBetweenPlayAndBuyButton();
  // Fills the free-mode labels and picture for the current track and shows play or buy.
  void ShowTrackDetails();

  int CurrentTrack() const { return currentTrack; }

  Moravel::DevelopmentKit::Scenes NextScene = Moravel::DevelopmentKit::Scenes::GamePlay;
  engine::Ref<engine::GameObject> CareerModePanel;
  engine::Ref<engine::GameObject> FreeModePanel;
  std::vector<MenuTrack> menuTracks;
  engine::Ref<engine::GameObject> NextButton, PrevButton, PlayButton, BuyButton;
  engine::Ref<engine::GameObject> LoadIngScreen;
  engine::Ref<engine::Image> LoadingBar;
  engine::Ref<engine::Text> LoadingText;
  engine::Ref<engine::Text> LevelNumberText, NameText, LevelPrice, LapTxt, RaceTypeText,
      OpponentTxt, LapLength, AiDifficulty;
  engine::Ref<engine::Image> LevelImage;

 protected:
  void Start() override;
  void OnDestroy() override;

 private:
  void ButtonPressed();
  void Unsubscribe();

  int currentTrack = 0;
  engine::EventToken completeToken = 0;
  engine::EventToken failedToken = 0;
  bool completeSubscribed = false;
  bool failedSubscribed = false;
};
