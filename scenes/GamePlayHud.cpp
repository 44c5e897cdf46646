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
#include "engine/ui/VirtualButton.h"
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
#include "scenes/HudWidgets.h"

namespace scenes::gameplay {
namespace {

using engine::GameObject;
using engine::Vec2;

using hud::Element;
using hud::kBarBack;
using hud::kCentre;
using hud::Label;
using hud::Panel;

template <class F>
engine::Button& ButtonWith(const std::string& name, GameObject& parent, Vec2 anchor, Vec2 position,
                           Vec2 size, const std::string& caption, F onClick) {
  engine::Button& button = hud::ButtonWith(name, parent, anchor, position, size, caption);
  button.OnClick().AddListener(onClick);
  return button;
}

GameObject& Screen(const std::string& name, GameObject& canvas, const std::string& title) {
  return hud::Screen(name, canvas, title, 820, 320);
}

NumberCounterSystem& CounterRow(GameObject& screen, const std::string& name,
                                const std::string& caption, float y) {
  Label(name + "Label", screen, kCentre, {-170, y}, {420, 70}, caption, 40);
  engine::Text& value = Label(name, screen, kCentre, {230, y}, {260, 70}, "0", 52);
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
  engine::Ref<MVL_GamePlay> levelRef(&level);
  engine::Ref<CarHealth> healthRef(&health);
  engine::Ref<commonScript> hubRef(&hub);

  // Health and coins on the left, speed below them.
  Label("HealthLabel", hud, topLeft, {110, -70}, {160, 60}, "HEALTH", 34);
  char shownHealth[8];
  std::snprintf(shownHealth, sizeof shownHealth, "%02d", health.MyHealth());
  level.HealthText = &Label("HealthText", hud, topLeft, {250, -70}, {120, 70}, shownHealth, 52);
  Panel("CoinIcon", hud, topLeft, {70, -150}, {56, 56}, {1, 0.8f, 0.1f, 1}).RaycastTarget(false);
  hub.CoinCollectText = &Label("CoinCollectText", hud, topLeft, {200, -150}, {180, 70}, "0", 52);
  engine::Text& speed = Label("SpeedText", hud, topLeft, {190, -230}, {300, 60}, "0", 44);
  Label("KmhLabel", hud, topLeft, {330, -230}, {120, 60}, "KM/H", 30);
  GameObject::Create("VehicleDashboard")
      .AddComponent<packages::vehicle::VehicleDashboard>()
      .SpeedText(&speed);

  // Position and lap across the top.
  auto& readouts = hud.AddComponent<LevelHud>();
  readouts.race = &race;
  readouts.positionText = &Label("positionText", hud, top, {-170, -60}, {300, 70}, "POS -", 48);
  readouts.lapText = &Label("lapText", hud, top, {170, -60}, {300, 70}, "LAP -", 48);

  ButtonWith("OnClickPauseButton", hud, topRight, {-90, -80}, {120, 120}, "II", [levelRef] {
    if (levelRef) levelRef->OnClickPauseButton();
  });

  // Driving controls, shown when the countdown ends.
  GameObject& controls = Element("Controls", hud, kCentre, {0, 0}, {1920, 1080});
  struct Pad {
    const char* name;
    const char* caption;
    Vec2 anchor, position;
  } pads[] = {{"LEFT", "<", {0, 0}, {170, 170}},
              {"RIGHT", ">", {0, 0}, {460, 170}},
              {"BRAKE", "BRAKE", {1, 0}, {-560, 150}},
              {"ACCELERATE", "GO", {1, 0}, {-200, 190}}};
  for (const Pad& pad : pads) {
    GameObject& o = Element(pad.name, controls, pad.anchor, pad.position, {260, 260});
    o.AddComponent<engine::Image>().SetColor({1, 1, 1, 0.18f});
    o.AddComponent<engine::VirtualButton>(pad.name);
    Label("Text", o, kCentre, {0, 0}, {260, 260}, pad.caption, 64);
  }
  // Nitro: a held button (also the N key and the "NITRO" virtual button) and its bar.
  GameObject& nitroObject = Element("NitroBtn", controls, bottomRight, {-200, 470}, {220, 220});
  nitroObject.AddComponent<engine::Image>().SetColor({0.2f, 0.6f, 1, 1});
  auto& nitroButton = nitroObject.AddComponent<engine::Button>();
  Label("Text", nitroObject, kCentre, {0, 0}, {220, 220}, "NITRO", 44);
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
  engine::Image& nitroBack = Panel("nitroBack", hud, topRight, {-330, -200}, {400, 34}, kBarBack);
  nitroBack.RaycastTarget(false);
  auto& nitroFill =
      GameObject::Create("nitroFill", &nitroBack.GetGameObject()).AddComponent<engine::Image>();
  nitroFill.GetGameObject().AddComponent<engine::RectTransform>().Stretch();
  nitroFill.SetColor({0.2f, 0.6f, 1, 1});
  nitroFill.Filled(true);
  nitroFill.RaycastTarget(false);
  readouts.nitroFill = &nitroFill;
  Label("NitroLabel", hud, topRight, {-330, -150}, {300, 50}, "NITRO", 32);
  engine::Button& resetButton =
      ButtonWith("ResetCar", controls, topRight, {-90, -230}, {120, 120}, "R", [] {});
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
    engine::Text& word = Label(names[i], hud, kCentre, {0, 120}, {600, 300}, words[i], 220);
    *slots[i] = &word.GetGameObject();
    word.GetGameObject().SetActive(false);
  }
  counter.Controls = &controls;

