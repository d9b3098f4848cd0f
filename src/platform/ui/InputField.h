#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "platform/ui/Selectable.h"
#include "platform/ui/Text.h"
#include "platform/ui/UiEvent.h"

namespace platform::ui {

enum class CharacterValidation { None, Integer, Decimal, Alphanumeric, Name, EmailAddress, Digit };

// An editable one-line text (UTF-8). A press focuses it; typed characters go to the focused field, each
// through the per-character hook when one is set (else through the validation), then the character limit.
class InputField : public Selectable, public IPointerClickHandler {
 public:
  // (text so far, insertion index in characters, typed character) → the character to insert, 0 to drop it.
  using ValidateInput = std::function<char32_t(const std::string& text, int charIndex, char32_t addedChar)>;

  UiEvent<const std::string&> onValueChanged;
  UiEvent<const std::string&> onSubmit;
  UiEvent<const std::string&> onEndEdit;
  ValidateInput onValidateInput;

  CharacterValidation characterValidation = CharacterValidation::None;
  // In characters; 0 for none.
  int characterLimit = 0;
  // Shows the text (and, while it is empty, the placeholder's own text stays as the scene set it).
  Ref<Text> textComponent;
  Ref<Graphic> placeholder;

  const std::string& GetText() const { return text_; }
  // Cut to the character limit; tells value-changed listeners when the text changes. No validation.
  void SetText(std::string text);
  void SetTextWithoutNotify(std::string text);

  bool IsFocused() const { return focused_; }
  void ActivateInputField();
  // Ends editing: end-edit listeners run.
  void DeactivateInputField();

  // What a keyboard sends to the focused field. Ignored (with a log line) when not focused or not interactable.
  void TypeText(std::string_view utf8);
  void Backspace();
  // The return key: submit and end-edit listeners run, and the field loses focus.
  void Submit();

  void OnPointerDown(PointerEventData& eventData) override;
  void OnPointerClick(PointerEventData& eventData) override;
  void OnDeselect() override;
  void OnDisable() override;

  // The validation rule for one character; 0 refuses it.
  static char32_t Validate(CharacterValidation validation, const std::u32string& text, int pos, char32_t c);

 private:
  bool CanEdit(const char* what) const;
  void Apply(std::string text, bool notify);

  std::string text_;
  bool focused_ = false;
};

}  // namespace platform::ui
