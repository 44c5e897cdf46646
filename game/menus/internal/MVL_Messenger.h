#pragma once
// A message window with two looks: the purchase window and the run-out-of-money window, both
// children of it, sharing one message text. Fields are set in the layout.
#include <string>

#include "engine/core/Behaviour.h"
#include "engine/core/GameObject.h"
#include "engine/core/Object.h"
#include "game/core/DevelopmentKitEnums.h"

namespace engine {
class Text;
}

class MVL_Messenger : public engine::Behaviour {
 public:
  // Shows the look of winType, hides the other, then sets the text.
  void ShowMessage(const std::string& msg, Moravel::DevelopmentKit::MessageType winType);
  // Deactivates the window's own object.
  void MakeMeDeactive();

  engine::Ref<engine::GameObject> PurchaseWindow;
  engine::Ref<engine::GameObject> RunOutMoneyWindow;
  engine::Ref<engine::Text> MsgText;
};
