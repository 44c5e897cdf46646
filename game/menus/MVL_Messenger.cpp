/*
 * Shows a message text and, for the two purchase-related types, opens the matching window and
 * closes the other.
 */
#include "game/menus/internal/MVL_Messenger.h"

#include "engine/ui/Text.h"

void MVL_Messenger::ShowMessage(const std::string& msg,
                                Moravel::DevelopmentKit::MessageType winType) {
  using Moravel::DevelopmentKit::MessageType;
  auto set = [](const engine::Ref<engine::GameObject>& window, bool active) {
    if (engine::GameObject* object = window.Get()) object->SetActive(active);
  };
  // Any other type leaves both windows as they are and changes only the text.
  if (winType == MessageType::PurchaseWindow) {
    set(RunOutMoneyWindow, false);
    set(PurchaseWindow, true);
  } else if (winType == MessageType::RunOutOfMoney) {
    set(PurchaseWindow, false);
    set(RunOutMoneyWindow, true);
  }
  if (engine::Text* text = MsgText.Get()) text->SetText(msg);
}

void MVL_Messenger::MakeMeDeactive() {
  GetGameObject().SetActive(false);
}