  // Pause.
  GameObject& pause = Screen("PauseScreen", canvas, "PAUSED");
  ButtonWith("OnClickResume", pause, kCentre, {0, 120}, {520, 120}, "RESUME", [levelRef] {
    if (levelRef) levelRef->OnClickResume();
  });
  ButtonWith("OnClickRestartButton", pause, kCentre, {0, -30}, {520, 120}, "RESTART", [levelRef] {
    if (levelRef) levelRef->OnClickRestartButton();
  });
  ButtonWith("OnClickHomeButton", pause, kCentre, {0, -180}, {520, 120}, "HOME", [levelRef] {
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
  ButtonWith("OnClickNextButton", complete, kCentre, {0, -100}, {520, 100}, "NEXT", [levelRef] {
    if (levelRef) levelRef->OnClickNextButton();
  });
  ButtonWith("OnClickRestartButton", complete, kCentre, {0, -215}, {520, 100}, "RESTART",
             [levelRef] {
               if (levelRef) levelRef->OnClickRestartButton();
             });
  ButtonWith("OnClickHomeButton", complete, kCentre, {0, -330}, {520, 100}, "HOME", [levelRef] {
    if (levelRef) levelRef->OnClickHomeButton();
  });
  level.CompletePanel = &complete;

  GameObject& lost = Screen("LostPanel", canvas, "LEVEL FAILED");
  ButtonWith("OnClickRestartButton", lost, kCentre, {0, 40}, {520, 120}, "RESTART", [levelRef] {
    if (levelRef) levelRef->OnClickRestartButton();
  });
  ButtonWith("OnClickHomeButton", lost, kCentre, {0, -110}, {520, 120}, "HOME", [levelRef] {
    if (levelRef) levelRef->OnClickHomeButton();
  });
  level.LostPanel = &lost;

  GameObject& loading =
      Panel("LoadingScreen", canvas, kCentre, {0, 0}, {1920, 1080}, {0.03f, 0.04f, 0.08f, 1})
          .GetGameObject();
  Label("LoadingTitle", loading, kCentre, {0, 100}, {800, 120}, "LOADING", 72);
  engine::Image& barBack = Panel("LoadingBarBack", loading, kCentre, {0, -40}, {800, 40}, kBarBack);
  auto& bar =
      GameObject::Create("LoadingBar", &barBack.GetGameObject()).AddComponent<engine::Image>();
  bar.GetGameObject().AddComponent<engine::RectTransform>().Stretch();
  bar.SetColor({0.2f, 0.85f, 0.35f, 1});
  bar.Filled(true);
  bar.FillAmount(0);
  level.LoadingBar = &bar;
  level.LoadingText = &Label("LoadingText", loading, kCentre, {0, -120}, {300, 80}, "00%", 56);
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
