#include "app/Session.h"

namespace app {

void ScriptedInput::BeforeFrame(double simulatedTime) {
  (void)simulatedTime;
  // Input and UI layers hook in here: presses hold for one frame, clicks go to named buttons.
}

}  // namespace app
