/*
 * Raises a canvas group's alpha frame by frame from unscaled time; without a canvas group a fade
 * request does nothing.
 */
#include "run/FadingScreen.h"

#include <algorithm>

#include "platform/engine/Logger.h"
#include "platform/engine/Time.h"

void FadingScreen::Awake() {
  _canvasGroup = GetComponent<platform::ui::CanvasGroup>();
  if (!_canvasGroup) platform::LogError("FadingScreen::Awake : no canvas group on '" + GetSceneObject().Path() + "'");
}

void FadingScreen::StartFadeIn() {
  if (!_canvasGroup) return;
  StopRoutine(_fade);
  _canvasGroup->SetAlpha(0);
  _fade = StartRoutine(FadeIn());
}

platform::Routine FadingScreen::FadeIn() {
  float timer = 0;
  while (timer < canvasFadeDuration) {
    _canvasGroup->SetAlpha(std::clamp(timer / canvasFadeDuration, 0.0f, 1.0f));
    co_await platform::NextFrame{};
    timer += platform::CurrentTime().UnscaledDeltaTime();
  }
  // The loop ends before writing full alpha, and a duration of 0 or less skips it.
  _canvasGroup->SetAlpha(1);
}
