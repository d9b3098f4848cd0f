#pragma once

#include "platform/engine/Component.h"
#include "run/coaching/PointyFingerAnimation.h"

// Shows and hides the pointing finger; showing it again restarts its bobbing.
class FingerAnimation : public platform::Component {
 public:
  platform::Ref<PointyFingerAnimation> _pointyFingerAnimation;

  void Init();
  void ResetAnimation();
  void Animate();
  void Stop();

 private:
  void SetFingerShown(bool shown);

  bool _initialized = false;
};
