#pragma once

#include <cmath>

#include "platform/engine/Math.h"

namespace platform {

// A 2D vector of floats. == is the replicated-equality rule (squared distance below
// 9.99999944e-11); ExactlyEquals compares the components.
struct Vector2 {
  float x = 0;
  float y = 0;

  constexpr Vector2() = default;
  constexpr Vector2(float x, float y) : x(x), y(y) {}

  static constexpr Vector2 Zero() { return {0, 0}; }
  static constexpr Vector2 One() { return {1, 1}; }
  static constexpr Vector2 Up() { return {0, 1}; }
  static constexpr Vector2 Down() { return {0, -1}; }
  static constexpr Vector2 Left() { return {-1, 0}; }
  static constexpr Vector2 Right() { return {1, 0}; }

  // (1e-5)², the engine's threshold for "the same vector".
  static constexpr float SQR_EQUALITY_THRESHOLD = 9.99999944e-11f;
  // Below this magnitude a vector normalises to zero.
  static constexpr float NORMALIZE_THRESHOLD = 1e-5f;

  constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  friend constexpr Vector2 operator*(float s, Vector2 v) { return v * s; }
  Vector2& operator+=(Vector2 o) { return *this = *this + o; }
  Vector2& operator-=(Vector2 o) { return *this = *this - o; }
  Vector2& operator*=(float s) { return *this = *this * s; }
  Vector2& operator/=(float s) { return *this = *this / s; }

  constexpr bool operator==(Vector2 o) const { return SqrDistance(*this, o) < SQR_EQUALITY_THRESHOLD; }
  constexpr bool ExactlyEquals(Vector2 o) const { return x == o.x && y == o.y; }

  constexpr float SqrMagnitude() const { return x * x + y * y; }
  float Magnitude() const { return std::sqrt(SqrMagnitude()); }
  // Unit vector in the same direction; zero when the magnitude is 1e-5 or less.
  Vector2 Normalized() const {
    float magnitude = Magnitude();
    return magnitude > NORMALIZE_THRESHOLD ? *this / magnitude : Zero();
  }

  static constexpr Vector2 Scale(Vector2 a, Vector2 b) { return {a.x * b.x, a.y * b.y}; }
  static constexpr float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
  static constexpr float SqrDistance(Vector2 a, Vector2 b) { return (a - b).SqrMagnitude(); }
  static float Distance(Vector2 a, Vector2 b) { return (a - b).Magnitude(); }
  static constexpr Vector2 LerpUnclamped(Vector2 a, Vector2 b, float t) {
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
  static Vector2 Lerp(Vector2 a, Vector2 b, float t) { return LerpUnclamped(a, b, math::Clamp01(t)); }
  // current moved toward target by at most maxDistance; reaches target exactly.
  static Vector2 MoveTowards(Vector2 current, Vector2 target, float maxDistance) {
    Vector2 toTarget = target - current;
    float sqrDistance = toTarget.SqrMagnitude();
    if (sqrDistance == 0 || (maxDistance >= 0 && sqrDistance <= maxDistance * maxDistance)) return target;
    return current + toTarget / std::sqrt(sqrDistance) * maxDistance;
  }
};

}  // namespace platform
