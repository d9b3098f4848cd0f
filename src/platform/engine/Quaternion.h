#pragma once

#include "platform/engine/Vector3.h"

namespace platform {

// A rotation as a unit quaternion (x, y, z, w), in the left-handed, y-up, z-forward frame.
// Default-constructed it is the identity. == is the replicated-equality rule: Dot above 0.999999
// (so q and −q, the same rotation, compare unequal, as the engine does).
struct Quaternion {
  float x = 0;
  float y = 0;
  float z = 0;
  float w = 1;

  constexpr Quaternion() = default;
  constexpr Quaternion(float x, float y, float z, float w) : x(x), y(y), z(z), w(w) {}

  static constexpr Quaternion Identity() { return {0, 0, 0, 1}; }

  static constexpr float DOT_EQUALITY_THRESHOLD = 1.0f - 0.000001f;

  // Rotation by Euler angles in degrees: around z, then x, then y (q = qY · qX · qZ).
  static Quaternion Euler(float xDegrees, float yDegrees, float zDegrees);
  static Quaternion Euler(Vector3 degrees) { return Euler(degrees.x, degrees.y, degrees.z); }
  // Euler angles in degrees, each in [0, 360), such that Euler(EulerAngles()) is this rotation.
  // Near x = ±90 (gimbal lock) z is 0 and y carries the whole turn about the vertical.
  Vector3 EulerAngles() const;

  // Rotation of degrees about axis (normalised here); the identity for a zero axis.
  static Quaternion AngleAxis(float degrees, Vector3 axis);
  // The shortest rotation that turns direction from onto direction to.
  static Quaternion FromToRotation(Vector3 from, Vector3 to);
  // Rotation whose forward is along forward and whose up is as near up as possible. The identity
  // for a zero forward; when up is parallel to forward, the shortest turn of Forward onto it.
  static Quaternion LookRotation(Vector3 forward, Vector3 up = Vector3::Up());

  // Composition: (a * b) * v == a * (b * v).
  constexpr Quaternion operator*(Quaternion r) const {
    return {w * r.x + x * r.w + y * r.z - z * r.y, w * r.y + y * r.w + z * r.x - x * r.z,
            w * r.z + z * r.w + x * r.y - y * r.x, w * r.w - x * r.x - y * r.y - z * r.z};
  }
  // The point rotated by this (unit) quaternion.
  constexpr Vector3 operator*(Vector3 p) const {
    float x2 = x * 2, y2 = y * 2, z2 = z * 2;
    float xx = x * x2, yy = y * y2, zz = z * z2;
    float xy = x * y2, xz = x * z2, yz = y * z2;
    float wx = w * x2, wy = w * y2, wz = w * z2;
    return {(1 - (yy + zz)) * p.x + (xy - wz) * p.y + (xz + wy) * p.z,
            (xy + wz) * p.x + (1 - (xx + zz)) * p.y + (yz - wx) * p.z,
            (xz - wy) * p.x + (yz + wx) * p.y + (1 - (xx + yy)) * p.z};
  }

  constexpr bool operator==(Quaternion o) const { return Dot(*this, o) > DOT_EQUALITY_THRESHOLD; }
  constexpr bool ExactlyEquals(Quaternion o) const { return x == o.x && y == o.y && z == o.z && w == o.w; }

  // The conjugate: the inverse rotation of a unit quaternion.
  constexpr Quaternion Inverse() const { return {-x, -y, -z, w}; }
  // Unit length; the identity when the length is below the smallest float.
  Quaternion Normalized() const;

  static constexpr float Dot(Quaternion a, Quaternion b) { return a.x * b.x + a.y * b.y + a.z * b.z + a.w * b.w; }
  // Angle in degrees between two rotations, in [0, 180]; 0 when |Dot| is above the equality threshold.
  static float Angle(Quaternion a, Quaternion b);
  // Normalised linear interpolation, t clamped to [0, 1], the short way round.
  static Quaternion Lerp(Quaternion a, Quaternion b, float t);
  // Spherical interpolation at constant angular speed, t clamped to [0, 1], the short way round.
  static Quaternion Slerp(Quaternion a, Quaternion b, float t);
};

}  // namespace platform
