/*
 * Checks a push client and the service that routes messages to devices by token. Both work across
 * frames: setting a token or sending a message only queues work, and requests complete and events
 * fire when the device's next frames run. Each device has its own client, reached through
 * Current() while that device is in scope.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/messaging/PushMessaging.h"
#include "platform/messaging/PushService.h"

namespace platform::messaging {
namespace {

class PushMessagingTest : public ::testing::Test {
 protected:
  platform::testing::DeviceFixture fixture;
  PushMessaging& push = PushMessaging::Current();
};

TEST_F(PushMessagingTest, TokensArriveAtTheNextFrame) {
  // Asked before a token was set, the request still completes at the next frame instead of waiting
  // for one.
  auto empty = push.GetTokenAsync();
  fixture.Frame();
  EXPECT_EQ(empty.Result(), "");

  std::vector<std::string> received;
  push.OnTokenReceived.Subscribe([&](const std::string& token) { received.push_back(token); });
  push.SetToken("tok-1");
  // Setting the same token again must not raise a second event.
  push.SetToken("tok-1");
  auto token = push.GetTokenAsync();
  EXPECT_FALSE(token.IsCompleted());
  EXPECT_TRUE(received.empty());
  fixture.Frame();
  EXPECT_EQ(token.Result(), "tok-1");
  EXPECT_EQ(received, std::vector<std::string>{"tok-1"});

  push.SetTokenFailure("SERVICE_NOT_AVAILABLE");
  auto failed = push.GetTokenAsync();
  fixture.Frame();
  // The failure is stored in the request and comes out when its result is read.
  EXPECT_THROW(failed.Result(), PushTokenError);
}

TEST_F(PushMessagingTest, TheServiceRoutesMessagesByToken) {
  Device mate(DeviceConfig{.name = "mate"});
  PushService service;
  service.Register(fixture.device, "tok-a");
  service.Register(mate, "tok-b");

  std::vector<std::string> seen;
  push.OnMessageReceived.Subscribe(
      [&](const PushMessage& message) { seen.push_back(message.from + ":" + message.data.at(0).second); });
  PushMessage confirmation{"backend", {{"message", "Push notifications registered successfully"}}, true, "", ""};
  EXPECT_TRUE(service.Send("tok-a", confirmation));
  EXPECT_FALSE(service.Send("tok-unknown", confirmation));
  fixture.Frame();  // the service's hand-over
  fixture.Frame();  // the client raises it
  EXPECT_EQ(seen, std::vector<std::string>{"backend:Push notifications registered successfully"});
  EXPECT_TRUE(push.Received().back().hasNotification);

  // Two frames are enough for a delivery, so an empty list afterwards shows that the message went
  // to the other device only.
  mate.Frame(0.1);
  mate.Frame(0.1);
  // From here Current() returns the client of mate, while push still refers to the fixture's
  // client.
  Device::Scope scope(mate);
  EXPECT_EQ(PushMessaging::Current().Token(), "tok-b");
  EXPECT_TRUE(PushMessaging::Current().Received().empty());
  service.Unregister(mate);
  EXPECT_FALSE(service.Send("tok-b", confirmation));
}

}  // namespace
}  // namespace platform::messaging
