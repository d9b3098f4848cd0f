/*
 * Checks how markup becomes plain text and styled spans, and how the Text component applies
 * registered styles and sprites to it. The first half calls the RichText functions directly and
 * needs no device. The Text tests build a DeviceFixture first, since they register names in the
 * current style sheet and sprite library and read warnings from the device's log. A table covers
 * plain text, and a second one sends names through Escape and then Parse to show that they come
 * back unchanged.
 */
#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <stdexcept>

#include "platform/engine/EngineTestSupport.h"
#include "platform/render/SpriteLibrary.h"
#include "platform/ui/RichText.h"
#include "platform/ui/StyleSheet.h"
#include "platform/ui/Text.h"

namespace platform::testing {
namespace {

using ::testing::ElementsAre;

struct PlainCase {
  const char* markup;
  const char* plain;
};

class RichTextPlainTest : public ::testing::TestWithParam<PlainCase> {};

TEST_P(RichTextPlainTest, GivesWhatAPersonReads) {
  EXPECT_EQ(ui::RichText::Plain(GetParam().markup), GetParam().plain);
}

// Tags the parser does not know stay in the text, and so does a known tag with a bad value, though
// its closing tag still vanishes: "<color=nonsense>x</color>" reads "<color=nonsense>x". A sprite
// adds no characters, which leaves the blank before it at the end of "120 ". The uppercase tag
// changes the letters themselves, up to its closing tag.
INSTANTIATE_TEST_SUITE_P(Cases, RichTextPlainTest,
                         ::testing::Values(PlainCase{"<style=Qyr-H1>PLAY</style>", "PLAY"},
                                           PlainCase{"<b>Bo</b> <color=#FF0000AA>red</color>", "Bo red"},
                                           PlainCase{"120 <sprite name=\"SoftCurrency\">", "120 "},
                                           PlainCase{"<wave>hi</wave>", "<wave>hi</wave>"},
                                           PlainCase{"<color=nonsense>x</color>", "<color=nonsense>x"},
                                           PlainCase{"a < b > c", "a < b > c"}, PlainCase{"a<b", "a<b"},
                                           PlainCase{"one<br>two", "one\ntwo"},
                                           PlainCase{"<uppercase>mix</uppercase>ed", "MIXed"},
                                           PlainCase{"<noparse><b>x</b></noparse>", "<b>x</b>"}));

TEST(RichTextTest, RecordsStylesSpritesAndAttributes) {
  auto layout = ui::RichText::Parse(
      "<style=\"Qyr-Submit-Button\">GO <b>now</b></style> <sprite=\"Icons\" name=\"HardCurrency\"> "
      "<color=#00FF00>ok</color>");
  EXPECT_THAT(layout.styles, ElementsAre("Qyr-Submit-Button"));
  // The sprite is recorded by its name attribute, not by the "Icons" value given to the tag
  // itself.
  EXPECT_THAT(layout.sprites, ElementsAre("HardCurrency"));
  // A lower bound is enough, as the test does not fix how the blanks and the sprite between the
  // tags are split. It must be an ASSERT because the spans are indexed next.
  ASSERT_GE(layout.spans.size(), 4u);
  EXPECT_EQ(layout.spans[0].text, "GO ");
  EXPECT_EQ(layout.spans[0].style, "Qyr-Submit-Button");
  EXPECT_TRUE(layout.spans[1].bold);
  EXPECT_EQ(layout.spans.back().text, "ok");
  ASSERT_TRUE(layout.spans.back().color.has_value());
  // Six hex digits carry no alpha, and the colour comes out opaque.
  EXPECT_EQ(*layout.spans.back().color, Color(0, 1, 0, 1));
}

class EscapeTest : public ::testing::TestWithParam<const char*> {};

TEST_P(EscapeTest, OtherPlayersNamesReadExactlyAsTyped) {
  std::string name = GetParam();
  // The name sits inside a bold tag, so a "</b>" in it that still worked as markup would end the
  // bold early and vanish from the plain text.
  std::string markup = "<b>" + ui::RichText::Escape(name) + "</b> joined";
  auto layout = ui::RichText::Parse(markup);
  EXPECT_EQ(layout.plain, name + " joined");
  EXPECT_TRUE(layout.styles.empty());
  EXPECT_TRUE(layout.sprites.empty());
  for (const auto& span : layout.spans) {
    // The name may come back in several spans, so the check goes over them all and leaves out just
    // the unstyled tail.
    if (span.text != " joined") {
      EXPECT_TRUE(span.bold) << "the name's markup cannot close the surrounding tag";
    }
  }
}

// The names hold opening and closing tags, a cut-off "</" and the noparse tag in both letter
// cases. The empty name must leave exactly " joined".
INSTANTIATE_TEST_SUITE_P(Names, EscapeTest,
                         ::testing::Values("Bob", "<b>Bold</b>", "</b>", "<style=Qyr-H1>Big", "a</noparse><b>x",
                                           "x</NOPARSE>", "</", "<noparse>", "<sprite name=\"HardCurrency\">",
                                           "<color=#FF0000>", ""));

TEST(TextTest, UnknownStylesAndSpritesAreLoggedOnceAndDrawnWithout) {
  DeviceFixture fixture;
  ui::StyleSheet::Current().Register("Qyr-H1");
  render::SpriteLibrary::Current().Register("SoftCurrency");
  auto object = SceneObject::Create("Label");
  auto text = object->AddComponent<ui::Text>();
  // One registered and one unknown name of both kinds, so a warning for a registered one would
  // raise the count checked below.
  text->SetText("<style=Qyr-H1>a</style><style=Missing>b</style><sprite name=\"SoftCurrency\"><sprite name=\"Nope\">");
  text->SetText("<style=Missing>again</style>");
  EXPECT_EQ(text->GetText(), "<style=Missing>again</style>") << "the markup is kept as set";
  EXPECT_EQ(text->PlainText(), "again");
  // Styles belong to the latest text, so "Qyr-H1" from the first one is gone, and the unknown
  // style is not listed.
  EXPECT_TRUE(text->Styles().empty());
  // "Missing" is met in both texts but warned about once, and "Nope" gives the second warning.
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Warning), 2);
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Warning, "'Missing'"));
  EXPECT_TRUE(fixture.device.GetLog().Contains(LogType::Warning, "'Nope'"));
}

