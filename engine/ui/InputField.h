#pragma once
// A one-line text entry. A click on it gives it the focus; while focused it takes the text
// typed through the input layer (Input::InjectText) at the caret, Backspace deletes before the
// caret, the left and right arrows move it, and Return or Escape or a pointer going down
// elsewhere ends the edit. Lengths and the caret count characters (UTF-8 code points).
// Value-changed listeners run on every change of the text; end-edit listeners when an edit
// ends, with the final text.
#include <string>

#include "engine/core/Object.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEvent.h"

namespace engine {

class InputField : public Selectable {
 public:
  const std::string& GetText() const { return text; }
  // Cut to the character limit; moves the caret to the end.
  void SetText(std::string value);
  // 0 means no limit.
  int CharacterLimit() const { return characterLimit; }
  void CharacterLimit(int value);
  int CaretPosition() const { return caret; }
  void CaretPosition(int value);
  int Length() const;

  bool IsFocused() const { return focused; }
  void ActivateInputField();
  void DeactivateInputField();

  // The label that shows the text (kept in step when set; its rich text is switched off).
  void TextComponent(Text* label);
  Text* TextComponent() const { return label.Get(); }

  UIEvent<const std::string&>& OnValueChanged() { return onValueChanged; }
  UIEvent<const std::string&>& OnEndEdit() { return onEndEdit; }

  // Applies this frame's keyboard entry; called by the UI system while focused.
  void ProcessKeyboard();

  void PointerUp(Vec2 referencePos, bool inside) override;
  void FocusLost() override;

 protected:
  void OnDisable() override;

 private:
  void Changed();

  std::string text;
  int characterLimit = 0;
  int caret = 0;
  bool focused = false;
  Ref<Text> label;
  UIEvent<const std::string&> onValueChanged;
  UIEvent<const std::string&> onEndEdit;
};

}  // namespace engine
