/*
 * Plays scripted taps and swipes as touches, moving each gesture from waiting to down to done as
 * BeforeFrame is called with the current time.
 */
#include "app/PointerGestures.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace app {
namespace {

// Touches of scripts use ids far from the mouse and from real fingers.
constexpr int kFirstPointerId = 1000;

engine::Vec2 ToWindow(float x, float y) {
  // Gestures measure y downward and this call takes it upward, so y 200 becomes 880.
  const engine::Rect r = engine::UISystem::Get().ReferenceToScreen({x, 1080 - y, 0, 0});
  return {r.x, r.y};
}

}  // namespace

void ScriptedPointers::BeforeFrame(double now) {
  for (std::size_t i = 0; i < gestures.size(); ++i) {
    const PointerGesture& g = gestures[i];
    const int id = kFirstPointerId + static_cast<int>(i);
    if (stage[i] == 0 && now >= g.time) {
      engine::Input::SetPointer(id, ToWindow(g.fromX, g.fromY), true);
      stage[i] = 1;
    } else if (stage[i] == 1) {
      // A tap lifts on the call after it went down. A swipe is halfway 0.075 seconds after its
      // start time.
      const float t =
          g.IsTap() ? 1 : static_cast<float>(std::min(1.0, (now - g.time) / kSwipeSeconds));
      const bool lifts = t >= 1;
      engine::Input::SetPointer(
          id, ToWindow(g.fromX + (g.toX - g.fromX) * t, g.fromY + (g.toY - g.fromY) * t), !lifts);
      if (lifts) stage[i] = 2;
    }
  }
}

}  // namespace app
