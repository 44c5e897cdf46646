#pragma once
// Holds the input state of the running engine and fixes each frame's edges. Reach it through
// the static Input functions; use the system itself only to hook into the input stage.
#include <array>
#include <optional>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/Event.h"
#include "engine/input/Input.h"

namespace engine {

class InputSystem final : public System {
 public:
  InputSystem();
  ~InputSystem() override;

  // The running engine's input system (created on first use).
  static InputSystem& Get();

  // First of all systems: everything else sees this frame's input.
  int Order() const override { return -1000; }
  // Commits keys, gamepad, pointers and text, then raises PointerStage, then commits the
  // virtual buttons, so buttons held by on-screen controls in PointerStage count this frame.
  void BeginFrame() override;

  // Raised inside BeginFrame between the pointer and the virtual-button commit (the UI's
  // pointer handling runs here). Handlers may call Input::SetButtonHeld.
  Event<>& PointerStage() { return pointerStage; }

  struct Control {
    bool raw = false;      // injected state right now
    bool latched = false;  // pressed at some point since the last commit
    bool held = false;     // this frame
    bool down = false;
    bool up = false;
    void Set(bool pressed);
    void Commit();
  };
  struct NamedControl {
    std::string name;
    Control control;
  };
  struct Axis {
    std::string name;
    float value = 0;
  };
  struct PointerSlot {
    PointerState state;  // this frame's answers
    Control control;
    Vec2 rawPosition{0, 0};
    bool used = false;
  };

  // Query and injection back ends of Input.
  const Control& KeyControl(Key key) const { return keys[static_cast<std::size_t>(key)]; }
  Control& KeyControl(Key key) { return keys[static_cast<std::size_t>(key)]; }
  const Control& PadControl(GamepadButton b) const { return pad[static_cast<std::size_t>(b)]; }
  Control& PadControl(GamepadButton b) { return pad[static_cast<std::size_t>(b)]; }
  const Control* FindButton(std::string_view name) const;
  Control& ButtonControl(std::string_view name);
  // Every virtual button and axis named so far, in the order first seen (a recording walks them).
  std::span<const NamedControl> Buttons() const { return buttons; }
  std::span<const Axis> Axes() const { return axes; }
  float AxisValue(std::string_view name) const;
  void SetAxisValue(std::string_view name, float value);
  void SetPointer(int id, Vec2 pos, bool pressed);
  std::span<const PointerState> Pointers() const { return {framePointers.data(), pointerCount}; }
  const PointerState* FindPointer(int id) const;
  // This frame's position, else the last one known (the mouse keeps its position).
  Vec2 LastPosition(int id) const;
  void AppendText(std::string_view utf8) { pendingText.append(utf8); }
  const std::string& FrameText() const { return frameText; }
  void ReleaseAll();

  // Pointers beyond this many at once are ignored (ids are not limited).
  static constexpr std::size_t kMaxPointers = 16;

 private:
  void CommitPointers();

  std::array<Control, kKeyCount> keys{};
  std::array<Control, kGamepadButtonCount> pad{};
  std::vector<NamedControl> buttons;
  std::vector<Axis> axes;
  std::array<PointerSlot, kMaxPointers> slots{};
  std::array<PointerState, kMaxPointers> framePointers{};
  std::size_t pointerCount = 0;
  std::string pendingText;
  std::string frameText;
  Event<> pointerStage;
};

}  // namespace engine
