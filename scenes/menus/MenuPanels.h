#pragma once
// Builders of the menu scene's panels and its showroom. Each panel is a full-screen child of
// the menu canvas; its objects are named after the fields that hold them or the operation
// their button calls ("PlayBtn", "ChoosePlayer", "OnClickEndlessModeButton"), so scripted
// clicks can address them.
#include <memory>
#include <vector>

#include "engine/core/GameObject.h"
#include "game/core/CarCatalogue.h"

namespace engine {
class Material;
class MeshRenderer;
class Text;
}  // namespace engine
class MVL_LevelSelection;
class MVL_MainMenu;
class MVL_PlayerSelection;
class ModeSelection;

namespace scenes::menu {

class ShowroomLineup;

// The catalogue's cars on a turntable in front of the menu camera, shown while the car panel
// is: one model per car (models[i] is entries[i]'s), of which the lineup shows the one the
// panel shows.
struct Showroom {
  engine::GameObject* root = nullptr;
  std::vector<catalogue::CarEntry> entries;
  std::vector<engine::GameObject*> models;
  ShowroomLineup* lineup = nullptr;
};
Showroom BuildShowroom();
void BuildMenuCameraAndLights();

// The main menu with its settings, exit and store overlays. coinTexts gets the texts that
// show the player's coins.
MVL_MainMenu& BuildMainMenuPanel(engine::GameObject& canvas, std::vector<engine::Text*>& coinTexts);
MVL_PlayerSelection& BuildCarSelectionPanel(engine::GameObject& canvas, const Showroom& showroom,
                                            std::vector<engine::Text*>& coinTexts);
ModeSelection& BuildRaceSetupPanel(engine::GameObject& canvas);
MVL_LevelSelection& BuildLevelSelectionPanel(engine::GameObject& canvas,
                                             std::vector<engine::Text*>& coinTexts);

// The settings screen's rows of AccessSettings, their top row's middle top units above the
// frame's middle.
void BuildAccessOptions(engine::GameObject& frame, float top);

// A full-screen panel named name under the canvas.
engine::GameObject& FullScreenPanel(const std::string& name, engine::GameObject& canvas,
                                    bool active);
// The box at the top right of a panel where the coins show: "CoinBox" with the coin mark
// "CoinIcon" at its left; the count goes beside the mark.
engine::GameObject& CoinBox(engine::GameObject& parent, engine::Vec2 position, engine::Vec2 size);
// A button whose click runs fn.
engine::GameObject& ActionButton(const std::string& name, engine::GameObject& parent,
                                 engine::Vec2 position, engine::Vec2 size,
                                 const std::string& caption, std::function<void()> fn);
// A full-screen panel slides in from the right each time it is shown.
void SlideInWhenShown(engine::GameObject& panel);
// An overlay (a dimming cover over the screen with a window named frameName and its rim): the
// cover fades in and the window rises into place each time it is shown.
void RiseInWhenShown(engine::GameObject& overlay, const std::string& frameName);
// The same with a mark ("Icon", a texture name) at its left and the caption beside it.
engine::GameObject& IconButton(const std::string& name, engine::GameObject& parent,
                               engine::Vec2 position, engine::Vec2 size, const std::string& caption,
                               const std::string& icon, std::function<void()> fn);

}  // namespace scenes::menu
