#include "platform/ui/InputField.h"

#include "platform/engine/Device.h"
#include "platform/ui/EventSystem.h"

namespace platform::ui {
namespace {

// Invalid bytes decode to U+FFFD, one per byte.
std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  for (std::size_t i = 0; i < text.size();) {
    auto byte = static_cast<unsigned char>(text[i]);
    int length = byte < 0x80 ? 1 : (byte >> 5) == 0x6 ? 2 : (byte >> 4) == 0xE ? 3 : (byte >> 3) == 0x1E ? 4 : 0;
    char32_t code = length == 1 ? byte : length == 2 ? byte & 0x1F : length == 3 ? byte & 0x0F : byte & 0x07;
    bool valid = length > 0 && i + static_cast<std::size_t>(length) <= text.size();
    for (int k = 1; valid && k < length; ++k) {
      auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
      valid = (next >> 6) == 0x2;
      code = (code << 6) | (next & 0x3F);
    }
    if (!valid) {
      out.push_back(U'\uFFFD');
      ++i;
      continue;
    }
    out.push_back(code);
    i += static_cast<std::size_t>(length);
  }
  return out;
}

std::string EncodeUtf8(const std::u32string& text) {
  std::string out;
  for (char32_t c : text) {
    if (c < 0x80) {
      out.push_back(static_cast<char>(c));
    } else if (c < 0x800) {
      out.push_back(static_cast<char>(0xC0 | (c >> 6)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else if (c < 0x10000) {
      out.push_back(static_cast<char>(0xE0 | (c >> 12)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    } else {
      out.push_back(static_cast<char>(0xF0 | (c >> 18)));
      out.push_back(static_cast<char>(0x80 | ((c >> 12) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | ((c >> 6) & 0x3F)));
      out.push_back(static_cast<char>(0x80 | (c & 0x3F)));
    }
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
      if (IsDigit(c)) return pos == 0 && hasMinus ? 0 : c;
      if (c == U'-') return pos == 0 && !hasMinus ? c : 0;
      if (c == U'.' && validation == CharacterValidation::Decimal)
        return text.find(U'.') == std::u32string::npos && !(pos == 0 && hasMinus) ? c : 0;
      return 0;
    }
    case CharacterValidation::Alphanumeric: return IsDigit(c) || IsAsciiLetter(c) ? c : 0;
    case CharacterValidation::Name: {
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
        char32_t before = pos > 0 && pos <= size ? text[static_cast<std::size_t>(pos - 1)] : U'.';
        return before == U'.' ? 0 : c;
      }
      return c;
    }
  }
  return 0;
}

void InputField::Apply(std::string text, bool notify) {
  std::u32string characters = DecodeUtf8(text);
  if (characterLimit > 0 && characters.size() > static_cast<std::size_t>(characterLimit)) {
    characters.resize(static_cast<std::size_t>(characterLimit));
    text = EncodeUtf8(characters);
  }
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
  for (char32_t typed : DecodeUtf8(utf8)) {
    std::u32string characters = DecodeUtf8(text_);
    int position = static_cast<int>(characters.size());
    char32_t c = onValidateInput ? onValidateInput(text_, position, typed)
                                 : Validate(characterValidation, characters, position, typed);
    if (c == 0) continue;
    if (characterLimit > 0 && characters.size() >= static_cast<std::size_t>(characterLimit)) continue;
    characters.push_back(c);
    Apply(EncodeUtf8(characters), true);
  }
}

void InputField::Backspace() {
  if (!CanEdit("Backspace")) return;
  std::u32string characters = DecodeUtf8(text_);
  if (characters.empty()) return;
  characters.pop_back();
  Apply(EncodeUtf8(characters), true);
}

void InputField::Submit() {
  if (!CanEdit("Submit")) return;
  onSubmit.Invoke(text_);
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
