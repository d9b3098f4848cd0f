#include <gtest/gtest.h>

#include <optional>
#include <string>

#include "platform/engine/Utf8.h"

namespace platform {
namespace {

TEST(Utf8Test, DecodesWellFormedTextAndRefusesEveryMalformedSequence) {
  struct Case {
    const char* why;
    std::string bytes;
    std::optional<std::u32string> expected;
  };
  const Case cases[] = {
      {"empty", "", U""},
      {"ASCII", "Guest#A2", U"Guest#A2"},
      {"two bytes, lowest", "\xC2\x80", U"\u0080"},
      {"two bytes", "caf\xC3\xA9", U"caf\u00E9"},
      {"three bytes, lowest", "\xE0\xA0\x80", U"\u0800"},
      {"three bytes, last before the surrogates", "\xED\x9F\xBF", U"\uD7FF"},
      {"three bytes, first after the surrogates", "\xEE\x80\x80", U"\uE000"},
      {"three bytes, highest", "\xEF\xBF\xBF", U"\uFFFF"},
      {"four bytes, lowest", "\xF0\x90\x80\x80", U"\U00010000"},
      {"four bytes, highest", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
      {"NUL is a character", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
      {"overlong NUL", "\xC0\x80", std::nullopt},
      {"overlong two bytes", "\xC1\xBF", std::nullopt},
      {"overlong three bytes", "\xE0\x9F\xBF", std::nullopt},
      {"overlong four bytes", "\xF0\x8F\xBF\xBF", std::nullopt},
      {"high surrogate", "\xED\xA0\x80", std::nullopt},
      {"low surrogate", "\xED\xBF\xBF", std::nullopt},
      {"above U+10FFFF", "\xF4\x90\x80\x80", std::nullopt},
      {"five-byte lead", "\xF8\x88\x80\x80\x80", std::nullopt},
      {"lead FF", "\xFF", std::nullopt},
      {"stray continuation", "a\x80", std::nullopt},
      {"cut two bytes", "caf\xC3", std::nullopt},
      {"cut four bytes", "\xF0\x9F\x98", std::nullopt},
      {"lead followed by ASCII", "\xC3(", std::nullopt},
  };
  for (const auto& c : cases) {
    std::u32string decoded = U"untouched";
    bool ok = DecodeUtf8(c.bytes, decoded);
    EXPECT_EQ(ok, c.expected.has_value()) << c.why;
    EXPECT_EQ(decoded, c.expected.value_or(U"untouched")) << c.why;
    if (c.expected) {
      EXPECT_EQ(EncodeUtf8(*c.expected), c.bytes) << c.why;
    }
  }
}

TEST(Utf8Test, ReadsOneCodePointAtAPositionAndGivesNoLengthForBadBytes) {
  const std::string text = "a\xC3\xA9\xE2\x82\xAC\xF0\x9F\x98\x80\x80";
  EXPECT_EQ(DecodeUtf8At(text, 0).codePoint, U'a');
  EXPECT_EQ(DecodeUtf8At(text, 0).length, 1u);
  EXPECT_EQ(DecodeUtf8At(text, 1).codePoint, U'\u00E9');
  EXPECT_EQ(DecodeUtf8At(text, 1).length, 2u);
  EXPECT_EQ(DecodeUtf8At(text, 3).codePoint, U'\u20AC');
  EXPECT_EQ(DecodeUtf8At(text, 3).length, 3u);
  EXPECT_EQ(DecodeUtf8At(text, 6).codePoint, U'\U0001F600');
  EXPECT_EQ(DecodeUtf8At(text, 6).length, 4u);
  EXPECT_EQ(DecodeUtf8At(text, 2).length, 0u);
  EXPECT_EQ(DecodeUtf8At(text, 10).length, 0u);
}

}  // namespace
}  // namespace platform
