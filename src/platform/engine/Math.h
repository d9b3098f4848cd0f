#pragma once

#include <cmath>
#include <cstdint>
#include <limits>

// Scalar math the game relies on, in float unless a double overload says otherwise. Every
// function is plain IEEE arithmetic in a fixed order, so two devices agree bit for bit.
namespace platform::math {

inline constexpr float PI = 3.14159274f;
inline constexpr float DEG2RAD = PI * 2.0f / 360.0f;
inline constexpr float RAD2DEG = 57.29578f;
// Smallest positive float (a denormal); denormals are never flushed in our builds.
inline constexpr float EPSILON = std::numeric_limits<float>::denorm_min();

// value limited to [min, max]; NaN passes through.
inline float Clamp(float value, float min, float max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline int Clamp(int value, int min, int max) {
  if (value < min) return min;
  if (value > max) return max;
  return value;
}
inline float Clamp01(float value) {
  return Clamp(value, 0.0f, 1.0f);
}

// a + (b − a)·t, with t clamped to [0, 1] or not.
inline float LerpUnclamped(float a, float b, float t) {
  return a + (b - a) * t;
}
inline float Lerp(float a, float b, float t) {
  return LerpUnclamped(a, b, Clamp01(t));
}
// Where value lies between a and b, clamped to [0, 1]; 0 when a == b.
inline float InverseLerp(float a, float b, float value) {
  return a != b ? Clamp01((value - a) / (b - a)) : 0.0f;
}

// t wrapped into [0, length] (length > 0); rounding can give length itself.
inline float Repeat(float t, float length) {
  return Clamp(t - std::floor(t / length) * length, 0.0f, length);
}
// t bounced back and forth between 0 and length.
inline float PingPong(float t, float length) {
  t = Repeat(t, length * 2.0f);
  return length - std::fabs(t - length);
}

// current moved toward target by at most maxDelta; reaches target exactly.
inline float MoveTowards(float current, float target, float maxDelta) {
  float difference = target - current;
  if (std::fabs(difference) <= maxDelta) return target;
  return current + (difference > 0.0f ? maxDelta : -maxDelta);
}

// Equal within a relative 1e-6 (or eight of the smallest float near zero).
inline bool Approximately(float a, float b) {
  float scale = std::fmax(std::fabs(a), std::fabs(b));
  return std::fabs(b - a) < std::fmax(0.000001f * scale, EPSILON * 8.0f);
}

namespace detail {

// Round half to even without reading the floating-point environment; keeps the sign of zero.
template <typename F>
F RoundHalfEven(F value) {
  constexpr F INTEGRAL_FROM = F(1) / std::numeric_limits<F>::epsilon();  // 2^23 or 2^52
  if (!(std::fabs(value) < INTEGRAL_FROM)) return value;                 // integral, infinite or NaN
  F floor = std::floor(value);
  F fraction = value - floor;  // exact
  bool up = fraction > F(0.5) || (fraction == F(0.5) && std::fmod(floor, F(2)) != F(0));
  return std::copysign(up ? floor + F(1) : floor, value);
}

// An integral value to int32, saturating at the ends; NaN gives 0.
template <typename F>
int SaturateToInt(F integral) {
  if (std::isnan(integral)) return 0;
  if (integral <= F(-2147483648.0)) return std::numeric_limits<int>::min();
  if (integral >= F(2147483648.0)) return std::numeric_limits<int>::max();
  return static_cast<int>(integral);
}

}  // namespace detail

// Nearest integer, halves to the even neighbour: 0.5 → 0, 1.5 → 2, 2.5 → 2, −0.5 → −0.
inline float RoundToEven(float value) {
  return detail::RoundHalfEven(value);
}
inline double RoundToEven(double value) {
  return detail::RoundHalfEven(value);
}
// The int forms saturate at the int32 range and give 0 for NaN.
inline int RoundToEvenInt(float value) {
  return detail::SaturateToInt(detail::RoundHalfEven(value));
}
inline int RoundToEvenInt(double value) {
  return detail::SaturateToInt(detail::RoundHalfEven(value));
}
inline int FloorToInt(float value) {
  return detail::SaturateToInt(std::floor(value));
}
inline int FloorToInt(double value) {
  return detail::SaturateToInt(std::floor(value));
}
// Toward zero: 2.7 → 2, −2.7 → −2.
inline int TruncateToInt(float value) {
  return detail::SaturateToInt(std::trunc(value));
}
inline int TruncateToInt(double value) {
  return detail::SaturateToInt(std::trunc(value));
}

// An angle in degrees folded into (−180, 180]: 180 → 180, −180 → 180, 190 → −170.
inline float FoldAngle(float degrees) {
  float wrapped = Repeat(degrees, 360.0f);
  return wrapped > 180.0f ? wrapped - 360.0f : wrapped;
}
// Shortest signed turn from current to target, in (−180, 180] degrees.
inline float DeltaAngle(float current, float target) {
  return FoldAngle(target - current);
}

}  // namespace platform::math
