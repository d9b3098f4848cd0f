/*
 * Plays the reveal as chains of fades, each step started by the end of the one before. The images'
 * alpha carries the state between PlayIn and PlayOut, and _isShowing opens the short window in
 * which a touch counts. SetCarSprite belongs before PlayIn, so that the right car fades in.
 */
#include "online/FriendsRewardScreen.h"

#include <utility>

#include "platform/tween/TransformTweens.h"

namespace {

constexpr float FADE_IN_TIME = 0.2f;
constexpr float FADE_OUT_TIME = 0.3f;

platform::tween::Tween Fade(const platform::Ref<platform::ui::Graphic>& graphic, float alpha, float duration) {
  if (!graphic) return {};
  platform::ui::Graphic* target = graphic.Get();
  return platform::tween::To([target] { return target->Alpha(); }, [target](float value) { target->SetAlpha(value); },
                             alpha, duration)
      .SetTarget(*target);
}

// Runs then at the fade's end, or at once when there is nothing to fade.
void Then(platform::tween::Tween tween, std::function<void()> then) {
  // An unset graphic gives an empty tween; going on at once keeps the chain from stopping there,
  // which would leave _isShowing false.
  if (tween)
    tween.OnComplete(std::move(then));
  else
    then();
}

}  // namespace

void FriendsRewardScreen::Awake() {
  if (_container) _container->SetActive(false);
  for (const platform::Ref<platform::ui::Graphic>& graphic :
       {_title, platform::Ref<platform::ui::Graphic>(_carImage), _tapToContinue, _background, _rays})
    if (graphic) graphic->SetAlpha(0);
}

void FriendsRewardScreen::PlayIn() {
  if (_container) _container->SetActive(true);
  // The component may be destroyed during a fade, so each callback checks self first.
  auto self = platform::Ref<FriendsRewardScreen>::FromThis(this);
  Then(Fade(_background, 1, FADE_IN_TIME), [self] {
    if (!self) return;
    Fade(self->_rays, 1, FADE_IN_TIME);
    Then(Fade(self->_title, 1, FADE_IN_TIME), [self] {
      if (!self) return;
      Fade(self->_carImage, 1, FADE_IN_TIME);
      Then(Fade(self->_tapToContinue, 1, FADE_IN_TIME), [self] {
        // Set after three fades of 0.2 s, about 0.6 s in; earlier touches are ignored.
        if (self) self->_isShowing = true;
      });
    });
  });
}

void FriendsRewardScreen::PlayOut() {
  // Cleared first, so that a second touch cannot start the exit again.
  _isShowing = false;
  auto self = platform::Ref<FriendsRewardScreen>::FromThis(this);
  if (_carImage)
    platform::tween::Scale(_carImage->GetTransform(), 2, FADE_OUT_TIME).SetEase(platform::tween::Ease::InBack);
  Fade(_title, 0, FADE_OUT_TIME);
  Fade(_tapToContinue, 0, FADE_OUT_TIME);
  Then(Fade(_carImage, 0, FADE_OUT_TIME), [self] {
    if (!self) return;
    Fade(self->_background, 0, FADE_OUT_TIME);
    Then(Fade(self->_rays, 0, FADE_OUT_TIME), [self] {
      if (self && self->_container) self->_container->SetActive(false);
    });
  });
}

void FriendsRewardScreen::SetCarSprite(platform::render::SpritePtr carSprite) {
  if (_carImage) _carImage->SetSprite(std::move(carSprite));
}

void FriendsRewardScreen::OnPointerDown(platform::ui::PointerEventData& /*eventData*/) {
  if (_isShowing) PlayOut();
}
