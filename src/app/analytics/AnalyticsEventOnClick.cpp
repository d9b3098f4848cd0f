/*
 * Finds the button once on waking and listens to it only between OnEnable and OnDisable, which
 * mirror each other so that re-enabling does not add a second listener. A missing button is
 * logged, then skipped.
 */
#include "app/analytics/AnalyticsEventOnClick.h"

#include "app/analytics/QyrAnalytics.h"
#include "platform/engine/Logger.h"

void AnalyticsEventOnClick::Awake() {
  _button = GetComponent<platform::ui::Button>();
  if (!_button) platform::LogError("AnalyticsEventOnClick::Awake : '" + Name() + "' has no button to report");
}

void AnalyticsEventOnClick::OnEnable() {
  if (_button) _button->onClick.AddListener(this, &AnalyticsEventOnClick::OnClick);
}

void AnalyticsEventOnClick::OnDisable() {
  if (_button) _button->onClick.RemoveListener(this, &AnalyticsEventOnClick::OnClick);
}

void AnalyticsEventOnClick::OnClick() {
  QyrAnalytics::ButtonEvent(parameter);
}
