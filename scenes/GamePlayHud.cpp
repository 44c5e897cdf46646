// The race screen of the level races: heads-up display, driving controls, countdown and the
// pause, complete, lost and loading screens.
#include <string>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/Theme.h"
#include "engine/ui/VirtualButton.h"
#include "engine/ui/Widgets.h"
#include "game/audio/ClipLibrary.h"
#include "game/levels/ButtonPressRelay.h"
#include "game/levels/CarHealth.h"
#include "game/levels/Counter.h"
#include "game/levels/LevelHud.h"
#include "game/levels/LevelRace.h"
#include "game/levels/MVL_GamePlay.h"
#include "game/levels/SceneEffects.h"
#include "game/levels/commonScript.h"
#include "game/menus/NumberCounterSystem.h"
#include "packages/vehicle/VehicleDashboard.h"
#include "scenes/GamePlayBuild.h"

namespace scenes::gameplay {
namespace {

using engine::GameObject;
using engine::Vec2;

namespace ui = engine::ui;

template <class F>
engine::Button& ButtonWith(const std::string& name, GameObject& parent, const ui::Placement& at,
                           const std::string& caption, F onClick) {
  engine::Button& button = ui::CaptionedButton(name, parent, at, caption, ui::HudButton(), "Text");
  button.OnClick().AddListener(onClick);
  return button;
}

GameObject& Screen(const std::string& name, GameObject& canvas, const std::string& title) {
  return ui::FramedScreen(name, canvas, title, 820, 320);
}

NumberCounterSystem& CounterRow(GameObject& screen, const std::string& name,
                                const std::string& caption, float y) {
  ui::Label(name + "Label", screen, {{-170, y}, {420, 70}}, caption, 40);
  engine::Text& value = ui::Label(name, screen, {{230, y}, {260, 70}}, "0", 52);
  auto& counter = value.GetGameObject().AddComponent<NumberCounterSystem>();
  counter.Text = &value;
  return counter;
}

}  // namespace

RaceScreen BuildRaceScreen(MVL_GamePlay& level, CarHealth& health, commonScript& hub,
                           LevelRace& race) {
  GameObject& canvas = GameObject::Create("GamePlayCanvas");
  canvas.AddComponent<engine::Canvas>();
  GameObject& hud = GameObject::Create("Hud", &canvas);
  hud.AddComponent<engine::RectTransform>().Stretch();
  const Vec2 topLeft{0, 1}, top{0.5f, 1}, topRight{1, 1}, bottomRight{1, 0};
  const ui::Palette& palette = ui::CurrentTheme().palette;
  engine::Ref<MVL_GamePlay> levelRef(&level);
  engine::Ref<CarHealth> healthRef(&health);
  engine::Ref<commonScript> hubRef(&hub);

  // Health and coins on the left, speed below them.
  ui::Label("HealthLabel", hud, {{110, -70}, {160, 60}, topLeft}, "HEALTH", 34);
  char shownHealth[8];
  std::snprintf(shownHealth, sizeof shownHealth, "%02d", health.MyHealth());
  level.HealthText =
      &ui::Label("HealthText", hud, {{250, -70}, {120, 70}, topLeft}, shownHealth, 52);
  ui::Icon("CoinIcon", hud, {{70, -150}, {56, 56}, topLeft}, palette.coin);
  hub.CoinCollectText =
      &ui::Label("CoinCollectText", hud, {{200, -150}, {180, 70}, topLeft}, "0", 52);
  engine::Text& speed = ui::Label("SpeedText", hud, {{190, -230}, {300, 60}, topLeft}, "0", 44);
  ui::Label("KmhLabel", hud, {{330, -230}, {120, 60}, topLeft}, "KM/H", 30);
  GameObject::Create("VehicleDashboard")
      .AddComponent<packages::vehicle::VehicleDashboard>()
      .SpeedText(&speed);

  // Position and lap across the top.
  auto& readouts = hud.AddComponent<LevelHud>();
  readouts.race = &race;
  readouts.positionText =
      &ui::Label("positionText", hud, {{-170, -60}, {300, 70}, top}, "POS -", 48);
  readouts.lapText = &ui::Label("lapText", hud, {{170, -60}, {300, 70}, top}, "LAP -", 48);

  ButtonWith("OnClickPauseButton", hud, {{-90, -80}, {120, 120}, topRight}, "II", [levelRef] {
    if (levelRef) levelRef->OnClickPauseButton();
  });

  // Driving controls, shown when the countdown ends.
  GameObject& controls = ui::Element("Controls", hud, {{0, 0}, {1920, 1080}});
  struct Pad {
    const char* name;
    const char* caption;
    Vec2 anchor, position;
  } pads[] = {{"LEFT", "<", {0, 0}, {170, 170}},
              {"RIGHT", ">", {0, 0}, {460, 170}},
              {"BRAKE", "BRAKE", {1, 0}, {-560, 150}},
              {"ACCELERATE", "GO", {1, 0}, {-200, 190}}};
  for (const Pad& pad : pads) {
    GameObject& o = ui::Element(pad.name, controls, {pad.position, {260, 260}, pad.anchor});
    o.AddComponent<engine::Image>().SetColor(palette.touchPad);
    o.AddComponent<engine::VirtualButton>(pad.name);
    ui::Label("Text", o, {{0, 0}, {260, 260}}, pad.caption, 64);
  }
  // Nitro: a held button (also the N key and the "NITRO" virtual button) and its bar.
  GameObject& nitroObject =
      ui::Element("NitroBtn", controls, {{-200, 470}, {220, 220}, bottomRight});
  nitroObject.AddComponent<engine::Image>().SetColor(palette.boost);
  auto& nitroButton = nitroObject.AddComponent<engine::Button>();
  ui::Label("Text", nitroObject, {{0, 0}, {220, 220}}, "NITRO", 44);
  hub.nitrobutton = &nitroButton;
  auto& fade = nitroObject.AddComponent<ChangeAlpha>();
  fade.deltaTimeMultiplier = 3;
  auto& relay = nitroObject.AddComponent<ButtonPressRelay>();
  relay.button = &nitroButton;
  relay.inputName = "N";
  engine::Ref<ChangeAlpha> fadeRef(&fade);
  relay.OnPress.Subscribe([hubRef, fadeRef] {
    if (hubRef) hubRef->onNitroButtonDown();
    if (fadeRef) fadeRef->ChangeImageAplpha(true);
  });
  relay.OnRelease.Subscribe([hubRef, fadeRef] {
    if (hubRef) hubRef->onNitroButtonUp();
    if (fadeRef) fadeRef->ChangeImageAplpha(false);
  });
  readouts.nitroFill = &ui::Bar("nitroFill", hud, {{-330, -200}, {400, 34}, topRight},
                                palette.boost, palette.hudBarBack, "nitroBack");
  ui::Label("NitroLabel", hud, {{-330, -150}, {300, 50}, topRight}, "NITRO", 32);
  engine::Button& resetButton =
      ButtonWith("ResetCar", controls, {{-90, -230}, {120, 120}, topRight}, "R", [] {});
  resetButton.OnClick().AddListener(
      [healthRef, button = engine::Ref<engine::Button>(&resetButton)] {
        if (healthRef) healthRef->ResetCar(button.Get());
      });
  controls.SetActive(false);

  // Countdown pictures.
  auto& counter = GameObject::Create("Counter", &hud).AddComponent<Counter>();
  const char* words[] = {"3", "2", "1", "GO!"};
  engine::Ref<engine::GameObject>* slots[] = {&counter.Three, &counter.Two, &counter.One,
                                              &counter.Go};
  const char* names[] = {"Three", "Two", "One", "Go"};
  for (int i = 0; i < 4; ++i) {
    engine::Text& word = ui::Label(names[i], hud, {{0, 120}, {600, 300}}, words[i], 220);
    *slots[i] = &word.GetGameObject();
    word.GetGameObject().SetActive(false);
  }
  counter.Controls = &controls;

  // Pause.
  GameObject& pause = Screen("PauseScreen", canvas, "PAUSED");
  ButtonWith("OnClickResume", pause, {{0, 120}, {520, 120}}, "RESUME", [levelRef] {
    if (levelRef) levelRef->OnClickResume();
  });
  ButtonWith("OnClickRestartButton", pause, {{0, -30}, {520, 120}}, "RESTART", [levelRef] {
    if (levelRef) levelRef->OnClickRestartButton();
  });
  ButtonWith("OnClickHomeButton", pause, {{0, -180}, {520, 120}}, "HOME", [levelRef] {
    if (levelRef) levelRef->OnClickHomeButton();
  });
  level.PauseScreen = &pause;

  // Level complete, with the three counters.
  GameObject& complete = Screen("CompletePanel", canvas, "LEVEL COMPLETE");
  level.LevelRewardVal = &CounterRow(complete, "LevelRewardVal", "LEVEL REWARD", 200);
  level.CollectedCoins = &CounterRow(complete, "CollectedCoins", "COINS COLLECTED", 130);
  level.TotalReward = &CounterRow(complete, "TotalReward", "TOTAL", 60);
  NumberCounterSystem& balance = CounterRow(complete, "CoinBalance", "YOUR COINS", -10);
  balance.NumberFormat = "D";
  level.CoinBalance = &balance;
  ButtonWith("OnClickNextButton", complete, {{0, -100}, {520, 100}}, "NEXT", [levelRef] {
    if (levelRef) levelRef->OnClickNextButton();
  });
  ButtonWith("OnClickRestartButton", complete, {{0, -215}, {520, 100}}, "RESTART", [levelRef] {
    if (levelRef) levelRef->OnClickRestartButton();
  });
  ButtonWith("OnClickHomeButton", complete, {{0, -330}, {520, 100}}, "HOME", [levelRef] {
    if (levelRef) levelRef->OnClickHomeButton();
  });
  level.CompletePanel = &complete;

  GameObject& lost = Screen("LostPanel", canvas, "LEVEL FAILED");
  ButtonWith("OnClickRestartButton", lost, {{0, 40}, {520, 120}}, "RESTART", [levelRef] {
    if (levelRef) levelRef->OnClickRestartButton();
  });
  ButtonWith("OnClickHomeButton", lost, {{0, -110}, {520, 120}}, "HOME", [levelRef] {
    if (levelRef) levelRef->OnClickHomeButton();
  });
  level.LostPanel = &lost;

  GameObject& loading =
      ui::Panel("LoadingScreen", canvas, {{0, 0}, {1920, 1080}}, palette.hudLoading)
          .GetGameObject();
  ui::Label("LoadingTitle", loading, {{0, 100}, {800, 120}}, "LOADING", 72);
  engine::Image& bar =
      ui::Bar("LoadingBar", loading, {{0, -40}, {800, 40}}, palette.progress, palette.hudBarBack);
  bar.FillAmount(0);
  level.LoadingBar = &bar;
  level.LoadingText = &ui::Label("LoadingText", loading, {{0, -120}, {300, 80}}, "00%", 56);
  loading.SetActive(false);
  level.LoadingScreen = &loading;

  // Sounds of the hub.
  GameObject& sounds = GameObject::Create("RaceSounds");
  auto& nos = GameObject::Create("NoseAudioSource", &sounds).AddComponent<engine::AudioSource>();
  nos.PlayOnAwake(false);
  nos.Clip(ClipLibrary::Get("engine"));
  nos.Pitch(1.6f);
  nos.OutputGroup("SFX");
  hub.NoseAudioSource = &nos;
  auto& coin = GameObject::Create("CoinCollectSource", &sounds).AddComponent<engine::AudioSource>();
  coin.PlayOnAwake(false);
  coin.Clip(ClipLibrary::Get("coin"));
  coin.OutputGroup("SFX");
  hub.CoinCollectSource = &coin;
  auto& reset = GameObject::Create("resetSound", &sounds).AddComponent<engine::AudioSource>();
  reset.PlayOnAwake(false);
  reset.Clip(ClipLibrary::Get("beep"));
  reset.OutputGroup("SFX");
  health.resetSound = &reset;

  return {&counter, &controls};
}

}  // namespace scenes::gameplay
