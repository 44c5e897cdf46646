#pragma once
// The panel switcher of the menu scene: of the main menu, car selection, race setup and level
// selection panels exactly one is active, and every change of panel goes through here. The
// first switcher to wake in a scene becomes Instance; it is not kept across scene loads, so
// each load of the menu scene starts on the main menu panel (unless DontOverrideActivation).
// Set the panel fields before the object wakes. Main thread only.
#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"

class InterfaceController : public engine::Behaviour {
 public:
  // The live switcher, or null.
  static InterfaceController* Instance();

  // Sets the time scale to the kit default, then hides objToHide and shows objToShow, in that
  // order. A null panel is skipped.
  void toggle(engine::GameObject* objToHide, engine::GameObject* objToShow);

  void StartMainMenu();                          // car selection → main menu
  void StartPlayerSelection();                   // main menu → car selection
  void StartModeSelectionFromPlayerSelection();  // car selection → race setup
  void StartPlayerSelectionFromModeSelection();  // race setup → car selection
  void StartLevelSelectionFromModeSelection();   // race setup → level selection
  void StartModeSelectionFromLevelSelection();   // level selection → race setup

  bool DontOverrideActivation = false;
  engine::Ref<engine::GameObject> MainMenu;
  engine::Ref<engine::GameObject> PlayerSelection;
  engine::Ref<engine::GameObject> ModeSelection;
  engine::Ref<engine::GameObject> LevelSelection;

 protected:
  void Awake() override;
  void OnDestroy() override;
};
