/*
 * Checks small stateless helpers for text, colours, markup and vectors by comparing each result
 * with a fixed expected value. The tables concentrate on edges such as sign changes, out-of-range
 * input and non-ASCII bytes.
 */
#include <gtest/gtest.h>

#include "app/common/ColorExtensionMethods.h"
#include "app/common/RichTextExtensionMethods.h"
#include "app/common/StringExtensionMethods.h"
#include "app/common/Vector3ExtensionMethods.h"

namespace {

using platform::Color;
using platform::Vector3;

// Groups are counted from the right, so the first group may be shorter: 12345 gives "12 345". No
// space is put before a full first group, as in "100", and the minus sign isn't counted as a
// digit.
TEST(StringExtensionMethodsTest, GroupsDigitsInThreesFromTheRight) {
  struct Case {
    int number;
    const char* expected;
  };
  for (auto [number, expected] :
       {Case{0, "0"}, Case{100, "100"}, Case{999, "999"}, Case{1000, "1 000"}, Case{12345, "12 345"},
        Case{1234567, "1 234 567"}, Case{2147483647, "2 147 483 647"}, Case{-1234, "-1 234"}}) {
    EXPECT_EQ(StringExtensionMethods::FormatWithSpaceSeparators(number), expected);
  }
}

TEST(StringExtensionMethodsTest, BlankTextsAndTrimmedAsciiCodes) {
  // The fourth text is split in two literals because a hex escape takes in all hex digits that
  // follow; joined up, C2 would become part of \xA9. Its two non-ASCII bytes are dropped, while
  // the inner space stays.
  struct Case {
    const char* text;
    bool blank;
    const char* trimmedAscii;
  } cases[] = {{"", true, ""},
               {" \t\r\n\v\f", true, ""},
               {" ABC234 ", false, "ABC234"},
               {"AB\xC3\xA9"
                "C2 34",
                false, "ABC2 34"},
               {"\xC3\x89", false, ""}};
  for (const auto& c : cases) {
    // The two helpers can disagree: the last text is not blank, yet nothing of it is left once its
    // non-ASCII bytes are removed.
    EXPECT_EQ(StringExtensionMethods::IsNullOrWhiteSpace(c.text), c.blank) << c.text;
    EXPECT_EQ(StringExtensionMethods::TrimmedAscii(c.text), c.trimmedAscii) << c.text;
  }
}

TEST(ColorExtensionMethodsTest, HexRoundsHalvesToEven) {
  struct Case {
    Color color;
    const char* expected;
  };
  // Channels are clamped to 0..1 and scaled by 255: 0.5 gives 127.5, which rounds to 128 or 80 in
  // hex, 0.2 gives 51 or 33, and 1.5 ends as FF.
  for (auto [color, expected] : {Case{{1, 1, 1, 1}, "#FFFFFFFF"}, Case{{0, 0, 0, 0}, "#00000000"},
                                 Case{{0.5f, 0, 1, 1}, "#8000FFFF"}, Case{{1.5f, -0.2f, 0.2f, 1}, "#FF0033FF"}}) {
    EXPECT_EQ(ColorExtensionMethods::ToHexString(color), expected);
  }
  EXPECT_TRUE(ColorExtensionMethods::WithAlpha({0.1f, 0.2f, 0.3f, 1}, 0.4f).ExactlyEquals({0.1f, 0.2f, 0.3f, 0.4f}));
}

TEST(RichTextTest, WrapsTextInMarkup) {
  EXPECT_EQ(StringExtensionMethods::WithRichTextColor("12", "#FF0000FF"), "<color=#FF0000FF>12</color>");
  // The Color overload must give the same markup as the hex string above, alpha digits included.
  EXPECT_EQ(StringExtensionMethods::WithRichTextColor("12", Color::Red()), "<color=#FF0000FF>12</color>");
  EXPECT_EQ(RichTextExtensionMethods::WithStyle("Play", "Qyr-Lobby-Button"), "<style=Qyr-Lobby-Button>Play</style>");
  EXPECT_EQ(RichTextExtensionMethods::WithStyle(1.5, "Qyr-HUD-Score"), "<style=Qyr-HUD-Score>1.5</style>");
  EXPECT_EQ(RichTextExtensionMethods::WithTag("x", "b"), "<b>x</b>");
  EXPECT_EQ(RichTextExtensionMethods::WithValueTag(42, "size", "120%"), "<size=120%>42</size>");
}

TEST(Vector3ExtensionMethodsTest, LerpsClampTAndMoveOnlyTheirComponent) {
  Vector3 v{1, 2, 3};
  Vector3 target{11, 12, 13};
  // A t of 2 counts as 1, so x stops at the target's 11; below, a t of -1 counts as 0 and leaves v
  // as it was.
  EXPECT_TRUE(Vector3ExtensionMethods::LerpX(v, target, 2).ExactlyEquals({11, 2, 3}));
  EXPECT_TRUE(Vector3ExtensionMethods::LerpX(v, target, -1).ExactlyEquals(v));
  EXPECT_TRUE(Vector3ExtensionMethods::LerpY(v, 4.0f, 0.5f).ExactlyEquals({1, 3, 3}));
  // Halfway from 3 to 13 is 8, and x and y keep their values.
  EXPECT_TRUE(Vector3ExtensionMethods::LerpZ(v, target, 0.5f).ExactlyEquals({1, 2, 8}));
  EXPECT_TRUE(Vector3ExtensionMethods::LerpTo(v, target, 5).ExactlyEquals(target));
  // The second component of a 2D vector maps to z, not y, in both directions; y becomes 0 on the
  // way up and is dropped on the way down.
  EXPECT_TRUE(Vector3ExtensionMethods::ToVector3({4, 5}).ExactlyEquals({4, 0, 5}));
  EXPECT_TRUE(Vector3ExtensionMethods::ToVector2(v).ExactlyEquals({1, 3}));
  EXPECT_TRUE(Vector3ExtensionMethods::WithY(v, 9).ExactlyEquals({1, 9, 3}));
}

}  // namespace
