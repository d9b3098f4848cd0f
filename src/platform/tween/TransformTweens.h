#pragma once

#include "platform/engine/Vector3.h"
#include "platform/tween/Tween.h"

namespace platform {
class Transform;
}

namespace platform::tween {

// Tweens of a transform. Each targets the transform: KillTweensOf(transform) stops them, and
// they are dropped silently once its object is destroyed.
Tween Move(Transform& transform, Vector3 worldPosition, float duration);
Tween MoveX(Transform& transform, float worldX, float duration);
Tween MoveY(Transform& transform, float worldY, float duration);
Tween LocalMove(Transform& transform, Vector3 localPosition, float duration);
Tween LocalMoveX(Transform& transform, float localX, float duration);
Tween Scale(Transform& transform, Vector3 localScale, float duration);
Tween Scale(Transform& transform, float uniformScale, float duration);

enum class RotateMode {
  Fast,           // the shorter way to the end angle
  FastBeyond360,  // from the current angle to the end angle as a number: 720 is two turns
};
// Turns the local rotation about z to an angle in degrees; x and y stay as they are at the start.
Tween LocalRotateZ(Transform& transform, float degrees, float duration, RotateMode mode = RotateMode::Fast);

// Shakes the local scale around its start value and ends on it.
Tween PunchScale(Transform& transform, Vector3 punch, float duration, int vibrato = 10, float elasticity = 1);

}  // namespace platform::tween
