/*
 * Runs the badge through chained tweens: drop in, thumb pop, rise, then the caller's callback.
 * Init has to run before Animate, as it supplies the resting height and thumb scale.
 */
#include "run/coaching/NiceAnimation.h"

#include <utility>

#include "platform/render/Screen.h"
#include "platform/tween/TransformTweens.h"
#include "run/coaching/GraphicTweens.h"

namespace tween = platform::tween;

namespace {

// The badge's y while it waits above the screen.
float AboveScreenY() {
  // A screen 1920 high gives 2880.
  return 1.5f * static_cast<float>(platform::render::Screen::Height());
}

}  // namespace

void NiceAnimation::Init() {
  // Guards the recorded values, which ResetAnimation would otherwise spoil for a later Init by
  // moving the badge and enlarging the thumb.
  if (!_initialized) {
    _initialTextY = niceContainer->GetTransform().Position().y;
    _initialThumbScale = thumb->GetTransform().LocalScale();
    _initialized = true;
  }
  ResetAnimation();
}

void NiceAnimation::ResetAnimation() {
  auto& badge = niceContainer->GetTransform();
  auto position = badge.Position();
  position.y = AboveScreenY();
  badge.SetPosition(position);
  thumb->color = _transparent;
  thumb->GetTransform().SetLocalScale(_initialThumbScale * 5);
}

void NiceAnimation::Animate(std::function<void()> done) {
  ResetAnimation();
  tween::MoveY(niceContainer->GetTransform(), _initialTextY, verticalDuration)
      .SetEase(tween::Ease::OutBack, 1.1f)
      .OnComplete([this, done = std::move(done)]() mutable {
        // Runs alongside the scale and is not waited for; the scale's end alone sends the badge
        // up.
        coaching::FadeGraphic(*thumb, 1, thumbFadeDuration);
        tween::Scale(thumb->GetTransform(), _initialThumbScale, thumbScaleDuration)
            .SetEase(tween::Ease::OutElastic, thumbAmplitude, thumbPeriod)
            .OnComplete([this, done = std::move(done)]() mutable {
              tween::MoveY(niceContainer->GetTransform(), AboveScreenY(), verticalDuration)
                  .OnComplete([done = std::move(done)] {
                    if (done) done();
                  });
            });
      });
}
