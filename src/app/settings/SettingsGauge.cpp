/*
 * Turns touches into a fraction of the gauge's width and draws that fraction as a bar size and a
 * handle position. Presses and drags reach the subclass's UpdateGaugePosition, which sets
 * _currentPercentage and then has the bar and handle placed or moved. Init has to come first,
 * because it supplies the width that these conversions use.
 */
#include "app/settings/SettingsGauge.h"

#include <algorithm>
#include <utility>

#include "platform/engine/Engine.h"
#include "platform/engine/SceneObject.h"
#include "platform/engine/Time.h"
#include "platform/ui/RectTransformUtility.h"

namespace ui = platform::ui;

void SettingsGauge::Awake() {
  if (!_gaugeCollider) return;
  _gaugeCollider->OnPointerDownEvent.Subscribe(this, &SettingsGauge::OnPointerDown);
  _gaugeCollider->OnDragEvent.Subscribe(this, &SettingsGauge::OnDrag);
}

void SettingsGauge::OnDestroy() {
  if (!_gaugeCollider) return;
  _gaugeCollider->OnPointerDownEvent.Unsubscribe(this, &SettingsGauge::OnPointerDown);
  _gaugeCollider->OnDragEvent.Unsubscribe(this, &SettingsGauge::OnDrag);
}

void SettingsGauge::Init(float startingPercentage) {
  _currentPercentage = startingPercentage;
  _gaugeRectTransform = GetComponent<ui::RectTransform>();
  // The width is read only here, so a later resize counts from the next Init. Without a rectangle
  // it is 0, and touches are then ignored.
  _maxWidth = _gaugeRectTransform ? _gaugeRectTransform->Width() : 0;
}

std::optional<float> SettingsGauge::TouchFraction(const ui::PointerEventData& eventData) const {
  const ui::RectTransform* rect = colliderOverride ? rectCollider.Get() : _gaugeRectTransform.Get();
  // Written as a negation so that a NaN width is refused as well as 0, before the division below.
  if (!rect || !(_maxWidth > 0)) return std::nullopt;
  const auto local = ui::RectTransformUtility::ScreenPointToLocalPointInRectangle(*rect, eventData.position,
                                                                                  eventData.pressEventCamera.Get());
  if (!local) return std::nullopt;
  // Local x counts from the middle: at width 200, x = 50 gives (50 + 100) / 200 = 0.75, and x =
  // -130 is clamped to 0.
  return std::clamp((local->x + _maxWidth * 0.5f) / _maxWidth, 0.0f, 1.0f);
}

platform::Vector2 SettingsGauge::BarSize(float value) const {
  return {std::clamp(value, 0.0f, 1.0f) * _maxWidth, _gaugeBarRectTransform->sizeDelta.y};
}

platform::Vector2 SettingsGauge::HandlePosition(float value) const {
  // The reverse of TouchFraction: 0.75 of width 200 gives 150 - 100 = 50.
  return {std::clamp(value, 0.0f, 1.0f) * _maxWidth - _maxWidth * 0.5f, _handleRectTransform->anchoredPosition.y};
}

void SettingsGauge::StopMoves() {
  // Old moves have to end first, or two routines would pull the same rectangle towards different
  // targets.
  StopRoutine(_barMove);
  StopRoutine(_handleMove);
  _barMove = {};
  _handleMove = {};
}

void SettingsGauge::PlaceAtOnce() {
  StopMoves();
  if (_gaugeBarRectTransform) _gaugeBarRectTransform->sizeDelta = BarSize(_currentPercentage);
  if (_handleRectTransform) _handleRectTransform->anchoredPosition = HandlePosition(_currentPercentage);
}

void SettingsGauge::MoveSmoothly() {
  StopMoves();
  if (_gaugeBarRectTransform)
    _barMove = StartRoutine(EaseTo(_gaugeBarRectTransform, true, BarSize(_currentPercentage)));
  if (_handleRectTransform)
    _handleMove = StartRoutine(EaseTo(_handleRectTransform, false, HandlePosition(_currentPercentage)));
}

// Each step closes a growing share of what is left, so the move eases out and stops a hair short.
platform::Routine SettingsGauge::EaseTo(platform::Ref<ui::RectTransform> rect, bool size, platform::Vector2 target) {
  float t = 0;
  co_await platform::NextFrame{};
  while (rect) {
    // With 0.2 s and frames of 0.02 s, t grows by 0.1 a step; nine steps leave 0.9 × 0.8 × … × 0.1
    // of the distance, about 0.04 %.
    t += GetSceneObject().GetEngine().GetTime().UnscaledDeltaTime() / durationTransition;
    if (t >= 1) break;
    platform::Vector2& value = size ? rect->sizeDelta : rect->anchoredPosition;
    value = value + (target - value) * t;
    co_await platform::NextFrame{};
  }
}
