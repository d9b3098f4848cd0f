/*
 * Checks the components that report a button's clicks and a panel's activations, following each
 * report through the hub and one provider to the recorder. With a single provider registered, one
 * report makes one recorded event, so a repeated name means a repeated report.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/analytics/AnalyticsEventOnClick.h"
#include "app/analytics/AnalyticsEventOnEnable.h"
#include "app/analytics/FirebaseAnalyticsProvider.h"
#include "app/analytics/QyrAnalytics.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/engine/EngineTestSupport.h"
#include "platform/ui/Button.h"

namespace {

std::vector<std::string> Sent() {
  std::vector<std::string> names;
  for (const auto& event : platform::analytics::AnalyticsRecorder::Current().Events()) names.push_back(event.name);
  return names;
}

TEST(AnalyticsEventComponentsTest, ReactivatedButtonReportsEachClickOnce) {
  platform::testing::DeviceFixture fixture;
  QyrAnalytics::AddProvider(std::make_shared<FirebaseAnalyticsProvider>());
  auto object = platform::SceneObject::Create("Share");
  auto button = object->AddComponent<platform::ui::Button>();
  object->AddComponent<AnalyticsEventOnClick>()->parameter = "CODE_SHARE";
  button->Press();
  // Switching the object off and on would leave two click handlers if enabling subscribed again
  // without disabling having unsubscribed; the second press would then add two names.
  object->SetActive(false);
  object->SetActive(true);
  button->Press();
  EXPECT_EQ(Sent(), (std::vector<std::string>{"BUTTON_CODE_SHARE", "BUTTON_CODE_SHARE"}));
}

TEST(AnalyticsEventComponentsTest, PanelReportsItsScreenAtEachActivation) {
  platform::testing::DeviceFixture fixture;
  QyrAnalytics::AddProvider(std::make_shared<FirebaseAnalyticsProvider>());
  auto object = platform::SceneObject::Create("Panel");
  // Inactive before the component is added, so that its parameter is set by the time it is first
  // enabled.
  object->SetActive(false);
  object->AddComponent<AnalyticsEventOnEnable>()->parameter = "Garage";
  EXPECT_TRUE(Sent().empty());
  object->SetActive(true);
  object->SetActive(false);
  object->SetActive(true);
  EXPECT_EQ(Sent(), (std::vector<std::string>{"SCREEN_Garage", "SCREEN_Garage"}));
}

}  // namespace
