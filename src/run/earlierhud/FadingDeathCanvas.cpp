/*
 * Raises the canvas group's alpha from 0 to 1 frame by frame on each enabling, unless SetFadeIn
 * has turned that off.
 */
#include "run/earlierhud/FadingDeathCanvas.h"

#include <algorithm>

#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

void FadingDeathCanvas::Awake() {
  _canvasGroup = GetComponent<platform::ui::CanvasGroup>();
  if (!_canvasGroup) _canvasGroup = GetSceneObject().AddComponent<platform::ui::CanvasGroup>();
}

void FadingDeathCanvas::OnEnable() {
  if (!_fadesIn) return;
  _canvasGroup->SetAlpha(0);
  StartRoutine(FadeIn());
}

platform::Routine FadingDeathCanvas::FadeIn() {
  const float duration = deathTimersData.deathScreensCanvasFadeInDuration;
  float t = 0;
  while (t < duration) {
    _canvasGroup->SetAlpha(std::clamp(t / duration, 0.0f, 1.0f));
    t += platform::CurrentTime().UnscaledDeltaTime();
    co_await platform::NextFrame{};
  }
  // The loop stops short of full opacity, and a duration of zero or less skips it, so the end
  // value is set here.
  _canvasGroup->SetAlpha(1);
}
