/*
 * On each enabling, measures the gap from the finger to its target, turns the finger towards it
 * and loops a there-and-back move over part of that gap. Disabling kills the loop.
 */
#include "run/coaching/PointyFingerAnimation.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/engine/Quaternion.h"
#include "platform/engine/SceneObject.h"
#include "platform/tween/TransformTweens.h"

namespace tween = platform::tween;

namespace {

constexpr float MIN_DISTANCE = 0.00001f;

// The rectangle's on-screen extent along the direction's main axis.
float RelevantSize(const platform::ui::RectTransform& rect, platform::Vector3 direction) {
  const platform::Vector3 scale = rect.GetTransform().LossyScale();
  // On an equal split the height is used.
  if (std::abs(direction.x) > std::abs(direction.y)) return rect.Width() * scale.x;
  return rect.Height() * scale.y;
}

}  // namespace

void PointyFingerAnimation::OnEnable() {
  auto& finger = _pointerImage->GetTransform();
  // Back to rest before measuring, or the path would start wherever the last bob was cut off.
  finger.SetLocalPosition(platform::Vector3::Zero());
  const platform::Vector3 from = finger.Position();
  const platform::Vector3 delta = _targetButton->GetTransform().Position() - from;
  const float distance = delta.Magnitude();
  // Avoids dividing by zero when both positions coincide; the finger then stays in place.
  const platform::Vector3 direction = distance > MIN_DISTANCE ? delta / distance : platform::Vector3::Zero();

  // Takes off half of each size: distance 300, finger 100 and button 80 leave 250, then 210, and a
  // percentage of 0.5 gives a travel of 105. Overlap clamps to 0.
  float travel = std::max(distance - RelevantSize(*_pointerImage, direction) / 2, 0.0f);
  if (_excludeTargetFromDistanceCalculation)
    travel = std::max(travel - RelevantSize(*_targetButton, direction) / 2, 0.0f);

  _startLocalPosition = finger.LocalPosition();
  const platform::Vector3 end = from + direction * (travel * _bobbingDistancePercent);
  platform::SceneObject* parent = finger.GetSceneObject().Parent();
  // The end is computed in world space, but the tweens move the local position.
  _endLocalPosition = parent ? parent->GetTransform().InverseTransformPoint(end) : end;

  const float degrees = std::atan2(delta.y, delta.x) * 180 / std::numbers::pi_v<float>;
  finger.SetRotation(platform::Quaternion::Euler({0, 0, degrees}));

  _animationSequence.Kill();
  const float half = _animationDuration / 2;
  _animationSequence = tween::MakeSequence()
                           .Append(tween::LocalMove(finger, _endLocalPosition, half).SetEase(tween::Ease::InOutQuad))
                           .Append(tween::LocalMove(finger, _startLocalPosition, half).SetEase(tween::Ease::InOutQuad));
  _animationSequence.SetLoops(tween::INFINITE_LOOPS, tween::LoopType::Restart);
}

void PointyFingerAnimation::OnDisable() {
  _animationSequence.Kill();
}
