/*
 * Plays the coaching text as a chain of tweens on one text and two backgrounds. AnimateIn resets
 * the three and slides the first two in; AnimateSuccess swells them, swaps the backgrounds and
 * leads into AnimateOut by itself. Init has to run first, because each reset writes back the
 * scales it saved.
 */
#include "run/coaching/TextIncentiveAnimation.h"

#include <utility>

#include "platform/tween/TransformTweens.h"
#include "platform/tween/TweenManager.h"
#include "run/coaching/GraphicTweens.h"

namespace tween = platform::tween;
using coaching::FadeGraphic;

void TextIncentiveAnimation::Init() {
  // The scales are saved once only: a later Init could otherwise read the 1.2 left by
  // AnimateSuccess and take it for the normal size.
  if (!_initialized) {
    _initialTextScale = text->GetTransform().LocalScale();
    _initialBg1scale = background1->GetTransform().LocalScale();
    _initialBg2scale = background2->GetTransform().LocalScale();
    _initialized = true;
  }
  ResetAnimation("");
}

void TextIncentiveAnimation::ResetAnimation(const std::string& coachingText) {
  text->GetTransform().SetLocalScale(_initialTextScale);
  background1->GetTransform().SetLocalScale(_initialBg1scale);
  background2->GetTransform().SetLocalScale(_initialBg2scale);
  text->SetAlpha(0);
  background1->color = _transparentColor;
  background2->color = _transparentColor;
  auto& textTransform = text->GetTransform();
  auto textPosition = textTransform.LocalPosition();
  // Relative to where the text stands, unlike the background's fixed -300: text resting at 0
  // starts its slide from -100.
  textPosition.x -= 100;
  textTransform.SetLocalPosition(textPosition);
  auto& backgroundTransform = background1->GetTransform();
  auto backgroundPosition = backgroundTransform.LocalPosition();
  backgroundPosition.x = -300;
  backgroundTransform.SetLocalPosition(backgroundPosition);
  text->SetText(coachingText);
}

void TextIncentiveAnimation::AnimateIn(const std::string& coachingText) {
  ResetAnimation(coachingText);
  tween::LocalMoveX(text->GetTransform(), 0, inDuration).SetEase(tween::Ease::OutBack, 1.1f);
  tween::LocalMoveX(background1->GetTransform(), 0, inDuration).SetEase(tween::Ease::OutBack, 1.1f);
  FadeGraphic(*text, 1, inDuration);
  FadeGraphic(*background1, 1, inDuration);
}

void TextIncentiveAnimation::AnimateSuccess(std::function<void()> done) {
  // The casts give the braced list a single element type; an Image pointer and a Text pointer side
  // by side would not deduce one.
  for (platform::ui::Graphic* graphic :
       {static_cast<platform::ui::Graphic*>(text.Get()), static_cast<platform::ui::Graphic*>(background1.Get()),
        static_cast<platform::ui::Graphic*>(background2.Get())})
    tween::Scale(graphic->GetTransform(), 1.2f, successDuration).SetEase(tween::Ease::OutBack, 1.5f);
  FadeGraphic(*background1, 0, successDuration);
  // The second background's fade carries the chain on to AnimateOut. The lambda is mutable so that
  // done can really be moved out of it; in a const lambda std::move would only copy.
  FadeGraphic(*background2, 1, successDuration).OnComplete([this, done = std::move(done)]() mutable {
    AnimateOut(std::move(done));
  });
}

void TextIncentiveAnimation::AnimateOut(std::function<void()> done) {
  FadeGraphic(*text, 0, outDuration);
  FadeGraphic(*background1, 0, outDuration);
  FadeGraphic(*background2, 0, outDuration).OnComplete([this, done = std::move(done)] {
    auto& tweens = tween::TweenManager::Current();
    tweens.KillTweensOf(*background1);
    tweens.KillTweensOf(*background2);
    tweens.KillTweensOf(*text);
    background1->color = _transparentColor;
    background2->color = _transparentColor;
    text->color = _transparentColor;
    // An empty std::function throws when called, hence the test. It runs last, so an animation
    // started from done is not wiped by the clean-up above.
    if (done) done();
  });
}
