/*
 * Records the input of each frame and puts it back when a run is replayed. CaptureInput writes the
 * held controls by name, and InputRecorder appends one such frame at each BeginFrame. InputPlayer
 * works in two steps: BeforeFrame chooses the frame and injects its pointers and clicks, then
 * BeginFrame overwrites the keys, buttons and axes.
 */
#include "app/ReplayInput.h"

#include <algorithm>
#include <string>

#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"
#include "engine/input/Input.h"
#include "engine/input/InputSystem.h"
#include "engine/ui/UISystem.h"

namespace app {
namespace {
// Keys, pad buttons and virtual buttons share one list of held names; the prefix keeps the pad's
// names apart.
constexpr std::string_view kPadPrefix = "pad:";

engine::Vec2 ScreenSize() {
  const engine::UISystem& ui = engine::UISystem::Get();
  // At least 1 each way, because CaptureInput divides by these sizes.
  return {static_cast<float>(std::max(1, ui.ScreenWidth())),
          static_cast<float>(std::max(1, ui.ScreenHeight()))};
}

// The edges come from comparing the new state with the old, so held must be assigned last. A
// control held for two frames has down set in the first only, and up in the frame after.
void Press(engine::InputSystem::Control& control, bool held) {
  control.down = held && !control.held;
  control.up = !held && control.held;
  control.held = held;
}

bool Holds(const replay::InputFrame& frame, std::string_view name) {
  return std::find(frame.held.begin(), frame.held.end(), name) != frame.held.end();
}
}  // namespace

replay::InputFrame CaptureInput() {
  const engine::InputSystem& input = engine::InputSystem::Get();
  replay::InputFrame frame;
  for (int k = 0; k < engine::kKeyCount; ++k)
    if (input.KeyControl(static_cast<engine::Key>(k)).held)
      frame.held.emplace_back(engine::KeyName(static_cast<engine::Key>(k)));
  for (int b = 0; b < engine::kGamepadButtonCount; ++b)
    if (input.PadControl(static_cast<engine::GamepadButton>(b)).held)
      frame.held.push_back(std::string(kPadPrefix) + std::string(engine::GamepadButtonName(
                                                         static_cast<engine::GamepadButton>(b))));
  for (const auto& button : input.Buttons())
    if (button.control.held) frame.held.push_back(button.name);
  for (const auto& axis : input.Axes())
    if (axis.value != 0) frame.axes.push_back({axis.name, axis.value});
  const engine::Vec2 screen = ScreenSize();
  // Positions are kept as fractions of the screen: x 640 in a width of 1280 is stored as 0.5 and
  // played at 960 in a width of 1920.
  for (const engine::PointerState& p : input.Pointers())
    frame.pointers.push_back({p.id, p.position.x / screen.x, p.position.y / screen.y, p.held});
  return frame;
}

void InputRecorder::BeginFrame() {
  frames.push_back(CaptureInput());
  frames.back().clicks = std::move(pendingClicks);
  pendingClicks.clear();
}

void InputRecorder::SceneUnloading(engine::Scene& scene) {
  if (runSceneUnloading) runSceneUnloading(scene.Name());
}

void InputPlayer::BeforeFrame(long next) {
  // Kept even when it lies outside the recording, so that BeginFrame makes the same test and
  // leaves the live input alone as well.
  frame = next;
  if (frame < 0 || frame >= recorded.Frames()) return;
  engine::Input::ReleaseAll();
  const engine::Vec2 screen = ScreenSize();
  for (const replay::PointerSample& p : recorded.inputs[static_cast<std::size_t>(frame)].pointers)
    engine::Input::SetPointer(p.id, {p.x * screen.x, p.y * screen.y}, p.pressed);
  for (const std::string& name : recorded.inputs[static_cast<std::size_t>(frame)].clicks)
    engine::UISystem::Get().ClickNamed(name);
}

void InputPlayer::BeginFrame() {
  if (frame < 0 || frame >= recorded.Frames()) return;
  engine::InputSystem& input = engine::InputSystem::Get();
  const replay::InputFrame& now = recorded.inputs[static_cast<std::size_t>(frame)];
  for (int k = 0; k < engine::kKeyCount; ++k) {
    const auto key = static_cast<engine::Key>(k);
    Press(input.KeyControl(key), Holds(now, engine::KeyName(key)));
  }
  for (int b = 0; b < engine::kGamepadButtonCount; ++b) {
    const auto button = static_cast<engine::GamepadButton>(b);
    Press(input.PadControl(button),
          Holds(now, std::string(kPadPrefix) + std::string(engine::GamepadButtonName(button))));
  }
  // A held name that is neither a key nor a pad name belongs to a virtual button. It is looked up
  // before the next loop, which reaches only what Buttons() lists.
  for (const std::string& name : now.held)
    if (!engine::KeyFromName(name) && name.rfind(kPadPrefix, 0) != 0) input.ButtonControl(name);
  for (const auto& button : input.Buttons())
    Press(input.ButtonControl(button.name), Holds(now, button.name));
  // CaptureInput leaves out axes at 0, so every axis is cleared first; otherwise one missing from
  // the recorded frame would keep its live value.
  for (const auto& axis : input.Axes()) input.SetAxisValue(axis.name, 0);
  for (const replay::AxisSample& axis : now.axes) input.SetAxisValue(axis.name, axis.value);
}

}  // namespace app
