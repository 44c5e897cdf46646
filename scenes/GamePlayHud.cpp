// The race screen of the level races: heads-up display, driving controls, countdown and the
// pause, complete, lost and loading screens.
#include <string>

#include "engine/audio/AudioSource.h"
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
#include "game/audio/ClipLibrary.h"
#include "game/levels/ButtonPressRelay.h"
#include "game/levels/CarHealth.h"
#include "game/levels/Counter.h"
#include "game/levels/LapTimer.h"
#include "game/levels/LevelHud.h"
#include "game/levels/LevelRace.h"
#include "game/levels/MVL_GamePlay.h"
#include "game/levels/SceneEffects.h"
#include "game/levels/commonScript.h"
#include "game/menus/NumberCounterSystem.h"
#include "game/monetization/SafeArea.h"
#include "packages/vehicle/VehicleDashboard.h"
#include "scenes/ControlLayout.h"
#include "scenes/GamePlayBuild.h"
#include "scenes/HighContrastHud.h"
#include "scenes/HudCues.h"
#include "scenes/HudLayouts.h"
#include "scenes/HudTextEdge.h"
#include "scenes/RaceLostReason.h"
#include "scenes/RaceOneThumb.h"
#include "scenes/RaceReadouts.h"
#include "scenes/WatchReplay.h"

namespace scenes::gameplay {
namespace {

using engine::GameObject;

namespace ui = engine::ui;

// Opacity of the hit tint at about a third, so the road stays visible through it.
constexpr float kHitFlashAlpha = 0.35f;

// Escape (also a gamepad's Start and Back) pauses the race and resumes it, as the pause button
// and RESUME do, for a player without a touch screen.
class RacePauseKey : public engine::Behaviour {
 public:
  engine::Ref<MVL_GamePlay> level;

 protected:
  // The phase is tested with else-if, so a press that has just paused the race can't resume it in
  // the same frame. In phases other than Racing and Paused the key does nothing.
  void Update() override {
    MVL_GamePlay* race = level.Get();
    if (!race || !engine::Input::GetKeyDown(engine::Key::Escape)) return;
    if (race->CurrentPhase() == MVL_GamePlay::Phase::Racing)
      race->OnClickPauseButton();
    else if (race->CurrentPhase() == MVL_GamePlay::Phase::Paused)
      race->OnClickResume();
  }
};

// Makes a button in the HUD style and attaches one click handler. The button is returned so a
// caller can add further listeners, as the reset button does.
template <class F>
engine::Button& ButtonWith(const std::string& name, GameObject& parent, const ui::Placement& at,
                           const std::string& caption, F onClick) {
  engine::Button& button = ui::CaptionedButton(name, parent, at, caption, ui::HudButton(), "Text");
  button.OnClick().AddListener(onClick);
  return button;
}

// A framed screen whose dimmed backdrop covers the whole window.
GameObject& Screen(const std::string& name, GameObject& canvas, const std::string& title) {
  GameObject& screen = ui::FramedScreen(name, canvas, title, 820, 320);
  screen.AddComponent<SafeArea>();
  return screen;
}

// Flashes the screen and shakes the health readout whenever the player's car loses health.
class HealthDropCue : public engine::Behaviour {
 public:
  engine::Ref<CarHealth> health;
  engine::Ref<HitFlash> hit;

 protected:
  // Compares the health with the value of the previous frame. A fall from 3 to 2 triggers the
  // flash; a rise from 2 to 3 only updates the stored value. The first pass just records the
  // starting health, so there is nothing to compare it with yet.
  void LateUpdate() override {
    const CarHealth* car = health.Get();
    if (!car) return;
    if (shown && car->MyHealth() < last)
      if (HitFlash* flash = hit.Get()) flash->Trigger();
    last = car->MyHealth();
    shown = true;
  }

