/*
 * Edits one line of UTF-8 text whose caret and limit count code points, so edits turn the caret
 * into a byte offset first. A release inside the field gives it the focus, ProcessKeyboard then
 * applies a frame's keys, and every end of an edit goes through DeactivateInputField. Text changes
 * end in Changed, which updates the label before the listeners run.
 */
#include "engine/ui/InputField.h"

#include <algorithm>

#include "engine/input/Input.h"
#include "engine/ui/UISystem.h"

namespace engine {
namespace {

bool IsContinuation(unsigned char c) {
  return (c & 0xC0) == 0x80;
}

// Length in bytes of the well-formed UTF-8 sequence at s[i], or 0 if it is malformed.
std::size_t SequenceLength(std::string_view s, std::size_t i) {
  const auto c = static_cast<unsigned char>(s[i]);
  // The lead byte's high bits give the length: 0xC3 >> 5 is 6, so two bytes. A stray continuation
  // byte such as 0x80 matches no case and gives 0.
  std::size_t n = c < 0x80           ? 1
                  : (c >> 5) == 0x6  ? 2
                  : (c >> 4) == 0xE  ? 3
                  : (c >> 3) == 0x1E ? 4
                                     : 0;
  // A sequence cut short by the end of the string counts as malformed.
  if (n == 0 || i + n > s.size()) return 0;
  for (std::size_t k = 1; k < n; ++k)
    if (!IsContinuation(static_cast<unsigned char>(s[i + k]))) return 0;
  return n;
}

int CountCodePoints(std::string_view s) {
  int n = 0;
  for (char c : s)
    if (!IsContinuation(static_cast<unsigned char>(c))) ++n;
  return n;
}

// Byte offset of code point index `index` (clamped to the end).
std::size_t ByteOffset(std::string_view s, int index) {
  std::size_t i = 0;
  for (int k = 0; k < index && i < s.size(); ++k) {
    // Steps over a lead byte, then its continuation bytes: after one two-byte character, index 1
    // is offset 2.
    ++i;
    while (i < s.size() && IsContinuation(static_cast<unsigned char>(s[i]))) ++i;
  }
  return i;
}

}  // namespace

int InputField::Length() const {
  return CountCodePoints(text);
}

void InputField::SetText(std::string value) {
  if (characterLimit > 0 && CountCodePoints(value) > characterLimit)
    value.resize(ByteOffset(value, characterLimit));
  const bool changed = value != text;
  text = std::move(value);
  caret = Length();
  if (changed) Changed();
}

void InputField::CharacterLimit(int value) {
  characterLimit = std::max(0, value);
  // SetText takes its own copy, cuts that and compares it with the uncut member, so the cut is
  // reported as a change.
  if (characterLimit > 0 && Length() > characterLimit) SetText(text);
}

void InputField::CaretPosition(int value) {
  caret = std::clamp(value, 0, Length());
}

void InputField::ActivateInputField() {
  if (focused || !IsInteractable()) return;
  focused = true;
  caret = Length();
  UISystem::Get().Focus(this);
}

void InputField::DeactivateInputField() {
  if (!focused) return;
  // Cleared before Focus is called, so a call back through FocusLost would return at once and the
  // end-edit listeners run once.
  focused = false;
  if (UISystem* ui = UISystem::Find(); ui && ui->FocusedField() == this) ui->Focus(nullptr);
  onEndEdit.Invoke(text);
}

void InputField::TextComponent(Text* value) {
  label = value;
  if (!value) return;
  // What is typed shows as typed, markup included.
  value->RichText(false);
  value->SetText(text);
}

void InputField::ProcessKeyboard() {
  if (!focused) return;
  bool changed = false;
  const std::string& typed = Input::InputString();
  for (std::size_t i = 0; i < typed.size();) {
    const std::size_t n = SequenceLength(typed, i);
    if (n == 0) {  // malformed byte: dropped
      ++i;
      continue;
    }
    const auto first = static_cast<unsigned char>(typed[i]);
    const bool control = n == 1 && (first < 0x20 || first == 0x7F);
    // Control characters are skipped here; the editing keys are handled below through GetKeyDown.
    // The limit is tested per character, so a long entry is taken up to the limit and the rest
    // dropped.
    if (!control && (characterLimit == 0 || Length() < characterLimit)) {
      text.insert(ByteOffset(text, caret), typed, i, n);
      ++caret;
      changed = true;
    }
    i += n;
  }
  if (Input::GetKeyDown(Key::Backspace) && caret > 0) {
    const std::size_t from = ByteOffset(text, caret - 1);
    text.erase(from, ByteOffset(text, caret) - from);
    --caret;
    changed = true;
  }
  if (Input::GetKeyDown(Key::LeftArrow)) caret = std::max(0, caret - 1);
  if (Input::GetKeyDown(Key::RightArrow)) caret = std::min(Length(), caret + 1);
  // One notification covers all of the frame's typing and deleting, and it comes before the
  // end-edit listeners.
  if (changed) Changed();
  if (Input::GetKeyDown(Key::Return) || Input::GetKeyDown(Key::Escape)) DeactivateInputField();
}

void InputField::PointerUp(Vec2 referencePos, bool inside) {
  Selectable::PointerUp(referencePos, inside);
  if (inside) ActivateInputField();
}

void InputField::FocusLost() {
  DeactivateInputField();
}

void InputField::OnDisable() {
  // Ending the edit first releases the focus and still reports the final text when the field is
  // switched off mid-edit.
  DeactivateInputField();
  Selectable::OnDisable();
}

void InputField::Changed() {
  if (Text* t = label.Get()) t->SetText(text);
  onValueChanged.Invoke(text);
}

}  // namespace engine
