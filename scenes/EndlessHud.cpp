// The run's heads-up display and its three screens.
#include <algorithm>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/VirtualButton.h"
#include "game/endless/GameplayController.h"
#include "scenes/EndlessBuild.h"
#include "scenes/HudWidgets.h"

namespace scenes::endless {
namespace {

using engine::GameObject;
using engine::Vec2;

using hud::Bar;
using hud::ButtonWith;
using hud::Element;
using hud::Label;
using hud::Panel;

GameObject& Screen(const std::string& name, GameObject& canvas, const std::string& title) {
  return hud::Screen(name, canvas, title, 760, 290);
}

// The coins of this run as "+N" under the balance (which the run credits only at its end), so
// every coin picked up shows at once.
class RunCoinsReadout : public engine::Behaviour {
 public:
  engine::Ref<GameplayController> run;
  engine::Ref<engine::Text> text;

 protected:
  void LateUpdate() override {
    const GameplayController* controller = run.Get();
    engine::Text* shown = text.Get();
    if (!controller || !shown) return;
    const std::string value = "+" + std::to_string(std::max(0, controller->earnedCoin));
    if (shown->GetText() != value) shown->SetText(value);
  }
};

}  // namespace

void BuildHud(GameplayController& run) {
  GameObject& canvas = GameObject::Create("GameplayCanvas");
  canvas.AddComponent<engine::Canvas>();
  GameObject& hud = GameObject::Create("Hud", &canvas);
  hud.AddComponent<engine::RectTransform>().Stretch();
  const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1};
  const auto left = engine::TextAnchor::MiddleLeft;

  // Balance, the run's coins, distance, speed and hits down the left side.
  Panel("CoinIcon", hud, topLeft, {70, -70}, {64, 64}, {1, 0.8f, 0.1f, 1}).RaycastTarget(false);
  run.totalCoinsText = &Label("totalCoinsText", hud, topLeft, {260, -70}, {300, 70}, "0", 52, left);
  engine::Text& runCoins =
      Label("runCoinsHudText", hud, topLeft, {260, -135}, {300, 60}, "+0", 46, left);
  runCoins.SetColor({1, 0.8f, 0.1f, 1});
  auto& readout = hud.AddComponent<RunCoinsReadout>();
  readout.run = &run;
  readout.text = &runCoins;
  run.totalDistanceCoveredText =
      &Label("totalDistanceCoveredText", hud, topLeft, {260, -200}, {300, 60}, "0 m", 40, left);
  run.playerSpeedText =
      &Label("playerSpeedText", hud, topLeft, {260, -255}, {300, 60}, "0 KMPH", 40, left);
  Label("HitsLabel", hud, topLeft, {110, -310}, {160, 60}, "HITS", 36, left);
  run.allowedHitsText = &Label("allowedHitsText", hud, topLeft, {230, -310}, {100, 60},
                               std::to_string(run.allowedHits), 44, left);

  // Run time across the top.
  run.gameplayTimerFillbar =
      &Bar("gameplayTimerFillbar", hud, top, {0, -60}, {700, 44}, {0.2f, 0.85f, 0.35f, 1});
  run.gameplayTimerText = &Label("gameplayTimerText", hud, top, {0, -60}, {200, 60}, "", 44);

  // Power-ups under it.
  Label("BoosterLabel", hud, top, {-470, -130}, {200, 40}, "BOOST", 30);
  run.boosterLifeFillbar =
      &Bar("boosterLifeFillbar", hud, top, {-200, -130}, {320, 26}, {0.2f, 0.6f, 1, 1});
  Label("MagnetLabel", hud, top, {470, -130}, {200, 40}, "MAGNET", 30);
  run.magnetLifeFillbar =
      &Bar("magnetLifeFillbar", hud, top, {200, -130}, {320, 26}, {0.9f, 0.25f, 0.3f, 1});
  for (int i = 0; i < 3; ++i) {
    engine::Image& bolt = Panel("boltsCollectedIndicator" + std::to_string(i), hud, top,
                                {-60.0f + 60 * i, -190}, {44, 44}, {0.3f, 0.8f, 1, 1});
    bolt.RaycastTarget(false);
    bolt.GetGameObject().SetActive(false);
    run.boltsCollectedIndicators.push_back(&bolt);
  }

  engine::Ref<GameplayController> controller(&run);
  ButtonWith("PauseGame", hud, topRight, {-90, -80}, {120, 120}, "II")
      .OnClick()
      .AddListener([controller] {
        if (controller) controller->PauseGame();
      });

  // On-screen steering, the lower corners.
  for (const char* name : {"LEFT", "RIGHT"}) {
    const bool isLeft = name[0] == 'L';
    GameObject& o =
        Element(name, hud, {isLeft ? 0.0f : 1.0f, 0}, {isLeft ? 200.0f : -200.0f, 190}, {320, 320});
    o.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.18f});
    o.AddComponent<engine::VirtualButton>(name);
    Label("Text", o, {0.5f, 0.5f}, {0, 0}, {320, 320}, isLeft ? "<" : ">", 120);
  }

  GameObject& pause = Screen("gamePauseScreen", canvas, "PAUSED");
  ButtonWith("ResumeGame", pause, {0.5f, 0.5f}, {0, 110}, {520, 120}, "RESUME")
      .OnClick()
      .AddListener([controller] {
        if (controller) controller->ResumeGame();
      });
  ButtonWith("RestartGame", pause, {0.5f, 0.5f}, {0, -40}, {520, 120}, "RESTART")
      .OnClick()
      .AddListener([controller] {
        if (controller) controller->RestartGame();
      });
  ButtonWith("ExitGame", pause, {0.5f, 0.5f}, {0, -190}, {520, 120}, "EXIT")
      .OnClick()
      .AddListener([controller] {
        if (controller) controller->ExitGame();
      });
  run.gamePauseScreen = &pause;

  GameObject& end = Screen("gameEndScreen", canvas, "RUN OVER");
  Label("RunCoinsLabel", end, {0.5f, 0.5f}, {-150, 140}, {400, 70}, "COINS THIS RUN", 38);
  run.runCoinsText = &Label("runCoinsText", end, {0.5f, 0.5f}, {230, 140}, {240, 70}, "0", 52);
  Label("BalanceLabel", end, {0.5f, 0.5f}, {-150, 50}, {400, 70}, "BALANCE", 38);
  run.TotalEarnedCoin = &Label("TotalEarnedCoin", end, {0.5f, 0.5f}, {230, 50}, {240, 70}, "0", 52);
  ButtonWith("RestartGame", end, {0.5f, 0.5f}, {0, -90}, {520, 120}, "RESTART")
      .OnClick()
      .AddListener([controller] {
        if (controller) controller->RestartGame();
      });
  ButtonWith("ExitGame", end, {0.5f, 0.5f}, {0, -240}, {520, 120}, "EXIT")
      .OnClick()
      .AddListener([controller] {
        if (controller) controller->ExitGame();
      });
  run.gameEndScreen = &end;

  GameObject& loading =
      Panel("loadingScreen", canvas, {0.5f, 0.5f}, {0, 0}, {1920, 1080}, {0.03f, 0.04f, 0.08f, 1})
          .GetGameObject();
  Label("LoadingText", loading, {0.5f, 0.5f}, {0, 0}, {800, 120}, "LOADING...", 72);
  loading.SetActive(false);
  run.loadingScreen = &loading;
}

}  // namespace scenes::endless
