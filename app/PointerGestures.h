#pragma once
// Scripted touches of --tap and --swipe (GestureOptions.h), mapped to the window the way the UI
// maps its own layout, so a gesture reaches the same controls at any window size. A gesture is
// a finger of its own: it goes down in the frame that starts at its time, and the UI hit-tests
// it like any other touch.
#include <vector>

#include "app/GestureOptions.h"

namespace app {

class ScriptedPointers {
 public:
  explicit ScriptedPointers(const std::vector<PointerGesture>& gestures) : gestures(gestures) {}
  void BeforeFrame(double now);

  // A swipe's finger moves from its start to its end over this long, then lifts.
  static constexpr double kSwipeSeconds = 0.15;

 private:
  const std::vector<PointerGesture>& gestures;
  std::vector<int> stage = std::vector<int>(gestures.size(), 0);  // 0 waiting, 1 down, 2 done
};

}  // namespace app
