/*
 * Drives a two-state switch whose handle slides between two positions. Init comes first: it finds
 * the rectangles, works out the positions and only then lets SetStatus move the handle. Later
 * changes also go through SetStatus, which raises the event, keeps the value and starts the slide.
 */
#include "app/settings/UiToggle.h"

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"

void UiToggle::Init(bool isOn) {
  if (background) _parentBackgroundRect = background->GetComponent<platform::ui::RectTransform>();
  if (handle) _handleRect = handle->GetComponent<platform::ui::RectTransform>();
  const float backgroundWidth = _parentBackgroundRect ? _parentBackgroundRect->Width() : 0;
  const float handleWidth = _handleRect ? _handleRect->Width() : 0;
  // Half the background less half the handle: widths 100 and 40 give 30 for on and -30 for off.
  _activePosition = {backgroundWidth * 0.5f - handleWidth * 0.5f, 0, 0};
  _inactivePosition = {handleWidth * 0.5f - backgroundWidth * 0.5f, 0, 0};
  UpdateColor();
  _initialized = true;
  SetStatus(isOn);
}

void UiToggle::UpdateColor() {
  if (background) background->SetColors();
  if (handle) handle->SetColors();
}

void UiToggle::SetStatus(bool value) {
  if (value != _currentValue) OnValueChangedEvent.Invoke(value);
  _currentValue = value;
  if (!_initialized || !_handleRect) return;
  if (GetSceneObject().ActiveInHierarchy()) {
    // A slide still running would keep placing the handle against the new one.
    StopRoutine(_animation);
    _animation = StartRoutine(Slide(PositionOf(!_currentValue), PositionOf(_currentValue)));
  } else {
    Put(PositionOf(_currentValue));
  }
}

platform::Routine UiToggle::Slide(platform::Vector3 start, platform::Vector3 target) {
  Put(start);
  float t = 0;
  while (true) {
    co_await platform::NextFrame{};
    // The handle can vanish during the wait, and Put dereferences it unchecked.
    if (!_handleRect) co_return;
    t += GetSceneObject().GetEngine().GetTime().UnscaledDeltaTime() / _animationDuration;
    if (t >= 1) break;
    Put(start + (target - start) * t);
  }
  Put(target);
}

// Our UI lays a rectangle out by its anchored position, so that is where the handle is put.
void UiToggle::Put(platform::Vector3 position) {
  _handleRect->anchoredPosition = {position.x, position.y};
}
