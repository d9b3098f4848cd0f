/*
 * Plays the banner as a chain of tweens, each started by the completion of the one before: slide
 * in, thumb scale, slide out, then the caller's callback. Init must come first, since it records
 * the resting x and thumb scale that Animate returns to.
 */
#include "run/coaching/HorizontalTextAnimation.h"

#include <utility>

#include "platform/render/Screen.h"
#include "platform/tween/TransformTweens.h"
#include "run/coaching/GraphicTweens.h"

namespace tween = platform::tween;

namespace {

// The banner's x while it waits off the left edge.
float OffScreenX() {
  // A 1080-pixel-wide screen gives -1080.
  return -static_cast<float>(platform::render::Screen::Width());
}

}  // namespace

void HorizontalTextAnimation::Init() {
  // Recorded once only: ResetAnimation moves the banner away, so a second reading would take the
  // off-screen x as its resting place.
  if (!_initialized) {
    _initialTextX = container->GetTransform().Position().x;
    _initialThumbScale = thumb->GetTransform().LocalScale();
    _initialized = true;
  }
  ResetAnimation();
}

void HorizontalTextAnimation::ResetAnimation() {
  auto& banner = container->GetTransform();
  auto position = banner.Position();
  position.x = OffScreenX();
  banner.SetPosition(position);
  thumb->color = _transparent;
  thumb->GetTransform().SetLocalScale(_initialThumbScale * 5);
}

void HorizontalTextAnimation::Animate(const std::string& bannerText, bool /*isReady*/,
                                      std::function<void()> onAnimationComplete, bool tutoComplete) {
  ResetAnimation();
  text->SetText(bannerText);
  tween::MoveX(container->GetTransform(), _initialTextX, horizontalDuration)
      .SetEase(tween::Ease::OutBack, 1.1f)
      .OnComplete([this, tutoComplete, done = std::move(onAnimationComplete)]() mutable {
        // Only the fade is optional. The scale runs either way, because its completion starts the
        // slide out.
        if (tutoComplete) coaching::FadeGraphic(*thumb, 1, thumbFadeDuration);
        tween::Scale(thumb->GetTransform(), _initialThumbScale, thumbScaleDuration)
            .SetEase(tween::Ease::OutElastic, thumbAmplitude, thumbPeriod)
            .OnComplete([this, done = std::move(done)]() mutable { SlideOut(std::move(done)); });
      });
}

void HorizontalTextAnimation::SlideOut(std::function<void()> onAnimationComplete) {
  tween::MoveX(container->GetTransform(), OffScreenX(), horizontalDuration)
      .OnComplete([done = std::move(onAnimationComplete)] {
        if (done) done();
      });
}
