// The settings screen's rows for ways to play and to see: each a button that steps through its
// choices and names the one in use. A change holds at once (the text size shows on this very
// screen); SAVE keeps them.
#include <functional>
#include <iterator>
#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"
#include "game/audio/AccessSettings.h"
#include "scenes/menus/MenuPanels.h"

namespace scenes::menu {
namespace {

namespace ui = engine::ui;

std::string TouchCaption(EndlessTouch touch) {
  switch (touch) {
    case EndlessTouch::Buttons:
      return "PADS";
    case EndlessTouch::TapHalves:
      return "TAP SIDES";
    case EndlessTouch::Swipe:
      return "SWIPE";
  }
  return "PADS";
}

struct Row {
  const char* name;
  const char* label;
  std::function<std::string()> caption;
  std::function<void()> step;
};

}  // namespace

void BuildAccessOptions(engine::GameObject& frame, float top) {
  const Row rows[] = {
      {"EndlessTouchBtn", "RUN CONTROLS",
       [] { return TouchCaption(AccessSettings::Current().endlessTouch); },
       [] {
         EndlessTouch& t = AccessSettings::Current().endlessTouch;
         t = t == EndlessTouch::Buttons     ? EndlessTouch::TapHalves
             : t == EndlessTouch::TapHalves ? EndlessTouch::Swipe
                                            : EndlessTouch::Buttons;
       }},
      {"RaceSteeringBtn", "RACE STEERING",
       [] {
         return std::string(AccessSettings::Current().raceSteering == RaceSteering::Drag ? "DRAG"
                                                                                         : "PADS");
       },
       [] {
         RaceSteering& r = AccessSettings::Current().raceSteering;
         r = r == RaceSteering::Buttons ? RaceSteering::Drag : RaceSteering::Buttons;
       }},
      {"MirroredBtn", "CONTROLS LAYOUT",
       [] { return std::string(AccessSettings::Current().mirrored ? "LEFT HAND" : "RIGHT HAND"); },
       [] { AccessSettings::Current().mirrored = !AccessSettings::Current().mirrored; }},
      {"TextSizeBtn", "TEXT SIZE",
       [] { return std::to_string(AccessSettings::Current().textSize) + " %"; },
       [] {
         int& size = AccessSettings::Current().textSize;
         size = size == 100 ? 125 : size == 125 ? 150 : 100;
       }},
      {"ReducedMotionBtn", "REDUCED MOTION",
       [] { return std::string(AccessSettings::Current().reducedMotion ? "ON" : "OFF"); },
       [] { AccessSettings::Current().reducedMotion = !AccessSettings::Current().reducedMotion; }},
      {"HighContrastBtn", "HIGH CONTRAST HUD",
       [] { return std::string(AccessSettings::Current().highContrast ? "ON" : "OFF"); },
       [] { AccessSettings::Current().highContrast = !AccessSettings::Current().highContrast; }},
  };
  // Three columns of two rows, ways to play above ways to see: a label over its button.
  constexpr float kColumnX = 450, kRowPitch = 170;
  constexpr int kColumns = 3;
  for (int i = 0; i < static_cast<int>(std::size(rows)); ++i) {
    const Row& row = rows[i];
    const engine::Vec2 at{(i % kColumns - 1) * kColumnX, top - (i / kColumns) * kRowPitch};
    ui::Label(std::string(row.name) + "Label", frame, {at + engine::Vec2{0, 55}, {420, 50}},
              row.label, 34);
    engine::Button& button =
        ui::CaptionedButton(row.name, frame, {at - engine::Vec2{0, 20}, {400, 90}}, row.caption());
    // The screen is built switched off, so its caption is looked for among inactive objects.
    engine::Ref<engine::Text> caption =
        button.GetGameObject().GetComponentInChildren<engine::Text>(true);
    button.OnClick().AddListener([caption, step = row.step, label = row.caption] {
      step();
      AccessSettings::Apply();
      if (engine::Text* text = caption.Get()) text->SetText(label());
    });
  }
}

}  // namespace scenes::menu
