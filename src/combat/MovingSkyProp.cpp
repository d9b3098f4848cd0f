/*
 * A routine flips the direction every duration seconds while Update moves the object by small
 * steps.
 */
#include "combat/MovingSkyProp.h"

#include "platform/engine/Time.h"

void MovingSkyProp::Start() {
  _starting = true;
  StartRoutine(Flip());
}

platform::Routine MovingSkyProp::Flip() {
  while (true) {
    co_await platform::WaitForSeconds{duration};
    _starting = !_starting;
  }
}

void MovingSkyProp::Update() {
  if (duration <= 0) return;
  // With a duration of 2 and a frame of 0.02 s, the step is 0.01 of translation.
  const platform::Vector3 step = translation * (platform::CurrentTime().DeltaTime() / duration);
  GetTransform().SetPosition(GetTransform().Position() + (_starting ? step : -step));
}
