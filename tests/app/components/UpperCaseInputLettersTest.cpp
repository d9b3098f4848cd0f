/*
 * Types text into an input field and checks that the attached component shows its letters as
 * capitals, leaving digits, spaces and punctuation alone.
 */
#include <gtest/gtest.h>

#include "app/components/UpperCaseInputLetters.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/localisation/Culture.h"

namespace {

TEST(UpperCaseInputLettersTest, TypedLettersBecomeCapitals) {
  const std::pair<const char*, const char*> cases[] = {
      {"abc2", "ABC2"},
      {"Zé-ü", "ZÉ-Ü"},  // letters beyond ASCII in the current culture
      {"12 ?", "12 ?"},
  };
  for (const auto& [typed, shown] : cases) {
    platform::testing::DeviceFixture fixture;
    auto object = platform::SceneObject::Create("Code");
    auto field = object->AddComponent<platform::ui::InputField>();
    object->AddComponent<UpperCaseInputLetters>()->input = field;
    // Gives the component a frame with its field assigned before typing begins.
    fixture.Frame();
    field->ActivateInputField();
    field->TypeText(typed);
    EXPECT_EQ(field->GetText(), shown);
  }
}

}  // namespace
