#include "app/Session.h"
#include "engine/core/Log.h"
#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace app {
namespace {
// A button may not be reachable at the exact time asked (a scene still loading behind its
// panel); the click is retried for this long before it is reported as missing.
constexpr double kClickPatience = 1.0;
}  // namespace

void ScriptedInput::BeforeFrame(double now) {
  clickedNow.clear();
  pointers.BeforeFrame(now);
  for (std::size_t i = 0; i < options.presses.size(); ++i) {
    const TimedAction& press = options.presses[i];
    if (pressed[i] && !released[i]) {
      engine::Input::SetNamedHeld(press.name, false);
      released[i] = true;
    } else if (!pressed[i] && now >= press.time) {
      engine::Input::SetNamedHeld(press.name, true);
      pressed[i] = true;
    }
  }
  std::map<std::string, bool> wanted;
  for (const HeldAction& hold : options.holds)
    wanted[hold.name] = wanted[hold.name] || (now >= hold.from && now < hold.to);
  for (const auto& [name, held] : wanted) {
    bool& current = holding[name];
    if (current == held) continue;
    engine::Input::SetNamedHeld(name, held);
    current = held;
  }
  for (std::size_t i = 0; i < options.clicks.size(); ++i) {
    const TimedAction& click = options.clicks[i];
    if (clicked[i] || now < click.time) continue;
    if (engine::UISystem::Get().ClickNamed(click.name)) {
      clicked[i] = true;
      clickedNow.push_back(click.name);
    } else if (now >= click.time + kClickPatience) {
      engine::Debug::LogWarning("--click: no button named '" + click.name + "' to click");
      clicked[i] = true;
    }
  }
}

}  // namespace app
