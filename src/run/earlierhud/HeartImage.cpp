/*
 * Runs the show and hide effects of one heart as routines. Each public request first stops the
 * routines under way, so the latest one wins. _wasEmptied picks the variant: an emptied heart also
 * changes size, others only fade. Fades and scalings share Interpolate, which steps them frame by
 * frame.
 */
#include "run/earlierhud/HeartImage.h"

#include <stdexcept>

#include "platform/engine/Math.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

void HeartImage::Awake() {
  _image = GetComponent<platform::ui::RawImage>();
  if (!_image) throw std::runtime_error("No RawImage in " + Name());
  _transparentOpacityColor = {1, 1, 1, 0};
  _halfTransparentOpacityColor = {1, 1, 1, 0.5f};
  _baseScale = GetTransform().LocalScale();
}

void HeartImage::ImageEnabled(bool enabled) {
  // Without this, an earlier request still in its wait could switch the image back afterwards.
  StopAllRoutines();
  StartRoutine(EnableAfterWait(enabled));
}

void HeartImage::ShowHeart() {
  StopAllRoutines();
  // Hiding ends with the image disabled, so it is enabled at once for the fade to be seen.
  _image->SetEnabled(true);
  StartRoutine(_wasEmptied ? AppearFromEmptied() : Appear());
  // Cleared only after the line above has used it to choose the routine.
  _wasEmptied = false;
}

void HeartImage::HideHeart() {
  StopAllRoutines();
  StartRoutine(_wasEmptied ? Empty() : Disappear());
}

void HeartImage::HeartAppearance(bool show, bool emptyHeart) {
  if (show) {
    ShowHeart();
    return;
  }
  // Stored before HideHeart, which reads it to choose between Empty and Disappear.
  _wasEmptied = emptyHeart;
  HideHeart();
}

platform::Routine HeartImage::EnableAfterWait(bool enabled) {
  platform::WaitForSecondsRealtime wait{enabled ? waitBeforeShow : waitBeforeHide};
  co_await wait;
  _image->SetEnabled(enabled);
}

platform::Routine HeartImage::Appear() {
  platform::WaitForSecondsRealtime wait{waitBeforeShow};
  co_await wait;
  // An earlier shrink may have been stopped midway, so the size is put back without a transition.
  GetTransform().SetLocalScale(_baseScale);
  platform::RoutineHandle fade = StartRoutine(FadeTo(platform::Color::White()));
  co_await fade;
}

platform::Routine HeartImage::AppearFromEmptied() {
  platform::WaitForSecondsRealtime wait{waitBeforeShow};
  co_await wait;
  platform::RoutineHandle fade = StartRoutine(FadeTo(platform::Color::White()));
  platform::RoutineHandle scale = StartRoutine(ScaleTo(_baseScale));
  // Both routines are already running side by side, so the two awaits last as long as the longer
  // one, not their sum.
  co_await fade;
  co_await scale;
}

platform::Routine HeartImage::Disappear() {
  StartRoutine(FadeTo(_halfTransparentOpacityColor));
  platform::WaitForSecondsRealtime wait{waitBeforeHide};
  co_await wait;
  platform::RoutineHandle fade = StartRoutine(FadeTo(_transparentOpacityColor));
  co_await fade;
  // Disabled only after the awaited fade, which would otherwise be cut off.
  _image->SetEnabled(false);
}

platform::Routine HeartImage::Empty() {
  StartRoutine(FadeTo(_halfTransparentOpacityColor));
  platform::WaitForSecondsRealtime wait{waitBeforeHide};
  co_await wait;
  platform::RoutineHandle fade = StartRoutine(FadeTo(_transparentOpacityColor));
  platform::RoutineHandle scale = StartRoutine(ScaleTo(GetTransform().LocalScale() * scaleDownFactor));
  co_await fade;
  co_await scale;
  _image->SetEnabled(false);
}

// Not a coroutine itself: the starting colour is read at the call and captured by value, so later
// colour changes do not shift it. ScaleTo works the same way.
platform::Routine HeartImage::FadeTo(platform::Color color) {
  const platform::Color from = _image->color;
  return Interpolate(opacityChangeDurationInSeconds,
                     [this, from, color](float t) { _image->color = platform::Color::Lerp(from, color, t); });
}

platform::Routine HeartImage::ScaleTo(platform::Vector3 scale) {
  const platform::Vector3 from = GetTransform().LocalScale();
  return Interpolate(scaleChangeDurationInSeconds, [this, from, scale](float t) {
    GetTransform().SetLocalScale(platform::Vector3::Lerp(from, scale, t));
  });
}

// apply is taken by value so that it lives in the coroutine's frame; a reference to the caller's
// temporary would dangle after the first suspension.
platform::Routine HeartImage::Interpolate(float duration, std::function<void(float t)> apply) {
  float t = 0;
  while (true) {
    const float step = platform::CurrentTime().UnscaledDeltaTime();
    // t is the share of the duration done: 0.05 s frames over 0.2 s add 0.25 each, so four steps
    // finish. A duration of zero or less finishes in one.
    t += duration > 0 ? step / duration : 1;
    // Applied before the exit test and clamped, so the last call gets exactly 1 even when a long
    // frame overshoots.
    apply(platform::math::Clamp01(t));
    if (t >= 1) co_return;
    co_await platform::NextFrame{};
  }
}
