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
#include "engine/ui/Theme.h"
#include "engine/ui/VirtualButton.h"
#include "engine/ui/Widgets.h"
#include "game/endless/GameplayController.h"
#include "scenes/EndlessBuild.h"

namespace scenes::endless {
namespace {

using engine::GameObject;
using engine::Vec2;

namespace ui = engine::ui;

GameObject& Screen(const std::string& name, GameObject& canvas, const std::string& title) {
  return ui::FramedScreen(name, canvas, title, 760, 290);
}

engine::Button& ButtonWith(const std::string& name, GameObject& parent, const ui::Placement& at,
                           const std::string& caption) {
  return ui::CaptionedButton(name, parent, at, caption, ui::HudButton(), "Text");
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
  const ui::Palette& palette = ui::CurrentTheme().palette;
  auto bar = [&](const std::string& name, const ui::Placement& at, engine::Color fill) {
    return &ui::Bar(name, hud, at, fill, palette.hudBarBack);
  };

  // Balance, the run's coins, distance, speed and hits down the left side.
  ui::Icon("CoinIcon", hud, {{70, -70}, {64, 64}, topLeft}, palette.coin);
  run.totalCoinsText =
      &ui::Label("totalCoinsText", hud, {{260, -70}, {300, 70}, topLeft}, "0", 52, left);
  engine::Text& runCoins =
      ui::Label("runCoinsHudText", hud, {{260, -135}, {300, 60}, topLeft}, "+0", 46, left);
  runCoins.SetColor(palette.coin);
  auto& readout = hud.AddComponent<RunCoinsReadout>();
  readout.run = &run;
  readout.text = &runCoins;
  run.totalDistanceCoveredText = &ui::Label("totalDistanceCoveredText", hud,
                                            {{260, -200}, {300, 60}, topLeft}, "0 m", 40, left);
  run.playerSpeedText =
      &ui::Label("playerSpeedText", hud, {{260, -255}, {300, 60}, topLeft}, "0 KMPH", 40, left);
  ui::Label("HitsLabel", hud, {{110, -310}, {160, 60}, topLeft}, "HITS", 36, left);
  run.allowedHitsText = &ui::Label("allowedHitsText", hud, {{230, -310}, {100, 60}, topLeft},
                                   std::to_string(run.allowedHits), 44, left);

  // Run time across the top.
  run.gameplayTimerFillbar =
      bar("gameplayTimerFillbar", {{0, -60}, {700, 44}, top}, palette.progress);
  run.gameplayTimerText = &ui::Label("gameplayTimerText", hud, {{0, -60}, {200, 60}, top}, "", 44);

  // Power-ups under it.
  ui::Label("BoosterLabel", hud, {{-470, -130}, {200, 40}, top}, "BOOST", 30);
  run.boosterLifeFillbar = bar("boosterLifeFillbar", {{-200, -130}, {320, 26}, top}, palette.boost);
  ui::Label("MagnetLabel", hud, {{470, -130}, {200, 40}, top}, "MAGNET", 30);
  run.magnetLifeFillbar = bar("magnetLifeFillbar", {{200, -130}, {320, 26}, top}, palette.magnet);
  for (int i = 0; i < 3; ++i) {
    engine::Image& bolt = ui::Icon("boltsCollectedIndicator" + std::to_string(i), hud,
                                   {{-60.0f + 60 * i, -190}, {44, 44}, top}, palette.bolt);
    bolt.GetGameObject().SetActive(false);
    run.boltsCollectedIndicators.push_back(&bolt);
  }

  engine::Ref<GameplayController> controller(&run);
  ButtonWith("PauseGame", hud, {{-90, -80}, {120, 120}, topRight}, "II")
      .OnClick()
      .AddListener([controller] {
        if (controller) controller->PauseGame();
      });

  // On-screen steering, the lower corners.
  for (const char* name : {"LEFT", "RIGHT"}) {
    const bool isLeft = name[0] == 'L';
    GameObject& o = ui::Element(
        name, hud, {{isLeft ? 200.0f : -200.0f, 190}, {320, 320}, {isLeft ? 0.0f : 1.0f, 0}});
    o.AddComponent<engine::Image>().SetColor(palette.touchPad);
    o.AddComponent<engine::VirtualButton>(name);
    ui::Label("Text", o, {{0, 0}, {320, 320}}, isLeft ? "<" : ">", 120);
  }

  GameObject& pause = Screen("gamePauseScreen", canvas, "PAUSED");
  ButtonWith("ResumeGame", pause, {{0, 110}, {520, 120}}, "RESUME")
      .OnClick()
      .AddListener([controller] {
        if (controller) controller->ResumeGame();
      });
  ButtonWith("RestartGame", pause, {{0, -40}, {520, 120}}, "RESTART")
      .OnClick()
      .AddListener([controller] {
        if (controller) controller->RestartGame();
      });
  ButtonWith("ExitGame", pause, {{0, -190}, {520, 120}}, "EXIT")
      .OnClick()
      .AddListener([controller] {
        if (controller) controller->ExitGame();
      });
  run.gamePauseScreen = &pause;

  GameObject& end = Screen("gameEndScreen", canvas, "RUN OVER");
  ui::Label("RunCoinsLabel", end, {{-150, 140}, {400, 70}}, "COINS THIS RUN", 38);
  run.runCoinsText = &ui::Label("runCoinsText", end, {{230, 140}, {240, 70}}, "0", 52);
  ui::Label("BalanceLabel", end, {{-150, 50}, {400, 70}}, "BALANCE", 38);
  run.TotalEarnedCoin = &ui::Label("TotalEarnedCoin", end, {{230, 50}, {240, 70}}, "0", 52);
  ButtonWith("RestartGame", end, {{0, -90}, {520, 120}}, "RESTART")
      .OnClick()
      .AddListener([controller] {
        if (controller) controller->RestartGame();
      });
  ButtonWith("ExitGame", end, {{0, -240}, {520, 120}}, "EXIT").OnClick().AddListener([controller] {
    if (controller) controller->ExitGame();
  });
  run.gameEndScreen = &end;

  GameObject& loading =
      ui::Panel("loadingScreen", canvas, {{0, 0}, {1920, 1080}}, palette.hudLoading)
          .GetGameObject();
  ui::Label("LoadingText", loading, {{0, 0}, {800, 120}}, "LOADING...", 72);
  loading.SetActive(false);
  run.loadingScreen = &loading;
}

}  // namespace scenes::endless
