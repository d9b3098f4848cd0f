#pragma once

#include <optional>

#include "app/settings/GaugeCollider.h"
#include "platform/engine/Component.h"
#include "platform/engine/Routine.h"
#include "platform/engine/Vector2.h"
#include "platform/ui/PointerEvents.h"
#include "platform/ui/RectTransform.h"

// A touch gauge of the settings screen: a bar whose width shows a fraction 0..1, and an optional handle at
// the bar's end. Moves run on unscaled time so that the gauge works while a run is paused.
class SettingsGauge : public platform::Component {
 public:
  platform::Ref<platform::ui::RectTransform> _gaugeBarRectTransform;
  float durationTransition = 0.2f;
  platform::Ref<platform::ui::RectTransform> rectCollider;
  bool colliderOverride = false;
  platform::Ref<GaugeCollider> _gaugeCollider;
  platform::Ref<platform::ui::RectTransform> _handleRectTransform;

  void Awake() override;
  void OnDestroy() override;
  // Sets the value and takes the gauge's width; moves nothing.
  virtual void Init(float startingPercentage);
  float CurrentPercentage() const { return _currentPercentage; }

 protected:
  virtual void UpdateGaugePosition(platform::ui::PointerEventData& eventData, bool onDrag) = 0;
  // The touch as a fraction of the gauge's width, or none when it cannot be placed in the touch rectangle.
  std::optional<float> TouchFraction(const platform::ui::PointerEventData& eventData) const;
  void PlaceAtOnce();
  void MoveSmoothly();

  float _maxWidth = 0;
  platform::Ref<platform::ui::RectTransform> _gaugeRectTransform;
  float _currentPercentage = 0;

 private:
  void OnPointerDown(platform::ui::PointerEventData& eventData) { UpdateGaugePosition(eventData, false); }
  void OnDrag(platform::ui::PointerEventData& eventData) { UpdateGaugePosition(eventData, true); }
  void StopMoves();
  platform::Vector2 BarSize(float value) const;
  platform::Vector2 HandlePosition(float value) const;
  platform::Routine EaseTo(platform::Ref<platform::ui::RectTransform> rect, bool size, platform::Vector2 target);

  platform::RoutineHandle _barMove;
  platform::RoutineHandle _handleMove;
};
