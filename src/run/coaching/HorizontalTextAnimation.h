#pragma once

#include <functional>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/RectTransform.h"
#include "platform/ui/Text.h"

// The tutorial's banner: slides in from the left edge, holds while its thumb pops in, slides back out.
class HorizontalTextAnimation : public platform::Component {
 public:
  float thumbAmplitude = 1;
  float thumbPeriod = 0.3f;
  float horizontalDuration = 0.5f;  // seconds, each way
  float thumbScaleDuration = 1;
  float thumbFadeDuration = 0.3f;
  platform::Ref<platform::ui::RectTransform> container;
  platform::Ref<platform::ui::Image> thumb;
  platform::Ref<platform::ui::Text> text;

  void Init();
  void ResetAnimation();
  // onAnimationComplete (may be empty) runs once, when the banner is back off screen. Without tutoComplete
  // the thumb stays invisible but the banner holds as long. isReady has no effect.
  void Animate(const std::string& text, bool isReady, std::function<void()> onAnimationComplete, bool tutoComplete);

 private:
  void SlideOut(std::function<void()> onAnimationComplete);

  platform::Color _transparent{1, 1, 1, 0};
  float _initialTextX = 0;
  platform::Vector3 _initialThumbScale = platform::Vector3::One();
  bool _initialized = false;
};