// A style's look reaches the spans it covers: its weight and size, and its colour unless the markup gives one.
TEST(TextTest, StyledSpansTakeTheirStylesLook) {
  DeviceFixture fixture;
  ui::StyleSheet::Current().Register("Qyr-Reward-H2", {1.5f, true, Color(1, 0.8f, 0, 1)});
  auto text = SceneObject::Create("Label")->AddComponent<ui::Text>();
  // Three spans are expected: "x" outside the style, "3 " with the style's look, and "coins" with
  // the style's weight and size but the colour of the inner tag.
  text->SetText("x<style=Qyr-Reward-H2>3 <color=#00FF00>coins</color></style>");
  const auto& spans = text->Spans();
  ASSERT_EQ(spans.size(), 3u);
  EXPECT_FALSE(spans[0].bold);
  // No colour at all, rather than some default one, marks a span that neither style nor markup has
  // coloured.
  EXPECT_FALSE(spans[0].color);
  EXPECT_EQ(spans[0].scale, 1);
  EXPECT_TRUE(spans[1].bold);
  EXPECT_EQ(spans[1].color, Color(1, 0.8f, 0, 1));
  EXPECT_EQ(spans[1].scale, 1.5f);
  EXPECT_TRUE(spans[2].bold);
  EXPECT_EQ(spans[2].color, Color(0, 1, 0, 1)) << "the markup's colour wins";
  EXPECT_EQ(spans[2].scale, 1.5f);
}

TEST(TextTest, AStyleNeedsANameAndAPositiveScale) {
  DeviceFixture fixture;
  auto& sheet = ui::StyleSheet::Current();
  EXPECT_THROW(sheet.Register(""), std::invalid_argument);
  EXPECT_THROW(sheet.Register("Qyr-H1", {0, false, std::nullopt}), std::invalid_argument);
  // The refused registration must leave no entry behind.
  EXPECT_FALSE(sheet.Has("Qyr-H1"));
  sheet.Register("Qyr-H1", {2, false, std::nullopt});
  // The second look replaces the first as a whole, so the scale goes from 2 to 1.25.
  sheet.Register("Qyr-H1", {1.25f, true, std::nullopt});
  ASSERT_TRUE(sheet.Find("Qyr-H1"));
  EXPECT_EQ(sheet.Find("Qyr-H1")->scale, 1.25f) << "registered again, a style takes the new look";
  EXPECT_FALSE(sheet.Find("Missing"));
}

TEST(TextTest, WithRichTextOffTheMarkupIsShown) {
  DeviceFixture fixture;
  auto text = SceneObject::Create("Label")->AddComponent<ui::Text>();
  // The switch is turned off before the text is set, so the markup is taken as literal characters
  // from the start.
  text->SetRichTextEnabled(false);
  text->SetText("<b>x</b>");
  EXPECT_EQ(text->PlainText(), "<b>x</b>");
}

}  // namespace
}  // namespace platform::testing
