/*
 * Turns typed characters and pointer events into edits of one UTF-8 string. Typing and backspacing
 * decode the text to code points, change its end and pass the result to Apply, the one place that
 * stores text and updates the text component, placeholder and listeners. Keyboard calls need
 * focus: a click gives it, and submitting, deselecting or disabling takes it away.
 */
#include "platform/ui/InputField.h"

#include "platform/engine/Device.h"
#include "platform/engine/Utf8.h"
#include "platform/ui/EventSystem.h"

namespace platform::ui {
namespace {

// Bytes that are not well-formed UTF-8 read as U+FFFD, one per byte, so typing never fails.
std::u32string DecodeReplacing(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    Utf8Char next = DecodeUtf8At(text, i);
    out.push_back(next.length > 0 ? next.codePoint : U'\uFFFD');
    // When nothing could be decoded the length is not positive, so a step of one byte keeps the
    // loop moving.
    i += next.length > 0 ? next.length : 1;
  }
  return out;
}

bool IsDigit(char32_t c) {
  return c >= U'0' && c <= U'9';
}
bool IsAsciiLetter(char32_t c) {
  return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}
char32_t ToUpper(char32_t c) {
  return c >= U'a' && c <= U'z' ? c - 32 : c;
}
char32_t ToLower(char32_t c) {
  return c >= U'A' && c <= U'Z' ? c + 32 : c;
}

}  // namespace

char32_t InputField::Validate(CharacterValidation validation, const std::u32string& text, int pos, char32_t c) {
  const auto size = static_cast<int>(text.size());
  switch (validation) {
    case CharacterValidation::None: return c;
    case CharacterValidation::Digit: return IsDigit(c) ? c : 0;
    case CharacterValidation::Integer:
    case CharacterValidation::Decimal: {
      bool hasMinus = !text.empty() && text.front() == U'-';
      // Nothing may go in front of a leading minus: with "-5", a digit is refused at position 0
      // and accepted at position 1.
      if (IsDigit(c)) return pos == 0 && hasMinus ? 0 : c;
      if (c == U'-') return pos == 0 && !hasMinus ? c : 0;
      if (c == U'.' && validation == CharacterValidation::Decimal)
        return text.find(U'.') == std::u32string::npos && !(pos == 0 && hasMinus) ? c : 0;
      return 0;
    }
    case CharacterValidation::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
    case CharacterValidation::Name: {
      // The start of the text counts as following a space, so the first letter is raised: typing
      // "aNN bOB" gives "Ann Bob".
      char32_t before = pos > 0 && pos <= size ? text[static_cast<std::size_t>(pos - 1)] : U' ';
      if (IsAsciiLetter(c)) return before == U' ' ? ToUpper(c) : ToLower(c);
      if (c == U' ') return before != U' ' && pos > 0 ? c : 0;
      if (c == U'\'') return before != U' ' && before != U'\'' && pos > 0 ? c : 0;
      return 0;
    }
    case CharacterValidation::EmailAddress: {
      if (IsDigit(c) || IsAsciiLetter(c)) return c;
      if (c == U'@') return text.find(U'@') == std::u32string::npos ? c : 0;
      static constexpr std::u32string_view ALLOWED = U"!#$%&'*+-/=?^_`{|}~.";
      if (ALLOWED.find(c) == std::u32string_view::npos) return 0;
      if (c == U'.') {
        // The start counts as following a dot, so a dot is refused there as well as right after
        // another dot.
        char32_t before = pos > 0 && pos <= size ? text[static_cast<std::size_t>(pos - 1)] : U'.';
        return before == U'.' ? 0 : c;
      }
      return c;
    }
  }
  return 0;
}

void InputField::Apply(std::string text, bool notify) {
  std::u32string characters = DecodeReplacing(text);
  // The limit counts code points, not bytes, so a cut never splits a character. Text within the
  // limit is stored byte for byte, malformed bytes included.
  if (characterLimit > 0 && characters.size() > static_cast<std::size_t>(characterLimit)) {
    characters.resize(static_cast<std::size_t>(characterLimit));
    text = EncodeUtf8(characters);
  }
  // Compared after the cut, so new text that differs only beyond the limit tells no one.
  if (text == text_) return;
  text_ = std::move(text);
  if (textComponent) textComponent->SetText(text_);
  if (placeholder) placeholder->SetEnabled(text_.empty());
  if (notify) onValueChanged.Invoke(text_);
}

void InputField::SetText(std::string text) {
  Apply(std::move(text), true);
}

void InputField::SetTextWithoutNotify(std::string text) {
  Apply(std::move(text), false);
}

void InputField::ActivateInputField() {
  focused_ = true;
}

void InputField::DeactivateInputField() {
  if (!focused_) return;
  // Cleared before the listeners run, so a repeated or nested call returns at once and end-edit
  // fires once per focus.
  focused_ = false;
  onEndEdit.Invoke(text_);
}

bool InputField::CanEdit(const char* what) const {
  if (focused_ && IsActiveAndEnabled() && IsInteractable()) return true;
  Device::Current().GetLog().Warning(std::string("InputField::") + what + " : '" + GetSceneObject().Path() +
                                     "' is not focused or not interactable; input ignored");
  return false;
}

void InputField::TypeText(std::string_view utf8) {
  if (!CanEdit("TypeText")) return;
  for (char32_t typed : DecodeReplacing(utf8)) {
    // Decoded again for each character, because a value-changed listener may have replaced the
    // text in between.
    std::u32string characters = DecodeReplacing(text_);
    int position = static_cast<int>(characters.size());
    // A hook replaces the built-in validation altogether; what it returns is not validated again.
    char32_t c = onValidateInput ? onValidateInput(text_, position, typed)
                                 : Validate(characterValidation, characters, position, typed);
    if (c == 0) continue;
    // Refusing here leaves a text already over the limit, say after the limit was lowered, as it
    // is instead of letting Apply cut it.
    if (characterLimit > 0 && characters.size() >= static_cast<std::size_t>(characterLimit)) continue;
    characters.push_back(c);
    Apply(EncodeUtf8(characters), true);
  }
}

void InputField::Backspace() {
  if (!CanEdit("Backspace")) return;
  std::u32string characters = DecodeReplacing(text_);
  if (characters.empty()) return;
  characters.pop_back();
  Apply(EncodeUtf8(characters), true);
}

void InputField::Submit() {
  if (!CanEdit("Submit")) return;
  onSubmit.Invoke(text_);
  // Submit listeners have run by now, ahead of end-edit. The explicit deactivation afterwards
  // covers a field that was focused without being selected.
  EventSystem::Current().SetSelected({});
  DeactivateInputField();
}

void InputField::OnPointerDown(PointerEventData& eventData) {
  Selectable::OnPointerDown(eventData);
}

void InputField::OnPointerClick(PointerEventData& /*eventData*/) {
  if (IsActiveAndEnabled() && IsInteractable()) ActivateInputField();
}

void InputField::OnDeselect() {
  Selectable::OnDeselect();
  DeactivateInputField();
}

void InputField::OnDisable() {
  Selectable::OnDisable();
  DeactivateInputField();
}

}  // namespace platform::ui
