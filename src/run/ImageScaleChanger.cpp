/*
 * Runs each pose change as a routine that moves scale and position together, from wherever the
 * rectangle stands to a target pose. Start records the base pose that RestoreScale returns to, so
 * it has to run before any change.
 */
#include "run/ImageScaleChanger.h"

#include "platform/engine/Time.h"
#include "platform/engine/Transform.h"

void ImageScaleChanger::Start() {
  _scalePressed = platform::Vector3::One() * scaleWhenPressed;
  _scaleUnusable = platform::Vector3::One() * scaleWhenUnusable;
  if (!rt) return;
  _scaleBase = rt->GetTransform().LocalScale();
  _posBase = rt->GetTransform().LocalPosition();
}

void ImageScaleChanger::ChangeScalePressed() {
  StartRoutine(Change(_scalePressed, posWhenPressed));
}

void ImageScaleChanger::ChangeScaleUnusable() {
  StopAllRoutines();
  StartRoutine(Change(_scaleUnusable, posWhenUnusable));
}

void ImageScaleChanger::RestoreScale() {
  // Ends a change halfway through; the new one then starts from that halfway pose, without a jump.
  StopAllRoutines();
  StartRoutine(Change(_scaleBase, _posBase));
}

// With a duration of 0.2 s and frames of 0.05 s, t grows by 0.25 a frame.
platform::Routine ImageScaleChanger::Change(platform::Vector3 scale, platform::Vector3 position) {
  if (!rt) co_return;
  platform::Transform& transform = rt->GetTransform();
  const platform::Vector3 fromScale = transform.LocalScale();
  const platform::Vector3 fromPosition = transform.LocalPosition();
  float t = 0;
  while (t < 1) {
    // No duration: at the end at once.
    t = scaleChangeDurationInSeconds > 0 ? t + platform::CurrentTime().DeltaTime() / scaleChangeDurationInSeconds : 1;
    transform.SetLocalScale(platform::Vector3::Lerp(fromScale, scale, t));
    transform.SetLocalPosition(platform::Vector3::Lerp(fromPosition, position, t));
    co_await platform::NextFrame{};
  }
}
