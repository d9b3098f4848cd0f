#pragma once

#include <functional>
#include <string>

#include "platform/engine/Color.h"
#include "platform/engine/Component.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/Image.h"
#include "platform/ui/Text.h"

// The coaching text: slides in over its first background, swells into its second at success, fades out.
class TextIncentiveAnimation : public platform::Component {
 public:
  platform::Ref<platform::ui::Image> background1;
  platform::Ref<platform::ui::Image> background2;
  platform::Ref<platform::ui::Text> text;
  float inDuration = 0.4f;  // seconds
  float successDuration = 0.4f;
  float outDuration = 0.3f;

  void Init();
  void ResetAnimation(const std::string& text);
  void AnimateIn(const std::string& text);
  // done (may be empty) runs once, at the end of the fade-out that follows.
  void AnimateSuccess(std::function<void()> done);
  void AnimateOut(std::function<void()> done);

 private:
  platform::Vector3 _initialBg1scale = platform::Vector3::One();
  platform::Vector3 _initialBg2scale = platform::Vector3::One();
  platform::Vector3 _initialTextScale = platform::Vector3::One();
  platform::Color _transparentColor{1, 1, 1, 0};
  bool _initialized = false;
};
