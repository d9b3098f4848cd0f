#pragma once

#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/tween/Sequence.h"
#include "platform/ui/RectTransform.h"

// A finger that bobs towards a target button while its object is enabled. The path is taken at each
// enabling: a target that moves afterwards is not followed.
class PointyFingerAnimation : public platform::Component {
 public:
  platform::Ref<platform::ui::RectTransform> _pointerImage;
  platform::Ref<platform::ui::RectTransform> _targetButton;
  float _bobbingDistancePercent = 0.5f;  // 0..1 of the gap between the finger's and the target's edges
  float _animationDuration = 1;          // seconds, there and back
  bool _excludeTargetFromDistanceCalculation = true;

  void OnEnable() override;
  void OnDisable() override;

  platform::Vector3 StartLocalPosition() const { return _startLocalPosition; }
  platform::Vector3 EndLocalPosition() const { return _endLocalPosition; }

 private:
  platform::Vector3 _startLocalPosition;
  platform::Vector3 _endLocalPosition;
  platform::tween::Sequence _animationSequence;
};
