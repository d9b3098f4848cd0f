/*
 * Builds rotations from angles, axes and directions, reads them back as Euler angles, and blends
 * between them. Angles enter and leave in degrees, and radians are used only in between.
 * LookRotation turns its two directions into a basis for FromBasis, or falls back on
 * FromToRotation when up yields no side axis. Blends and basis conversions end in Normalized, so
 * that rounding does not pull the result away from unit length.
 */
#include "platform/engine/Quaternion.h"

#include <cmath>

#include "platform/engine/Math.h"

namespace platform {
namespace {

// About 89.92 degrees of pitch; beyond it EulerAngles treats the rotation as gimbal locked.
constexpr float GIMBAL_LOCK_SINE = 0.999999f;
// Above this dot two rotations are so close that Slerp interpolates linearly.
constexpr float SLERP_LINEAR_DOT = 0.9995f;

// Radians to degrees in [0, 360), never −0.
float DegreesIn360(float radians) {
  float degrees = radians * math::RAD2DEG;
  if (degrees < 0) degrees += 360.0f;
  // A tiny negative angle such as −0.000001 rounds to exactly 360 when 360 is added, so this
  // second test brings it back to 0.
  if (degrees >= 360.0f) degrees -= 360.0f;
  // Adding positive zero turns −0 into 0 and changes nothing else.
  return degrees + 0.0f;
}

// Rotation from an orthonormal basis given as the columns right, up, forward.
Quaternion FromBasis(Vector3 r, Vector3 u, Vector3 f) {
  float trace = r.x + u.y + f.z;
  Quaternion q;
  // Each branch computes one component from the diagonal and divides by s, four times that
  // component, so the choice keeps s well away from zero. A positive trace means w is above one
  // half: the identity basis has trace 3, s = 4 and w = 1. A half turn about x has trace −1 and
  // takes the next branch, with s = 4 and x = 1.
  if (trace > 0) {
    float s = std::sqrt(trace + 1.0f) * 2.0f;
    q = {(u.z - f.y) / s, (f.x - r.z) / s, (r.y - u.x) / s, 0.25f * s};
  } else if (r.x > u.y && r.x > f.z) {
    float s = std::sqrt(1.0f + r.x - u.y - f.z) * 2.0f;
    q = {0.25f * s, (u.x + r.y) / s, (f.x + r.z) / s, (u.z - f.y) / s};
  } else if (u.y > f.z) {
    float s = std::sqrt(1.0f + u.y - r.x - f.z) * 2.0f;
    q = {(u.x + r.y) / s, 0.25f * s, (f.y + u.z) / s, (f.x - r.z) / s};
  } else {
    float s = std::sqrt(1.0f + f.z - r.x - u.y) * 2.0f;
    q = {(f.x + r.z) / s, (f.y + u.z) / s, 0.25f * s, (r.y - u.x) / s};
  }
  return q.Normalized();
}

Quaternion Scaled(Quaternion q, float s) {
  return {q.x * s, q.y * s, q.z * s, q.w * s};
}
Quaternion Sum(Quaternion a, Quaternion b) {
  return {a.x + b.x, a.y + b.y, a.z + b.z, a.w + b.w};
}

}  // namespace

Quaternion Quaternion::Euler(float xDegrees, float yDegrees, float zDegrees) {
  float hx = xDegrees * math::DEG2RAD * 0.5f;
  float hy = yDegrees * math::DEG2RAD * 0.5f;
  float hz = zDegrees * math::DEG2RAD * 0.5f;
  float sx = std::sin(hx), cx = std::cos(hx);
  float sy = std::sin(hy), cy = std::cos(hy);
  float sz = std::sin(hz), cz = std::cos(hz);
  // qY · qX · qZ multiplied out.
  return {cy * sx * cz + sy * cx * sz, sy * cx * cz - cy * sx * sz, cy * cx * sz - sy * sx * cz,
          cy * cx * cz + sy * sx * sz};
}

Vector3 Quaternion::EulerAngles() const {
  Quaternion q = Normalized();
  // Rows of the rotation matrix M = Ry · Rx · Rz that the angles are read from.
  float m02 = 2 * (q.x * q.z + q.w * q.y), m22 = 1 - 2 * (q.x * q.x + q.y * q.y);
  float m10 = 2 * (q.x * q.y + q.w * q.z), m11 = 1 - 2 * (q.x * q.x + q.z * q.z);
  // Rounding can push the sine slightly past 1, where asin would return NaN.
  float sinX = math::Clamp(2 * (q.w * q.x - q.y * q.z), -1.0f, 1.0f);  // −m12
  float ex = std::asin(sinX);
  // Near ±90 degrees of pitch the four terms used for y and z all shrink with the cosine of x, so
  // atan2 would read mostly rounding noise. Fixing z at 0 leaves y to carry the turn: Euler(90,
  // 30, 10) reads back as about (90, 20, 0).
  if (std::fabs(sinX) > GIMBAL_LOCK_SINE) {
    float m00 = 1 - 2 * (q.y * q.y + q.z * q.z), m20 = 2 * (q.x * q.z - q.w * q.y);
    return {DegreesIn360(ex), DegreesIn360(std::atan2(-m20, m00)), 0.0f};
  }
  return {DegreesIn360(ex), DegreesIn360(std::atan2(m02, m22)), DegreesIn360(std::atan2(m10, m11))};
}

Quaternion Quaternion::AngleAxis(float degrees, Vector3 axis) {
  if (axis.SqrMagnitude() == 0) return Identity();
  Vector3 unit = axis.Normalized();
  float half = degrees * math::DEG2RAD * 0.5f;
  float s = std::sin(half);
  return {unit.x * s, unit.y * s, unit.z * s, std::cos(half)};
}

Quaternion Quaternion::FromToRotation(Vector3 from, Vector3 to) {
  Vector3 f = from.Normalized(), t = to.Normalized();
  if (f.SqrMagnitude() == 0 || t.SqrMagnitude() == 0) return Identity();
  float dot = Vector3::Dot(f, t);
  // With opposite directions the cross product vanishes and s below nears 0, so the axis has to be
  // chosen separately.
  if (dot < -DOT_EQUALITY_THRESHOLD) {
    // Opposite: half a turn about any axis across from.
    Vector3 axis = Vector3::Cross(Vector3::Right(), f);
    // Right gives no usable axis when from itself lies along x; Up is then perpendicular to it.
    if (axis.SqrMagnitude() < 1e-6f) axis = Vector3::Cross(Vector3::Up(), f);
    axis = axis.Normalized();
    return {axis.x, axis.y, axis.z, 0};
  }
  Vector3 c = Vector3::Cross(f, t);
  // s is twice the cosine of half the angle, which gives the half-angle terms without
  // trigonometry. For directions 90 degrees apart, dot is 0, s is 1.414, and both w and the vector
  // part's length are 0.707.
  float s = std::sqrt((1 + dot) * 2);
  return Quaternion(c.x / s, c.y / s, c.z / s, s * 0.5f).Normalized();
}

Quaternion Quaternion::LookRotation(Vector3 forward, Vector3 up) {
  Vector3 f = forward.Normalized();
  if (f.SqrMagnitude() == 0) return Identity();
  Vector3 r = Vector3::Cross(up, f).Normalized();
  if (r.SqrMagnitude() == 0) return FromToRotation(Vector3::Forward(), f);
  // The up column is rebuilt from f and r, because the up passed in need not be perpendicular to
  // forward.
  return FromBasis(r, Vector3::Cross(f, r), f);
}

Quaternion Quaternion::Normalized() const {
  float magnitude = std::sqrt(Dot(*this, *this));
  // EPSILON is the smallest positive float, so only a magnitude of exactly zero gives the identity
  // here.
  if (magnitude < math::EPSILON) return Identity();
  return {x / magnitude, y / magnitude, z / magnitude, w / magnitude};
}

float Quaternion::Angle(Quaternion a, Quaternion b) {
  // The absolute value makes q and −q count as the same rotation, and the cap keeps acos within
  // its domain. Rotations less than about 0.16 degrees apart give 0.
  float dot = std::fmin(std::fabs(Dot(a, b)), 1.0f);
  return dot > DOT_EQUALITY_THRESHOLD ? 0.0f : std::acos(dot) * 2.0f * math::RAD2DEG;
}

Quaternion Quaternion::Lerp(Quaternion a, Quaternion b, float t) {
  t = math::Clamp01(t);
  if (Dot(a, b) < 0) b = Scaled(b, -1);
  return Sum(Scaled(a, 1 - t), Scaled(b, t)).Normalized();
}

Quaternion Quaternion::Slerp(Quaternion a, Quaternion b, float t) {
  t = math::Clamp01(t);
  float dot = Dot(a, b);
  // Negating b keeps its rotation but selects the shorter arc.
  if (dot < 0) {
    b = Scaled(b, -1);
    dot = -dot;
  }
  // Here sinTheta would be close to zero, and exactly zero for equal inputs, making the divisions
  // below useless.
  if (dot > SLERP_LINEAR_DOT) return Sum(Scaled(a, 1 - t), Scaled(b, t)).Normalized();
  float theta = std::acos(dot);
  float sinTheta = std::sin(theta);
  return Sum(Scaled(a, std::sin((1 - t) * theta) / sinTheta), Scaled(b, std::sin(t * theta) / sinTheta)).Normalized();
}

}  // namespace platform
