/*
 * Tests the play button's two duties: reporting a click to analytics under its visible label, and
 * changing that label when the static groupsChanged event fires. The event is heard while the
 * button is enabled.
 */
#include <gtest/gtest.h>

#include <memory>

#include "app/analytics/FirebaseAnalyticsProvider.h"
#include "app/analytics/QyrAnalytics.h"
#include "app/launcher/CreateGameButton.h"
#include "platform/analytics/AnalyticsRecorder.h"
#include "platform/engine/EngineTestSupport.h"

namespace {

struct ButtonFixture : platform::testing::DeviceFixture {
  platform::Ref<platform::SceneObject> object = platform::SceneObject::Create("Play");
  // Label and button are built from object, so the three members must keep this order.
  platform::Ref<platform::ui::Text> label = object->AddComponent<platform::ui::Text>();
  platform::Ref<CreateGameButton> button = object->AddComponent<CreateGameButton>();
  ButtonFixture() {
    label->SetText("JOUER");
    button->buttonText = label;
  }
};

TEST(CreateGameButtonTest, ClickReportsTheCurrentLabel) {
  ButtonFixture fixture;
  // The click reaches the recorder through this provider, so it is registered first.
  QyrAnalytics::AddProvider(std::make_shared<FirebaseAnalyticsProvider>());
  fixture.button->OnClick();
  const auto& events = platform::analytics::AnalyticsRecorder::Current().Events();
  ASSERT_EQ(events.size(), 1U);
  EXPECT_EQ(events.front().name, "BUTTON_JOUER");
}

TEST(CreateGameButtonTest, LabelFollowsTheDuosWhileEnabled) {
  ButtonFixture fixture;
  CreateGameButton::groupsChanged().Invoke(true);
  EXPECT_EQ(fixture.label->GetText(), "NOUVEAU DUO");
  fixture.button->SetEnabled(false);
  // A disabled button misses this change and keeps its label. Enabling it again does not replay
  // the event, so the test fires it once more to get JOUER back.
  CreateGameButton::groupsChanged().Invoke(false);
  EXPECT_EQ(fixture.label->GetText(), "NOUVEAU DUO");
  fixture.button->SetEnabled(true);
  CreateGameButton::groupsChanged().Invoke(false);
  EXPECT_EQ(fixture.label->GetText(), "JOUER");
}

}  // namespace