 private:
  int last = 0;
  bool shown = false;
};

// Builds a caption and a value at the same height and puts the counter on the value's own object.
// The value reads "0" until the counter changes it.
NumberCounterSystem& CounterRow(GameObject& screen, const std::string& name,
                                const std::string& caption, float y) {
  ui::Label(name + "Label", screen, {{-170, y}, {420, 70}}, caption, 40);
  engine::Text& value = ui::Label(name, screen, {{230, y}, {260, 70}}, "0", 52);
  auto& counter = value.GetGameObject().AddComponent<NumberCounterSystem>();
  counter.Text = &value;
  return counter;
}

}  // namespace

// Builds everything under one canvas, with the HUD and the full screens as siblings. The
// controllers passed in get references to the parts they drive, and the buttons call back into
// them. The caller must have set race.manager before this, because the lost screen copies it.
RaceScreen BuildRaceScreen(MVL_GamePlay& level, CarHealth& health, commonScript& hub,
                           LevelRace& race) {
  const HudLayout layout(kRaceHudFile, RaceHudSlots());
  const AccessSettings& access = AccessSettings::Current();
  // Placement by slot name, with the player's mirrored setting applied. Pieces placed through this
  // follow that setting; the screens further down use fixed coordinates and don't.
  auto at = [&](const std::string& name) {
    return ControlPlacement(layout, name, access.mirrored);
  };
  auto font = [&](const std::string& name) { return layout.FontSize(name); };
  GameObject& canvas = GameObject::Create("GamePlayCanvas");
  canvas.AddComponent<engine::Canvas>();
  GameObject& hud = GameObject::Create("Hud", &canvas);
  hud.AddComponent<engine::RectTransform>().Stretch();
  const ui::Palette& palette = ui::CurrentTheme().palette;
  const auto left = engine::TextAnchor::MiddleLeft, right = engine::TextAnchor::MiddleRight;
  // The name serves three purposes: the object's name, its slot in the layout and the key of its
  // font size. Renaming a label therefore means renaming its slot too.
  auto label = [&](const char* name, const std::string& text,
                   engine::TextAnchor align = engine::TextAnchor::MiddleCenter) -> engine::Text& {
    return ui::Label(name, hud, at(name), text, font(name), align);
  };
  // The button handlers outlive this function, so they capture these references by value and test
  // them before each call; a click without a controller then does nothing.
  engine::Ref<MVL_GamePlay> levelRef(&level);
  engine::Ref<CarHealth> healthRef(&health);
  engine::Ref<commonScript> hubRef(&hub);

  // A hit tints the whole window for a moment, under the readouts.
  engine::Image& flash = ui::Cover(
      "HitFlash", hud, {palette.magnet.r, palette.magnet.g, palette.magnet.b, kHitFlashAlpha});
  // The tint covers the whole window, so it must not catch touches. It starts hidden and is handed
  // to HitFlash below.
  flash.RaycastTarget(false);
  flash.GetGameObject().SetActive(false);

  // Health and coins on the left, speed below them.
  label("HealthLabel", "HEALTH", left);
  // At least two digits, so a health of 5 is shown as "05". The text is the health at build time,
  // and snprintf cuts anything longer than seven characters to fit the buffer.
  char shownHealth[8];
  std::snprintf(shownHealth, sizeof shownHealth, "%02d", health.MyHealth());
  level.HealthText = &label("HealthText", shownHealth, left);
  ui::Icon("CoinIcon", hud, at("CoinIcon"), palette.coin);
  hub.CoinCollectText = &label("CoinCollectText", "0", left);
  engine::Text& speed = label("SpeedText", "0", right);
  label("KmhLabel", "KM/H", left);
  // The dashboard is an object of its own outside the canvas and reaches the HUD only through the
  // speed label.
  GameObject::Create("VehicleDashboard")
      .AddComponent<packages::vehicle::VehicleDashboard>()
      .SpeedText(&speed);

  // Position, lap and the lap clock across the top.
  auto& readouts = hud.AddComponent<LevelHud>();
  // LevelHud and LapTimer read from the same race. The dashes and the zero time are what shows
  // until they have something to write.
  readouts.race = &race;
  readouts.positionText = &label("positionText", "POS -");
  readouts.lapText = &label("lapText", "LAP -");
  label("LapTimeLabel", "LAP TIME", right);
  auto& clock = hud.AddComponent<LapTimer>();
  clock.race = &race;
  clock.level = &level;
  clock.lapTimeText = &label("lapTimeText", "0:00.0", left);
  label("BestLapLabel", "BEST LAP", right);
  clock.bestLapText = &label("bestLapText", "-", left);

  // Placed on the HUD and not on Controls, so it is present while the driving controls are still
  // hidden.
  ButtonWith("OnClickPauseButton", hud, at("OnClickPauseButton"), "II", [levelRef] {
    if (levelRef) levelRef->OnClickPauseButton();
  });
  hud.AddComponent<RacePauseKey>().level = levelRef;

  // Driving controls, shown when the countdown ends.
  GameObject& controls = GameObject::Create("Controls", &hud);
  controls.AddComponent<engine::RectTransform>().Stretch();
  // With drag steering, the drag area is built first and the pads it replaces are skipped in the
  // loop below; the remaining pads are built as usual.
  const bool dragSteering = access.raceSteering == RaceSteering::Drag;
  if (dragSteering) BuildDragSteering(controls);
  struct Pad {
    const char* name;
    const char* caption;
  } pads[] = {{"LEFT", "<"}, {"RIGHT", ">"}, {"BRAKE", "BRAKE"}, {"ACCELERATE", "GO"}};
  for (const Pad& pad : pads) {
    if (dragSteering && DragReplaces(pad.name)) continue;
    // The pad's name also leads to its slot and its input: "LEFT" is placed by "Controls/LEFT" and
    // acts as the virtual button "LEFT".
    const std::string slot = std::string("Controls/") + pad.name;
    const ui::Placement place = at(slot);
    GameObject& o = ui::Element(pad.name, controls, place);
    o.AddComponent<engine::Image>().SetColor(palette.touchPad);
    o.AddComponent<engine::VirtualButton>(pad.name);
    ui::Label("Text", o, {{0, 0}, place.size}, pad.caption, font(slot));
  }
  // Nitro: a held button (also the N key and the "NITRO" virtual button) and its bar.
  const ui::Placement nitroPlace = at("Controls/NitroBtn");
  GameObject& nitroObject = ui::Element("NitroBtn", controls, nitroPlace);
  nitroObject.AddComponent<engine::Image>().SetColor(palette.boost);
  auto& nitroButton = nitroObject.AddComponent<engine::Button>();
  ui::Label("Text", nitroObject, {{0, 0}, nitroPlace.size}, "NITRO", font("Controls/NitroBtn"));
  hub.nitrobutton = &nitroButton;
  auto& fade = nitroObject.AddComponent<ChangeAlpha>();
  fade.deltaTimeMultiplier = 3;
  auto& relay = nitroObject.AddComponent<ButtonPressRelay>();
  relay.button = &nitroButton;
  relay.inputName = "N";
  engine::Ref<ChangeAlpha> fadeRef(&fade);
  // A press starts the nitro through the hub and then fades the button; the release below undoes
  // both. Each reference is tested by itself, so one missing part doesn't stop the other.
  relay.OnPress.Subscribe([hubRef, fadeRef] {
    if (hubRef) hubRef->onNitroButtonDown();
    if (fadeRef) fadeRef->ChangeImageAplpha(true);
  });
  relay.OnRelease.Subscribe([hubRef, fadeRef] {
    if (hubRef) hubRef->onNitroButtonUp();
    if (fadeRef) fadeRef->ChangeImageAplpha(false);
  });
  // The bar hangs on the HUD, so unlike the nitro button it is not hidden together with Controls.
  readouts.nitroFill =
      &ui::Bar("nitroFill", hud, at("nitroBack"), palette.boost, palette.hudBarBack, "nitroBack");
  label("NitroLabel", "NITRO");
  // Created with an empty handler because the real one needs a reference to the button itself,
  // which exists only after this call.
  engine::Button& resetButton =
      ButtonWith("ResetCar", controls, at("Controls/ResetCar"), "R", [] {});
  resetButton.OnClick().AddListener(
      [healthRef, button = engine::Ref<engine::Button>(&resetButton)] {
        if (healthRef) healthRef->ResetCar(button.Get());
      });
  // Switches off all the controls at once through their parent. Counter receives the same object
  // below.
  controls.SetActive(false);

  // The chain for a hit: HealthDropCue sees the health fall and triggers HitFlash, which has the
  // tint and the health readout to shake. HealthText must already be set here, since its
  // RectTransform is taken from it.
  auto& hitCues = hud.AddComponent<HitFlash>();
  hitCues.flash = &flash;
  hitCues.shaken = level.HealthText->GetGameObject().GetComponent<engine::RectTransform>();
  auto& healthCues = hud.AddComponent<HealthDropCue>();
  healthCues.health = &health;
  healthCues.hit = &hitCues;
  // Kept for the complete screen, whose results are built from the same standings.
  RaceStandings& standings = AddRaceReadouts(hud, race, layout);
  layout.KeepClear(hud.AddComponent<SafeArea>(), hud);

  // Countdown pictures.
  auto& counter = GameObject::Create("Counter", &hud).AddComponent<Counter>();
  // The three arrays run in parallel: index 0 is "3" in counter.Three and index 3 is "GO!" in
  // counter.Go. A change of order has to be made in all of them.
  const char* words[] = {"3", "2", "1", "GO!"};
  engine::Ref<engine::GameObject>* slots[] = {&counter.Three, &counter.Two, &counter.One,
                                              &counter.Go};
  const char* names[] = {"Three", "Two", "One", "Go"};
  for (int i = 0; i < 4; ++i) {
    engine::Text& word = ui::Label(names[i], hud, {{0, 40}, {600, 260}}, words[i], 220);
    *slots[i] = &word.GetGameObject();
    // The lights get the step number, 1 for "3" up to 4 for "GO!", and a flag that is true for
    // "GO!" alone.
    AddCountdownLights(word.GetGameObject(), i + 1, i == 3);
    // Only the words are hidden; the object carrying Counter stays active and holds the references
    // to them.
    word.GetGameObject().SetActive(false);
  }
  counter.Controls = &controls;

  // Pause.
  GameObject& pause = Screen("PauseScreen", canvas, "PAUSED");
  // The three buttons are 120 high and 150 apart, which leaves a gap of 30 between them.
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
  // Rows are 70 high and step down by 70, from 200 to -10, so they touch without overlapping. A
  // further row would run into the NEXT button at -100.
  level.LevelRewardVal = &CounterRow(complete, "LevelRewardVal", "LEVEL REWARD", 200);
  level.CollectedCoins = &CounterRow(complete, "CollectedCoins", "COINS COLLECTED", 130);
  level.TotalReward = &CounterRow(complete, "TotalReward", "TOTAL", 60);
  NumberCounterSystem& balance = CounterRow(complete, "CoinBalance", "YOUR COINS", -10);
  balance.NumberFormat = "D";
  level.CoinBalance = &balance;
  ButtonWith("OnClickNextButton", complete, {{0, -100}, {520, 100}}, "NEXT", [levelRef] {
    if (levelRef) levelRef->OnClickNextButton();
  });
  // Two buttons 400 wide centred at -205 and 205 leave a gap of 10 in the middle.
  ButtonWith("OnClickRestartButton", complete, {{-205, -215}, {400, 100}}, "RESTART", [levelRef] {
    if (levelRef) levelRef->OnClickRestartButton();
  });
  ButtonWith("OnClickHomeButton", complete, {{205, -215}, {400, 100}}, "HOME", [levelRef] {
    if (levelRef) levelRef->OnClickHomeButton();
  });
  watch::AddButtons(complete, -330);
  level.CompletePanel = &complete;
  // Needs the standings made with the race readouts, so the HUD has to be built before this
  // screen.
  AddRaceResults(complete, standings);

  GameObject& lost = Screen("LostPanel", canvas, "LEVEL FAILED");
  ButtonWith("OnClickRestartButton", lost, {{0, 40}, {520, 120}}, "RESTART", [levelRef] {
    if (levelRef) levelRef->OnClickRestartButton();
  });
  ButtonWith("OnClickHomeButton", lost, {{0, -110}, {520, 120}}, "HOME", [levelRef] {
    if (levelRef) levelRef->OnClickHomeButton();
  });
  watch::AddButtons(lost, -260);
  level.LostPanel = &lost;
  // Takes over the manager as it is now; a manager assigned to the race later would not reach this
  // component. The text is empty until there is a reason to show.
  auto& reason = lost.AddComponent<RaceLostReason>();
  reason.manager = race.manager;
  reason.text = &ui::Label("LostReasonText", lost, {{0, 175}, {860, 60}}, "", 40);

  // Made from a plain panel instead of Screen(), so the safe area and the hidden start are set
  // here by hand.
  GameObject& loading =
      ui::Panel("LoadingScreen", canvas, {{0, 0}, {1920, 1080}}, palette.hudLoading)
          .GetGameObject();
  ui::Label("LoadingTitle", loading, {{0, 100}, {800, 120}}, "LOADING", 72);
  engine::Image& bar =
      ui::Bar("LoadingBar", loading, {{0, -40}, {800, 40}}, palette.progress, palette.hudBarBack);
  // An empty bar to match the "00%" beside it.
  bar.FillAmount(0);
  level.LoadingBar = &bar;
  level.LoadingText = &ui::Label("LoadingText", loading, {{0, -120}, {300, 80}}, "00%", 56);
  loading.AddComponent<SafeArea>();
  loading.SetActive(false);
  level.LoadingScreen = &loading;

  // Sounds of the hub.
  GameObject& sounds = GameObject::Create("RaceSounds");
  // The nitro sound reuses the engine clip, raised to 1.6 times its pitch to stand out from the
  // motor. Like the other two sources it must not play on awake, or it would sound when the scene
  // opens.
  auto& nos = GameObject::Create("NoseAudioSource", &sounds).AddComponent<engine::AudioSource>();
  nos.PlayOnAwake(false);
  nos.Clip(ClipLibrary::Get("engine"));
  nos.Pitch(1.6f);
  // Over the car's own motor, so only a little of it.
  nos.Volume(0.25f);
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

  // Both run last, when all the HUD's texts and images, the countdown words included, are in
  // place. They are given the HUD and not the canvas, so the pause, complete, lost and loading
  // screens are not passed to them.
  EdgeHudTexts(hud);
  ApplyHighContrast(hud);
  // The scene builder uses the counter to attach the camera, the countdown sounds and the start of
  // engine and music.
  return {&counter, &controls};
}

}  // namespace scenes::gameplay
