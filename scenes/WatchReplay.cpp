/*
 * Keeps the chosen replay speed and at most one pending request, and builds the buttons that
 * change them. Both values outlive the screen, so a new screen's caption starts at the speed last
 * picked.
 */
#include "scenes/WatchReplay.h"

#include <string>

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "engine/ui/Widgets.h"

namespace scenes::watch {
namespace {
namespace ui = engine::ui;

int speed = 1;
std::optional<int> requested;

std::string SpeedCaption() {
  return std::to_string(speed) + "X";
}
}  // namespace

int Speed() {
  return speed;
}

void CycleSpeed() {
  speed = speed >= 4 ? 1 : speed * 2;
}

void Request() {
  // The speed is copied now: cycling it afterwards doesn't alter a pending request, while a second
  // request replaces the first.
  requested = speed;
}

std::optional<int> TakeRequest() {
  const std::optional<int> taken = requested;
  // Cleared on reading, so one press is handed out once.
  requested.reset();
  return taken;
}

void AddButtons(engine::GameObject& screen, float y) {
  ui::CaptionedButton("WatchReplay", screen, {{-110, y}, {580, 100}}, "WATCH REPLAY",
                      ui::HudButton(), "Text")
      .OnClick()
      .AddListener([] { Request(); });
  engine::Button& pace = ui::CaptionedButton("ReplaySpeed", screen, {{300, y}, {200, 100}},
                                             SpeedCaption(), ui::HudButton(), "Text");
  engine::Ref<engine::Text> caption = pace.GetGameObject().GetComponentInChildren<engine::Text>();
  pace.OnClick().AddListener([caption] {
    CycleSpeed();
    if (caption) caption->SetText(SpeedCaption());
  });
}

}  // namespace scenes::watch
