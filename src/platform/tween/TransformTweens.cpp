/*
 * Builds tweens that read and write a transform's position, scale and z rotation. The builders
 * wrap a getter and a setter around a raw Transform pointer, and the start value is read when the
 * tween starts, not when the function is called. The closing SetTarget call ties the tween to the
 * transform, so that TweenManager::Advance can drop it before the pointer is used on a destroyed
 * object.
 */
#include "platform/tween/TransformTweens.h"

#include <cmath>
#include <memory>

#include "platform/engine/Transform.h"

namespace platform::tween {

namespace {

// Shortest signed turn from a to b, in (-180, 180].
float DeltaAngle(float a, float b) {
  // fmod keeps the sign of b - a, so the result lies between -360 and 360 and one correction is
  // enough. From 350 to 10 it gives -340, which becomes 20; a half turn of -180 becomes 180.
  float delta = std::fmod(b - a, 360.0f);
  if (delta > 180) delta -= 360;
  if (delta <= -180) delta += 360;
  return delta;
}

// One coordinate of the world or local position, the others left as they are at each step.
Tween AxisTween(Transform& transform, bool local, float Vector3::*axis, float end, float duration) {
  Transform* t = &transform;
  const auto get = [t, local] { return local ? t->LocalPosition() : t->Position(); };
  return To([get, axis] { return get().*axis; },
            [t, local, get, axis](float value) {
              // Reading the position afresh lets an x and a y tween run on one transform without
              // undoing each other; a captured start vector would write back a stale y.
              Vector3 p = get();
              p.*axis = value;
              if (local)
                t->SetLocalPosition(p);
              else
                t->SetPosition(p);
            },
            end, duration)
      .SetTarget(transform);
}

}  // namespace

Tween Move(Transform& transform, Vector3 worldPosition, float duration) {
  Transform* t = &transform;
  return To([t] { return t->Position(); }, [t](Vector3 v) { t->SetPosition(v); }, worldPosition, duration)
      .SetTarget(transform);
}

Tween MoveX(Transform& transform, float worldX, float duration) {
  return AxisTween(transform, false, &Vector3::x, worldX, duration);
}

Tween MoveY(Transform& transform, float worldY, float duration) {
  return AxisTween(transform, false, &Vector3::y, worldY, duration);
}

Tween LocalMove(Transform& transform, Vector3 localPosition, float duration) {
  Transform* t = &transform;
  return To([t] { return t->LocalPosition(); }, [t](Vector3 v) { t->SetLocalPosition(v); }, localPosition, duration)
      .SetTarget(transform);
}

Tween LocalMoveX(Transform& transform, float localX, float duration) {
  return AxisTween(transform, true, &Vector3::x, localX, duration);
}

Tween Scale(Transform& transform, Vector3 localScale, float duration) {
  Transform* t = &transform;
  return To([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, localScale, duration)
      .SetTarget(transform);
}

Tween Scale(Transform& transform, float uniformScale, float duration) {
  return Scale(transform, Vector3(uniformScale, uniformScale, uniformScale), duration);
}

// The end is settled at startup because Fast needs the angle of that moment: from z 350 to 10
// degrees it stores 370 and turns 20, where FastBeyond360 stores 10 and turns back 340.
Tween LocalRotateZ(Transform& transform, float degrees, float duration, RotateMode mode) {
  Transform* t = &transform;
  auto start = std::make_shared<Vector3>();
  auto end = std::make_shared<float>(degrees);
  return Tween(detail::CreateValueNode(
                   duration,
                   [t, start, end, degrees, mode] {
                     *start = t->LocalEulerAngles();
                     *end = mode == RotateMode::Fast ? start->z + DeltaAngle(start->z, degrees) : degrees;
                   },
                   [t, start, end](float eased) {
                     Vector3 euler = *start;
                     euler.z = math::LerpUnclamped(start->z, *end, eased);
                     t->SetLocalEulerAngles(euler);
                   }))
      .SetTarget(transform);
}

Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato, float elasticity) {
  Transform* t = &transform;
  return Punch([t] { return t->LocalScale(); }, [t](Vector3 v) { t->SetLocalScale(v); }, punch, duration, vibrato,
               elasticity)
      .SetTarget(transform);
}

}  // namespace platform::tween
