#pragma once

#include "app/settings/UiToggleColors.h"
#include "platform/engine/Component.h"
#include "platform/engine/Event.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector3.h"
#include "platform/ui/RectTransform.h"

// The settings' animated on/off switch; its handle slides on unscaled time.
class UiToggle : public platform::Component {
 public:
  platform::Ref<UiToggleColors> background;
  platform::Ref<UiToggleColors> handle;
  float _animationDuration = 0.2f;
  // Raised before the new status is kept: a listener reading Status sees the old one.
  platform::Event<bool> OnValueChangedEvent;

  void Init(bool isOn);
  bool Status() const { return _currentValue; }
  void SwapValue() { SetStatus(!_currentValue); }
  void UpdateColor();

 private:
  void SetStatus(bool value);
  platform::Vector3 PositionOf(bool on) const { return on ? _activePosition : _inactivePosition; }
  void Put(platform::Vector3 position);
  platform::Routine Slide(platform::Vector3 start, platform::Vector3 target);

  platform::Vector3 _inactivePosition;
  platform::Vector3 _activePosition;
  platform::Ref<platform::ui::RectTransform> _parentBackgroundRect;
  platform::Ref<platform::ui::RectTransform> _handleRect;
  bool _initialized = false;
  bool _currentValue = false;
  platform::RoutineHandle _animation;
};
