/*
 * Forwards each activation to QyrAnalytics as a screen event, repeats included.
 */
#include "app/analytics/AnalyticsEventOnEnable.h"

#include "app/analytics/QyrAnalytics.h"

void AnalyticsEventOnEnable::OnEnable() {
  QyrAnalytics::ScreenEvent(parameter);
}
