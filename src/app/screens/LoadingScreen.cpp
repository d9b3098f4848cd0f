#include "app/screens/LoadingScreen.h"

#include <string>

#include "app/AppController.h"
#include "platform/engine/Logger.h"
#include "platform/engine/Math.h"

namespace {
constexpr float FADE_TICK = 0.01f;
}

void LoadingScreen::Awake() {
  _canvasGroup = GetComponent<platform::ui::CanvasGroup>();
  if (!_canvasGroup) {
    platform::LogError("LoadingScreen::Awake : no canvas group on the loading screen's object");
  } else {
    _canvasGroup->SetAlpha(0);
  }
  if (!(_fadeTime > 0)) {
    platform::LogError("LoadingScreen::Awake : fade time must be above 0, fading in one tick");
    _fadeTime = FADE_TICK;
  }
  if (!*instance_) *instance_ = platform::Ref<LoadingScreen>::FromThis(this);
  AppController::OnAppLoadingProgressEvent().Subscribe(this, &LoadingScreen::UpdateProgressBar);
}

void LoadingScreen::OnDestroy() {
  AppController::OnAppLoadingProgressEvent().Unsubscribe(this, &LoadingScreen::UpdateProgressBar);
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
        percent->SetText(std::to_string(platform::math::RoundToEvenInt(bar->FillAmount() * 100.0f)) + "%");
      });
}

void LoadingScreen::StartFade(bool fadeIn) {
  StopRoutine(fade_);
  fade_ = StartRoutine(Fade(fadeIn));
}

platform::Routine LoadingScreen::Fade(bool fadeIn) {
  if (!_canvasGroup) co_return;
  if (fadeIn && _canvasGroup->Alpha() >= 1) co_return;
  if (!fadeIn && _canvasGroup->Alpha() <= 0) co_return;
  const float step = FADE_TICK / _fadeTime;
  for (float counter = 0; counter < _fadeTime; counter += FADE_TICK) {
    _canvasGroup->SetAlpha(_canvasGroup->Alpha() + (fadeIn ? step : -step));
    if (!fadeIn && blackBackgroundCanvasGroup) blackBackgroundCanvasGroup->SetAlpha(_canvasGroup->Alpha());
    co_await platform::WaitForSecondsRealtime{FADE_TICK};
  }
}
