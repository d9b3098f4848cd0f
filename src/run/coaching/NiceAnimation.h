#pragma once

#include <functional>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"

// The praise badge: drops in from above the screen, pops its thumb in, goes back up.
class NiceAnimation : public platform::Component {
 public:
  float thumbAmplitude = 1;
  float thumbPeriod = 0.3f;
  float verticalDuration = 0.5f;  // seconds, each way
  float thumbScaleDuration = 1;
  float thumbFadeDuration = 0.3f;
  platform::Ref<platform::ui::RectTransform> niceContainer;
  platform::Ref<platform::ui::Image> thumb;

  void Init();
  void ResetAnimation();
  // done (may be empty) runs once, when the badge is back above the screen.
  void Animate(std::function<void()> done);

 private:
  platform::Color _transparent{1, 1, 1, 0};
  float _initialTextY = 0;
  platform::Vector3 _initialThumbScale = platform::Vector3::One();
  bool _initialized = false;
};
