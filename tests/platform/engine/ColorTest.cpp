/*
 * Checks the constants, interpolation and arithmetic of Color, alpha included. Results are
 * compared through ExactlyEquals, because == accepts small differences and would hide them; the
 * inputs are mostly fractions that floats hold exactly.
 */
#include <gtest/gtest.h>

#include "platform/engine/Color.h"

namespace platform {
namespace {

TEST(ColorTest, DefaultIsClearAndConstants) {
  EXPECT_TRUE(Color().ExactlyEquals(Color::Clear()));
  EXPECT_TRUE(Color::Clear().ExactlyEquals({0, 0, 0, 0}));
  EXPECT_TRUE(Color::White().ExactlyEquals({1, 1, 1, 1}));
  EXPECT_TRUE(Color::Black().ExactlyEquals({0, 0, 0, 1}));
  EXPECT_TRUE(Color::Red().ExactlyEquals({1, 0, 0, 1}));
  EXPECT_TRUE(Color::Green().ExactlyEquals({0, 1, 0, 1}));
  EXPECT_TRUE(Color::Blue().ExactlyEquals({0, 0, 1, 1}));
  // Three components give an opaque colour, whereas the default constructor gives alpha 0.
  EXPECT_EQ(Color(0.2f, 0.4f, 0.6f).a, 1.0f);
}

TEST(ColorTest, LerpClampsPerComponent) {
  EXPECT_TRUE(Color::Lerp(Color::Black(), Color::White(), 0.5f).ExactlyEquals({0.5f, 0.5f, 0.5f, 1}));
  EXPECT_TRUE(Color::Lerp(Color::Red(), Color::Blue(), 2).ExactlyEquals(Color::Blue()));
  EXPECT_TRUE(Color::Lerp(Color::Red(), Color::Blue(), -1).ExactlyEquals(Color::Red()));
  EXPECT_TRUE(Color::Lerp(Color::Clear(), Color::Green(), 0.25f).ExactlyEquals({0, 0.25f, 0, 0.25f}));
  // 0 + 2 × 0.5 reaches 1, while alpha stays 1 because both ends have it.
  EXPECT_TRUE(Color::LerpUnclamped(Color::Black(), Color(0.5f, 0.5f, 0.5f), 2).ExactlyEquals(Color::White()));
}

TEST(ColorTest, ArithmeticAndEquality) {
  Color c(0.5f, 0.25f, 1, 0.5f);
  EXPECT_TRUE((c * Color(0.5f, 1, 0, 1)).ExactlyEquals({0.25f, 0.25f, 0, 0.5f}));
  // Blue becomes 2: arithmetic doesn't clamp to 1.
  EXPECT_TRUE((c * 2).ExactlyEquals({1, 0.5f, 2, 1}));
  EXPECT_TRUE((2 * c).ExactlyEquals(c + c));
  EXPECT_TRUE((c - c).ExactlyEquals(Color::Clear()));
  EXPECT_TRUE((c / 2).ExactlyEquals({0.25f, 0.125f, 0.5f, 0.25f}));
  // The tolerance of == lies between 9e-6 and 2e-5 per component.
  EXPECT_TRUE(c == Color(0.5f, 0.25f, 1, 0.5f + 9e-6f));
  EXPECT_FALSE(c == Color(0.5f, 0.25f, 1, 0.5f + 2e-5f));
  EXPECT_TRUE(c != Color(0.5f, 0.25f, 1, 0.5f + 2e-5f));
}

}  // namespace
}  // namespace platform
