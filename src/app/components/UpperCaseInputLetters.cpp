/*
 * Installs a validator that encodes the character as UTF-8, capitalises it as text and returns the
 * first code point of the result.
 */
#include "app/components/UpperCaseInputLetters.h"

#include "platform/engine/Utf8.h"
#include "platform/localisation/Culture.h"

void UpperCaseInputLetters::Start() {
  input->onValidateInput = [](const std::string&, int, char32_t addedChar) {
    std::string typed;
    platform::AppendUtf8(typed, addedChar);
    return platform::DecodeUtf8At(platform::Culture::Current().ToUpper(typed), 0).codePoint;
  };
}
