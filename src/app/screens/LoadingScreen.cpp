/*
 * Drives the loading overlay by fading one canvas group and animating a progress bar. Awake must
 * run first: it finds the canvas group, makes it transparent and subscribes to the class-level
 * progress event. Show, Hide and their static counterparts all lead to StartFade, which keeps one
 * fade running at a time, while progress events move the bar whether or not the overlay is
 * visible.
 */
#include "app/screens/LoadingScreen.h"

#include <string>

#include "app/screens/OverlayFade.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Math.h"

void LoadingScreen::Awake() {
  _canvasGroup = GetComponent<platform::ui::CanvasGroup>();
  if (!_canvasGroup) {
    platform::LogError("LoadingScreen::Awake : no canvas group on the loading screen's object");
  } else {
    _canvasGroup->SetAlpha(0);
  }
  _fadeTime = OverlayFade::CheckedFadeTime(_fadeTime, "LoadingScreen::Awake");
  if (!*instance_) *instance_ = platform::Ref<LoadingScreen>::FromThis(this);
  OnAppLoadingProgressEvent().Subscribe(this, &LoadingScreen::UpdateProgressBar);
}

void LoadingScreen::OnDestroy() {
  // The event is class-level and outlives this object, so the subscription made in Awake has to
  // end here.
  OnAppLoadingProgressEvent().Unsubscribe(this, &LoadingScreen::UpdateProgressBar);
}

void LoadingScreen::Start() {
  if (!*instance_) *instance_ = platform::Ref<LoadingScreen>::FromThis(this);
}

void LoadingScreen::Init(std::string /*loadingText*/) {}

void LoadingScreen::Show() {
  if (_canvasGroup) _canvasGroup->blocksRaycasts = true;
  StartFade(true);
}

void LoadingScreen::Hide() {
  if (_canvasGroup) _canvasGroup->blocksRaycasts = false;
  if (PreventClosing) return;
  StartFade(false);
}

void LoadingScreen::ShowOld(const std::string& /*loadingText*/) {
  auto instance = *instance_;
  if (!instance) {
    platform::LogError("LoadingScreen::Show : Instance is null");
    return;
  }
  instance->StartFade(true);
}

void LoadingScreen::HideOld() {
  auto instance = *instance_;
  if (!instance) {
    platform::LogError("LoadingScreen::Hide : Instance is null");
    return;
  }
  if (PreventClosing) return;
  instance->StartFade(false);
}

void LoadingScreen::UpdateProgressBar(float fillAmount, const std::string& loadingStepText) {
  if (_loadingStepText) _loadingStepText->SetText(loadingStepText);
  if (!_progressBarFill) {
    platform::LogError("LoadingScreen::UpdateProgressBar : no progress bar set");
    return;
  }
  auto bar = _progressBarFill;
  auto percent = _percentText;
  platform::tween::To([bar] { return bar->FillAmount(); }, [bar](float value) { bar->SetFillAmount(value); },
                      fillAmount, 1.0f)
      .SetEase(platform::tween::Ease::OutQuad)
      .SetTarget(*bar)
      .OnUpdate([bar, percent] {
        if (!bar || !percent) return;
        // Reads the bar's current fill, so the percent counts along with the animation; a fill of
        // 0.125 gives 12.5, which rounds to the even 12%.
        percent->SetText(std::to_string(platform::math::RoundToEvenInt(bar->FillAmount() * 100.0f)) + "%");
      });
}

void LoadingScreen::StartFade(bool fadeIn) {
  // Stopping comes first so that two fades never change the alpha together; a fade cut short at
  // 0.4 is continued from 0.4 by the next one.
  StopRoutine(fade_);
  if (!_canvasGroup) return;
  if (fadeIn && _canvasGroup->Alpha() >= 1) return;
  if (!fadeIn && _canvasGroup->Alpha() <= 0) return;
  // The launch background only ever follows a fade-out.
  std::function<void(float)> dragBackground;
  if (!fadeIn && blackBackgroundCanvasGroup) {
    // Holds its own reference and tests it on each tick, since the background may be destroyed
    // during the fade.
    dragBackground = [background = blackBackgroundCanvasGroup](float alpha) {
      if (background) background->SetAlpha(alpha);
    };
  }
  fade_ = StartRoutine(OverlayFade::Run(_canvasGroup, fadeIn, _fadeTime, std::move(dragBackground)));
}
