/*
 * Returns changed copies and leaves the arguments as they were: a per-axis interpolation given a
 * vector picks that axis out of the target, and the overload taking a number interpolates it and
 * puts it back through the matching With function.
 */
#include "app/common/Vector3ExtensionMethods.h"

#include "platform/engine/Math.h"

namespace Vector3ExtensionMethods {

using platform::Vector2;
using platform::Vector3;
using platform::math::Lerp;

Vector3 ToVector3(Vector2 v) {
  return {v.x, 0, v.y};
}
Vector2 ToVector2(Vector3 v) {
  return {v.x, v.z};
}

Vector3 WithX(Vector3 v, float x) {
  return {x, v.y, v.z};
}
Vector3 WithY(Vector3 v, float y) {
  return {v.x, y, v.z};
}
Vector3 WithZ(Vector3 v, float z) {
  return {v.x, v.y, z};
}

Vector3 LerpTo(Vector3 v, Vector3 target, float t) {
  return Vector3::Lerp(v, target, t);
}

Vector3 LerpX(Vector3 v, Vector3 target, float t) {
  return LerpX(v, target.x, t);
}
Vector3 LerpX(Vector3 v, float x, float t) {
  // From x = 2 toward 10 at t = 0.25, x becomes 4 while y and z stay.
  return WithX(v, Lerp(v.x, x, t));
}
Vector3 LerpY(Vector3 v, Vector3 target, float t) {
  return LerpY(v, target.y, t);
}
Vector3 LerpY(Vector3 v, float y, float t) {
  return WithY(v, Lerp(v.y, y, t));
}
Vector3 LerpZ(Vector3 v, Vector3 target, float t) {
  return LerpZ(v, target.z, t);
}
Vector3 LerpZ(Vector3 v, float z, float t) {
  return WithZ(v, Lerp(v.z, z, t));
}

}  // namespace Vector3ExtensionMethods
