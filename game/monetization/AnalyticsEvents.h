#pragma once
// Sends the game's usage events (a name with one string parameter) and user properties to the
// analytics client once it reports that it can run; until then, and for good when it cannot,
// they are dropped, not queued. Survives scene loads. Main thread only.
#include <string>

#include "engine/core/Behaviour.h"

class AnalyticsEvents : public engine::Behaviour {
 public:
  // True once the analytics client is usable and collection is on; never reset in a run.
  static bool isReady();

  static void Event(const std::string& name, const std::string& parameterName,
                    const std::string& parameterValue);
  static void SetUserProperty(const std::string& name, const std::string& property);

  // The game's events, with their fixed names.
  static void MainMenuStarted();                // "main_menu_started"
  static void CarSelectionStarted();            // "car_selection_started"
  static void CarChosen(int carIndex);          // "car_choose_" + index, "selected"
  static void LevelSelectionStarted();          // "lvl_sel_started"
  static void ModeSelectionStarted();           // "mode_sele_started"
  static void GameplayStarted(int levelIndex);  // "gameplay_" + index + "_started"

 protected:
  void Awake() override;
  void Start() override;
};
