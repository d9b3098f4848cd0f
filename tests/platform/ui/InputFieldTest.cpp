/*
 * Types into a focused input field and checks the text it keeps and the events it raises. The
 * fixture constructor builds the field with its text component and with listeners that collect
 * value changes and submits; a test configures the field, focuses it by a tap and then calls
 * TypeText. Focus comes first, since text typed into an unfocused field is refused with a warning.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include "UiTestSupport.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Text.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

class InputFieldTest : public ::testing::Test {
 protected:
  InputFieldTest() {
    auto canvas = fixture.MakeCanvas("Canvas");
    auto object = fixture.MakeRect("Field", canvas, 0, 0, 400, 100);
    field = object->AddComponent<ui::InputField>();
    auto label = fixture.MakeRect("Text", object, 0, 0, 400, 100, false);
    field->textComponent = label->AddComponent<ui::Text>();
    field->onValueChanged.AddListener([this](const std::string& text) { changes.push_back(text); });
    field->onSubmit.AddListener([this](const std::string& text) { submitted.push_back(text); });
  }

  // The tap at (10, 10) lies within the 400 by 100 field, so focus comes through the event system
  // as it would from a finger.
  void Focus() { fixture.Events().Tap({10, 10}); }

  UiFixture fixture;
  Ref<ui::InputField> field;
  std::vector<std::string> changes;
  std::vector<std::string> submitted;
};

struct FilterCase {
  const char* name;
  ui::CharacterValidation validation;
  const char* typed;
  const char* expected;
};

class InputFieldFilterTest : public InputFieldTest, public ::testing::WithParamInterface<FilterCase> {};

TEST_P(InputFieldFilterTest, KeepsOnlyWhatTheValidationAllows) {
  field->characterValidation = GetParam().validation;
  Focus();
  field->TypeText(GetParam().typed);
  EXPECT_EQ(field->GetText(), GetParam().expected);
}

// Characters are judged against the text so far: in "-12-3.4a" the second minus, the dot and the
// letter drop out, leaving -1234. Name also changes letters, turning jOHN into John.
INSTANTIATE_TEST_SUITE_P(
    Cases, InputFieldFilterTest,
    ::testing::Values(FilterCase{"None", ui::CharacterValidation::None, "a-1 é!", "a-1 é!"},
                      FilterCase{"Integer", ui::CharacterValidation::Integer, "-12-3.4a", "-1234"},
                      FilterCase{"IntegerMinusOnlyFirst", ui::CharacterValidation::Integer, "5-", "5"},
                      FilterCase{"Decimal", ui::CharacterValidation::Decimal, "-1.2.3", "-1.23"},
                      FilterCase{"Alphanumeric", ui::CharacterValidation::Alphanumeric, "ab C-9_é", "abC9"},
                      FilterCase{"Name", ui::CharacterValidation::Name, "  jOHN  smith1", "John Smith"},
                      FilterCase{"Email", ui::CharacterValidation::EmailAddress, "a..b@@c d.e", "a.b@cd.e"},
                      FilterCase{"Digit", ui::CharacterValidation::Digit, "-4x2", "42"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(InputFieldTest, PerCharacterHookReplacesOrDropsAndOverridesTheValidation) {
  field->characterValidation = ui::CharacterValidation::Digit;
  // Returning 0 drops the character. Subtracting 32 turns a lowercase ASCII letter into its
  // capital, and the result stands although Digit alone would refuse it.
  field->onValidateInput = [](const std::string&, int, char32_t c) -> char32_t {
    if (c == U'!') return 0;
    return c >= U'a' && c <= U'z' ? c - 32 : c;
  };
  Focus();
  field->TypeText("ab!3");
  EXPECT_EQ(field->GetText(), "AB3");
  EXPECT_THAT(changes, ElementsAre("A", "AB", "AB3")) << "one value change per accepted character";
}

TEST_F(InputFieldTest, CharacterLimitCountsCharactersNotBytes) {
  field->characterLimit = 6;
  Focus();
  // Å takes two bytes in UTF-8, so the six characters kept here are seven bytes.
  field->TypeText("ÅBCDEFG");
  EXPECT_EQ(field->GetText(), "ÅBCDEF");
  field->SetText("0123456789");
  EXPECT_EQ(field->GetText(), "012345") << "text set from code is cut to the limit too";
  EXPECT_EQ(field->textComponent->PlainText(), "012345");
}

TEST_F(InputFieldTest, BytesThatAreNotUtf8ShowAsOneReplacementCharacterEach) {
  Focus();
  // The literal is split because b is a hex digit: written on, \x80b would be read as one escape.
  field->TypeText(
      "a\xC0\xAF\xED\xA0\x80"
      "b\xC3");
  // Five bad bytes lie between a and b and one follows b, giving five marks and then one.
  EXPECT_EQ(field->GetText(), "a\uFFFD\uFFFD\uFFFD\uFFFD\uFFFDb\uFFFD")
      << "an overlong form, a surrogate, a cut sequence";
}

TEST_F(InputFieldTest, TypingNeedsFocusAndSubmitEndsIt) {
  field->TypeText("x");
  EXPECT_EQ(field->GetText(), "");
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Warning, "not focused"));

  Focus();
  ASSERT_TRUE(field->IsFocused());
  field->TypeText("AB12");
  field->Backspace();
  field->Submit();
  EXPECT_THAT(submitted, ElementsAre("AB1"));
  EXPECT_FALSE(field->IsFocused());
}

TEST_F(InputFieldTest, PressingElsewhereEndsEditing) {
  std::vector<std::string> ended;
  field->onEndEdit.AddListener([&](const std::string& text) { ended.push_back(text); });
  Focus();
  field->TypeText("hi");
  // Outside the field, so the press takes the focus away; onEndEdit reports the text although
  // Submit was never called.
  fixture.Events().Tap({900, 1900});
  EXPECT_FALSE(field->IsFocused());
  EXPECT_THAT(ended, ElementsAre("hi"));
}

TEST_F(InputFieldTest, NonInteractableFieldCannotBeFocused) {
  field->SetInteractable(false);
  Focus();
  EXPECT_FALSE(field->IsFocused());
}

}  // namespace
}  // namespace platform::testing
