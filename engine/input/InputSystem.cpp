/*
 * Turns input injected at arbitrary moments into answers that hold for a whole frame. Setters
 * change raw state and latch presses; BeginFrame later commits that into held, down and up.
 * Pointers live in slots that carry state between frames and are copied at commit into
 * framePointers, a compact list for queries. Axes bypass the commit and change at once.
 */
#include "engine/input/InputSystem.h"

#include <algorithm>
#include <cmath>

namespace engine {

void InputSystem::Control::Set(bool pressed) {
  raw = pressed;
  // A release leaves the latch set, so a tap that begins and ends between two commits gives down
  // in one frame and up in the next.
  if (pressed) latched = true;
}

void InputSystem::Control::Commit() {
  // A press seen since the last commit counts for this frame even if already released.
  const bool now = raw || latched;
  // Both edges compare against the previous frame's held, so they must be computed before it is
  // overwritten.
  down = now && !held;
  up = !now && held;
  held = now;
  latched = false;
}

InputSystem::InputSystem() {
  buttons.reserve(8);
  axes.reserve(8);
  pendingText.reserve(64);
  frameText.reserve(64);
}

InputSystem::~InputSystem() = default;

InputSystem& InputSystem::Get() {
  return Engine::Get().GetSystem<InputSystem>();
}

void InputSystem::BeginFrame() {
  for (auto& k : keys) k.Commit();
  for (auto& b : pad) b.Commit();
  CommitPointers();
  // Text appended after this point, by PointerStage handlers too, lands in the emptied buffer and
  // shows up next frame.
  frameText.swap(pendingText);
  pendingText.clear();
  pointerStage.Raise();
  for (auto& b : buttons) b.control.Commit();
}

void InputSystem::CommitPointers() {
  pointerCount = 0;
  for (auto& slot : slots) {
    if (!slot.used) continue;
    slot.control.Commit();
    slot.state.position = slot.rawPosition;
    slot.state.held = slot.control.held;
    slot.state.down = slot.control.down;
    slot.state.up = slot.control.up;
    // The frame of release is listed too, so queries can see up; a finger's slot is freed one
    // commit later.
    if (slot.state.held || slot.state.up) framePointers[pointerCount++] = slot.state;
    // Fingers are forgotten once lifted; the mouse keeps its position.
    if (!slot.state.held && !slot.state.up && !slot.control.raw && slot.state.id != kMousePointer)
      slot.used = false;
  }
  std::sort(framePointers.begin(), framePointers.begin() + pointerCount,
            [](const PointerState& a, const PointerState& b) { return a.id < b.id; });
}

const InputSystem::Control* InputSystem::FindButton(std::string_view name) const {
  for (const auto& b : buttons)
    if (b.name == name) return &b.control;
  return nullptr;
}

InputSystem::Control& InputSystem::ButtonControl(std::string_view name) {
  for (auto& b : buttons)
    if (b.name == name) return b.control;
  // Growth can move the controls, so a reference returned earlier must not be kept across a call
  // with a new name.
  buttons.push_back({std::string(name), {}});
  return buttons.back().control;
}

float InputSystem::AxisValue(std::string_view name) const {
  for (const auto& a : axes)
    if (a.name == name) return a.value;
  return 0;
}

void InputSystem::SetAxisValue(std::string_view name, float value) {
  // NaN would pass through clamp, so non-finite input becomes 0.
  value = std::isfinite(value) ? std::clamp(value, -1.0f, 1.0f) : 0.0f;
  for (auto& a : axes)
    if (a.name == name) {
      a.value = value;
      return;
    }
  axes.push_back({std::string(name), value});
}

void InputSystem::SetPointer(int id, Vec2 pos, bool pressed) {
  PointerSlot* target = nullptr;
  for (auto& slot : slots)
    if (slot.used && slot.state.id == id) {
      target = &slot;
      break;
    }
  if (!target) {
    if (!pressed && id != kMousePointer) return;  // a finger we never saw going down
    for (auto& slot : slots)
      if (!slot.used) {
        slot = PointerSlot{};
        slot.used = true;
        slot.state.id = id;
        target = &slot;
        break;
      }
    if (!target) return;
  }
  target->rawPosition = pos;
  target->control.Set(pressed);
}

const PointerState* InputSystem::FindPointer(int id) const {
  for (std::size_t i = 0; i < pointerCount; ++i)
    if (framePointers[i].id == id) return &framePointers[i];
  return nullptr;
}

Vec2 InputSystem::LastPosition(int id) const {
  if (const PointerState* p = FindPointer(id)) return p->position;
  for (const auto& slot : slots)
    if (slot.used && slot.state.id == id) return slot.state.position;
  return {0, 0};
}

// held is left alone, so the next commit still reports up for whatever was held.
void InputSystem::ReleaseAll() {
  for (auto& k : keys) k.raw = k.latched = false;
  for (auto& b : pad) b.raw = b.latched = false;
  for (auto& b : buttons) b.control.raw = b.control.latched = false;
  for (auto& a : axes) a.value = 0;
  for (auto& slot : slots) slot.control.raw = slot.control.latched = false;
}

}  // namespace engine
