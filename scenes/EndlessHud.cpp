// The run's heads-up display and its three screens.
#include <algorithm>
#include <cmath>
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/VirtualButton.h"
#include "engine/ui/Widgets.h"
#include "game/audio/AccessSettings.h"
#include "game/endless/GameplayController.h"
#include "game/endless/RunSummary.h"
#include "game/monetization/SafeArea.h"
#include "scenes/ControlLayout.h"
#include "scenes/EndlessBuild.h"
#include "scenes/HighContrastHud.h"
#include "scenes/HudCues.h"
#include "scenes/HudLayouts.h"
#include "scenes/HudTextEdge.h"
#include "scenes/WatchReplay.h"

namespace scenes::endless {
namespace {

using engine::GameObject;

namespace ui = engine::ui;

constexpr int kFloatingCueLabels = 8;
constexpr float kCoinStreakSeconds = 0.35f;
constexpr float kHitFlashAlpha = 0.35f;
// Cues rise from just above the car's roof; a second one in a frame starts a little higher.
const engine::Vec3 kCueLift{0, 1.6f, 0};
const engine::Vec3 kCueStagger{0, 0.8f, 0};

// A framed screen whose dimmed backdrop covers the whole window.
GameObject& Screen(const std::string& name, GameObject& canvas, const std::string& title,
                   float frameHeight, float titleY) {
  GameObject& screen = ui::FramedScreen(name, canvas, title, frameHeight, titleY);
  screen.AddComponent<SafeArea>();
  return screen;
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

// Escape (also a gamepad's Start and Back) pauses the run and resumes it, as the pause button
// and RESUME do, for a player without a touch screen.
class PauseKey : public engine::Behaviour {
 public:
  engine::Ref<GameplayController> run;

 protected:
  void Update() override {
    GameplayController* controller = run.Get();
    if (!controller || !engine::Input::GetKeyDown(engine::Key::Escape)) return;
    if (controller->currentGameState == GameState::PLAYING)
      controller->PauseGame();
    else if (controller->currentGameState == GameState::PAUSED)
      controller->ResumeGame();
  }
};

// What each change of the run shows: a floating "+1" for a coin, "+10 s" for a gate, "BOOST"
// and "MAGNET" when a power-up starts, all over the car, and the flash and shake of a hit.
// It compares the run's numbers from one frame to the next, so the run itself knows nothing
// of its cues.
class RunCues : public engine::Behaviour {
 public:
  engine::Ref<GameplayController> run;
  engine::Ref<FloatingCues> cues;
  engine::Ref<HitFlash> hit;

 protected:
  void LateUpdate() override {
    const GameplayController* controller = run.Get();
    if (!controller) return;
    Seen now{controller->earnedCoin, controller->allowedHits, controller->gameplayTimeInSeconds,
             controller->boosterLifeTime, controller->magnetLifeTime};
    if (seen && !controller->RunEnded()) Tell(*controller, now);
    last = now;
    seen = true;
  }

 private:
  struct Seen {
    int coins;
    int hits;
    float time, booster, magnet;
  };

  void Tell(const GameplayController& controller, const Seen& now) {
    const ui::Palette& palette = ui::CurrentTheme().palette;
    FloatingCues* floating = cues.Get();
    const engine::Vec3 where = controller.player
                                   ? controller.player->GetTransform().Position() + kCueLift
                                   : engine::Vec3(0);
    // The first coin of a run is the starting one the run counts before any pickup. Coins
    // taken in a quick row count up on one cue instead of piling cues on one another.
    if (floating && now.coins > last.coins && last.coins >= 0) {
      const float age = floating->Age(coinCue);
      coinStreak = age >= 0 && age < kCoinStreakSeconds ? coinStreak + now.coins - last.coins
                                                        : now.coins - last.coins;
      const std::string text = "+" + std::to_string(coinStreak);
      if (age >= 0 && age < kCoinStreakSeconds)
        floating->Retext(coinCue, text);
      else
        coinCue = floating->Show(text, palette.coin, where);
    }
    // The clock only runs down, so a rise is a gate's time.
    if (floating && now.time > last.time + 0.5f)
      floating->Show("+" + std::to_string(std::lround(now.time - last.time)) + " s",
                     palette.progress, where + kCueStagger);
    if (floating && now.booster > last.booster + 0.5f)
      floating->Show("BOOST", palette.boost, where + 2.0f * kCueStagger);
    if (floating && now.magnet > last.magnet + 0.5f)
      floating->Show("MAGNET", palette.magnet, where + 2.0f * kCueStagger);
    if (now.hits < last.hits)
      if (HitFlash* flash = hit.Get()) flash->Trigger();
  }

  Seen last{};
  bool seen = false;
  int coinCue = -1;
  int coinStreak = 0;
};

}  // namespace

void BuildHud(GameplayController& run) {
  const HudLayout layout(kEndlessHudFile, EndlessHudSlots());
  const bool mirrored = AccessSettings::Current().mirrored;
  auto at = [&](const char* name) { return SidePlacement(layout, name, mirrored); };
  auto font = [&](const char* name) { return layout.FontSize(name); };
  GameObject& canvas = GameObject::Create("GameplayCanvas");
  canvas.AddComponent<engine::Canvas>();
  GameObject& hud = GameObject::Create("Hud", &canvas);
  hud.AddComponent<engine::RectTransform>().Stretch();
  BuildTouchControls(hud);
  // The readouts line up on the edge of the screen they hang from.
  const auto edge = mirrored ? engine::TextAnchor::MiddleRight : engine::TextAnchor::MiddleLeft;
  const ui::Palette& palette = ui::CurrentTheme().palette;
  auto bar = [&](const std::string& name, engine::Color fill) {
    return &ui::Bar(name, hud, at((name + "Back").c_str()), fill, palette.hudBarBack);
  };
  auto label = [&](const char* name, const std::string& text,
                   engine::TextAnchor align = engine::TextAnchor::MiddleCenter) -> engine::Text& {
    return ui::Label(name, hud, at(name), text, font(name), align);
  };

  // A hit tints the whole window for a moment, under the readouts.
  engine::Image& flash = ui::Cover(
      "HitFlash", hud, {palette.magnet.r, palette.magnet.g, palette.magnet.b, kHitFlashAlpha});
  flash.RaycastTarget(false);
  flash.GetGameObject().SetActive(false);

  // Balance, the run's coins, distance, speed and hits left down the left side (the right one
  // for the left hand, whose pause button takes the top left corner).
  ui::Icon("CoinIcon", hud, at("CoinIcon"), palette.coin);
  run.totalCoinsText = &label("totalCoinsText", "0", edge);
  engine::Text& runCoins = label("runCoinsHudText", "+0", edge);
  runCoins.SetColor(palette.coin);
  auto& readout = hud.AddComponent<RunCoinsReadout>();
  readout.run = &run;
  readout.text = &runCoins;
  run.totalDistanceCoveredText = &label("totalDistanceCoveredText", "0 m", edge);
  run.playerSpeedText = &label("playerSpeedText", "0 KMPH", edge);
  label("HitsLabel", "HITS LEFT", edge);
  run.allowedHitsText = &label("allowedHitsText", std::to_string(run.allowedHits), edge);

  // Run time across the top.
  run.gameplayTimerFillbar = bar("gameplayTimerFillbar", palette.progress);
  run.gameplayTimerText = &label("gameplayTimerText", "");

  // Power-ups under it.
  label("BoosterLabel", "BOOST");
  run.boosterLifeFillbar = bar("boosterLifeFillbar", palette.boost);
  label("MagnetLabel", "MAGNET");
  run.magnetLifeFillbar = bar("magnetLifeFillbar", palette.magnet);
  for (int i = 0; i < 3; ++i) {
    const std::string name = "boltsCollectedIndicator" + std::to_string(i);
    engine::Image& bolt = ui::Icon(name, hud, at(name.c_str()), palette.bolt);
    bolt.GetGameObject().SetActive(false);
    run.boltsCollectedIndicators.push_back(&bolt);
  }

  // What a pickup gave rises from the car.
  GameObject& cuesObject = GameObject::Create("FloatingCues", &hud);
  cuesObject.AddComponent<engine::RectTransform>().Stretch();
  auto& cues = cuesObject.AddComponent<FloatingCues>();
  cues.Build(kFloatingCueLabels, font("FloatingCues"));

  engine::Ref<GameplayController> controller(&run);
  ButtonWith("PauseGame", hud, at("PauseGame"), "II").OnClick().AddListener([controller] {
    if (controller) controller->PauseGame();
  });
  hud.AddComponent<PauseKey>().run = &run;

  // On-screen steering, the lower corners.
  for (const char* name : {"LEFT", "RIGHT"}) {
    const bool isLeft = name[0] == 'L';
    const ui::Placement pad = at(name);
    GameObject& o = ui::Element(name, hud, pad);
    o.AddComponent<engine::Image>().SetColor(palette.touchPad);
    o.AddComponent<engine::VirtualButton>(name);
    ui::Label("Text", o, {{0, 0}, pad.size}, isLeft ? "<" : ">", font(name));
  }

  EdgeHudTexts(hud);
  ApplyHighContrast(hud);
  auto& hitCues = hud.AddComponent<HitFlash>();
  hitCues.flash = &flash;
  hitCues.shaken = run.allowedHitsText->GetGameObject().GetComponent<engine::RectTransform>();
  auto& runCues = hud.AddComponent<RunCues>();
  runCues.run = &run;
  runCues.cues = &cues;
  runCues.hit = &hitCues;
  layout.KeepClear(hud.AddComponent<SafeArea>(), hud);

  GameObject& pause = Screen("gamePauseScreen", canvas, "PAUSED", 760, 290);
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

  // The end screen: why the run ended, how far it went against the best, and the coins.
  GameObject& end = Screen("gameEndScreen", canvas, "RUN OVER", 800, 330);
  auto row = [&](const char* name, const std::string& text) -> engine::Text& {
    const std::string slot = std::string("gameEndScreen/") + name;
    return ui::Label(name, end, layout.At(slot), text, layout.FontSize(slot));
  };
  auto& summary = hud.AddComponent<RunSummary>();
  summary.run = &run;
  summary.endCauseText = &row("RunEndCauseText", "");
  summary.endCauseText->SetColor(palette.coin);
  engine::Text& newBest = row("NewBestText", "NEW BEST");
  newBest.SetColor(palette.selected);
  newBest.GetGameObject().SetActive(false);
  summary.newBestBadge = &newBest.GetGameObject();
  row("DistanceLabel", "DISTANCE");
  summary.distanceText = &row("runDistanceText", "0 m");
  row("BestDistanceLabel", "BEST");
  summary.bestDistanceText = &row("bestDistanceText", "0 m");
  row("RunCoinsLabel", "COINS THIS RUN");
  run.runCoinsText = &row("runCoinsText", "0");
  row("BalanceLabel", "BALANCE");
  run.TotalEarnedCoin = &row("TotalEarnedCoin", "0");
  ButtonWith("RestartGame", end, layout.At("gameEndScreen/RestartGame"), "RESTART")
      .OnClick()
      .AddListener([controller] {
        if (controller) controller->RestartGame();
      });
  ButtonWith("ExitGame", end, layout.At("gameEndScreen/ExitGame"), "EXIT")
      .OnClick()
      .AddListener([controller] {
        if (controller) controller->ExitGame();
      });
  watch::AddButtons(end, -280);
  run.gameEndScreen = &end;

  GameObject& loading =
      ui::Panel("loadingScreen", canvas, {{0, 0}, {1920, 1080}}, palette.hudLoading)
          .GetGameObject();
  ui::Label("LoadingText", loading, {{0, 0}, {800, 120}}, "LOADING...", 72);
  loading.AddComponent<SafeArea>();
  loading.SetActive(false);
  run.loadingScreen = &loading;
}

}  // namespace scenes::endless
