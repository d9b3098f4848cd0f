/*
 * Checks on one signed-in device how push registration and message logging behave when InitFcm is
 * called repeatedly, without a token, or after a failed request. The tests set a token on the
 * messaging service, call InitFcm and step the harness so the request can complete. Results are
 * read from the backend's call log, its stored token and the device log. The last test covers the
 * rule that one manager instance survives.
 */
#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "online/PushNotificationsManager.h"
#include "platform/backend/EmbeddedBackend.h"
#include "platform/messaging/PushMessaging.h"

namespace online::testing {
namespace {

using platform::messaging::PushMessaging;

constexpr const char* TOKEN = "fcm-token-7f3a9c1e5b2d4f6a8c0e";

struct PushFixture : OnlineFixture {
  PushFixture() : OnlineFixture(Config(1)) {
    player = SignIn(0);
    // Enabled after the sign-in, so the log starts without the login's own requests.
    harness.Backend().Server().SetCallLogEnabled(true);
  }
  int Registrations() {
    int count = 0;
    for (const auto& entry : harness.Backend().Server().CallLog())
      count += entry.call == "AndroidDevicePushNotificationRegistration";
    return count;
  }
  // Counts log entries that contain the text; an entry that holds it twice still counts once.
  int Lines(const std::string& text) {
    int count = 0;
    for (const auto& entry : Log(0).Entries()) count += entry.message.find(text) != std::string::npos;
    return count;
  }
  std::string player;
};

TEST(PushNotificationsManagerTest, TwoStartsRegisterOnceAndLogEachMessageOnce) {
  PushFixture f;
  f.On(0, [] { PushMessaging::Current().SetToken(TOKEN); });
  // Both starts run before any step, so the second arrives while the first registration has had no
  // time to finish. Each logs a "PushToken: " line, yet a single request goes out.
  f.On(0, [] {
    PushNotificationsManager::InitFcm();
    PushNotificationsManager::InitFcm();
  });
  f.harness.StepFor(1);
  EXPECT_EQ(f.Registrations(), 1);
  EXPECT_EQ(f.harness.Backend().Server().InspectPushToken(f.player), TOKEN);
  EXPECT_EQ(f.Lines("PushToken: "), 2);
  f.On(0, [] { PushMessaging::Current().Deliver({.from = "backend", .data = {{"kind", "hello"}}}); });
  f.harness.StepFor(0.1);
  // A second start must not add a second message listener, which would double these lines.
  EXPECT_EQ(f.Lines("PlayFab: Received a new message from: backend"), 1);
  EXPECT_EQ(f.Lines("PlayFab data element: kind,hello"), 1);
  for (const auto& entry : f.Log(0).Entries()) EXPECT_EQ(entry.message.find(TOKEN), std::string::npos) << entry.message;
}

TEST(PushNotificationsManagerTest, AnEmptyTokenOrAFailedRegistrationLeavesRoomForALaterOne) {
  PushFixture f;
  f.On(0, [] { PushNotificationsManager::InitFcm(); });
  f.harness.StepFor(0.5);
  EXPECT_EQ(f.Registrations(), 0);

  f.On(0, [] { PushMessaging::Current().SetToken(TOKEN); });
  // With times = 1 the failure is used up by the next registration, so the third InitFcm reaches a
  // working backend. It also shows that a failed attempt does not mark the device as registered.
  f.harness.Backend().Server().InjectFailure(
      {.call = "AndroidDevicePushNotificationRegistration", .message = "push store down", .times = 1});
  f.On(0, [] { PushNotificationsManager::InitFcm(); });
  f.harness.StepFor(0.5);
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Error,
                                "Android Push Registration failed. InternalServerError: push store down"));
  EXPECT_FALSE(f.harness.Backend().Server().InspectPushToken(f.player));

  f.On(0, [] { PushNotificationsManager::InitFcm(); });
  f.harness.StepFor(0.5);
  EXPECT_EQ(f.harness.Backend().Server().InspectPushToken(f.player), TOKEN);
  EXPECT_TRUE(f.Log(0).Contains(platform::LogType::Log, "PlayFab: Push Registration Successful"));
}

TEST(PushNotificationsManagerTest, ASecondManagerDestroysItsOwnObject) {
  OnlineFixture f(OnlineFixture::Config(1));
  const auto first = f.On(0, [] { return PushNotificationsManager::Instance(); });
  const auto extra = f.On(0, [] {
    auto object = platform::SceneObject::Create("OtherScenePush");
    object->AddComponent<PushNotificationsManager>();
    return object;
  });
  // The extra object is given two frames to go away. The handle held by the test then reads false,
  // although the variable itself still exists.
  f.harness.StepFrames(2);
  EXPECT_FALSE(extra);
  EXPECT_TRUE(f.On(0, [] { return PushNotificationsManager::Instance(); }) == first);
}

}  // namespace
}  // namespace online::testing
