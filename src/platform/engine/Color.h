/*
 * Holds a colour as four floats and offers arithmetic, comparison and blending on it. The
 * operators do not clamp, so sums and scaled colours may leave [0, 1]. Of the two blends, Lerp
 * limits t and then hands over to LerpUnclamped.
 */
#pragma once

#include "platform/engine/Math.h"

namespace platform {

// A colour as float RGBA, nominally in [0, 1]. Default-constructed it is Clear (0, 0, 0, 0), the
// value a zero-initialised field holds. == follows the vectors' rule: squared distance below
// 9.99999944e-11.
struct Color {
  float r = 0;
  float g = 0;
  float b = 0;
  float a = 0;

  constexpr Color() = default;
  // Alpha defaults to opaque 1 here, whereas the default constructor leaves it 0.
  constexpr Color(float r, float g, float b, float a = 1) : r(r), g(g), b(b), a(a) {}

  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
  static constexpr Color Red() { return {1, 0, 0, 1}; }
  static constexpr Color Green() { return {0, 1, 0, 1}; }
  static constexpr Color Blue() { return {0, 0, 1, 1}; }

  // Compared with a squared distance: one channel off by 0.000005 gives 2.5e-11 and still counts
  // as equal, off by 0.001 gives 1e-6 and does not.
  static constexpr float SQR_EQUALITY_THRESHOLD = 9.99999944e-11f;

  constexpr Color operator+(Color o) const { return {r + o.r, g + o.g, b + o.b, a + o.a}; }
  constexpr Color operator-(Color o) const { return {r - o.r, g - o.g, b - o.b, a - o.a}; }
  // Component-wise product (tinting).
  constexpr Color operator*(Color o) const { return {r * o.r, g * o.g, b * o.b, a * o.a}; }
  constexpr Color operator*(float s) const { return {r * s, g * s, b * s, a * s}; }
  constexpr Color operator/(float s) const { return {r / s, g / s, b / s, a / s}; }
  friend constexpr Color operator*(float s, Color c) { return c * s; }

  // Being tolerant, equality is not transitive. A NaN channel makes the result false, even against
  // the same colour.
  constexpr bool operator==(Color o) const {
    Color d = *this - o;
    return d.r * d.r + d.g * d.g + d.b * d.b + d.a * d.a < SQR_EQUALITY_THRESHOLD;
  }
  // No tolerance: use it where the smallest change must be noticed.
  constexpr bool ExactlyEquals(Color o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }

  // A t outside [0, 1] extrapolates: a channel going from 0.2 to 0.6 at t = 1.5 gives 0.8.
  static constexpr Color LerpUnclamped(Color from, Color to, float t) {
    return {from.r + (to.r - from.r) * t, from.g + (to.g - from.g) * t, from.b + (to.b - from.b) * t,
            from.a + (to.a - from.a) * t};
  }
  // Component-wise, t clamped to [0, 1].
  static Color Lerp(Color from, Color to, float t) { return LerpUnclamped(from, to, math::Clamp01(t)); }
};

}  // namespace platform
