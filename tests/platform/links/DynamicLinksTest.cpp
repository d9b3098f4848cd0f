/*
 * Drives incoming links through a simulated device: a delivered link is queued, handed to
 * subscribers when frames run, and kept while nobody listens. Subscribers append to a list in the
 * fixture, so both content and order of arrival are compared.
 */
#include <gtest/gtest.h>

#include "platform/engine/EngineTestSupport.h"
#include "platform/links/DynamicLinks.h"
#include "platform/os/OsServices.h"

namespace platform::links {
namespace {

class DynamicLinksTest : public ::testing::Test {
 protected:
  platform::testing::DeviceFixture fixture;
  // Members are built in declaration order, so the device fixture has to stay above this lookup.
  DynamicLinks& links = DynamicLinks::Current();
  std::vector<std::string> received;
};

TEST_F(DynamicLinksTest, ALaunchLinkFillsTheIntentAndWaitsForAListener) {
  const std::string LINK = "https://vantrel.page.link?link=https://vantrel.example/vantrel://invite?code=AB12";
  links.DeliverAtLaunch(LINK);
  auto& os = os::OsServices::Current();
  EXPECT_EQ(os.AbsoluteUrl(), LINK);
  EXPECT_EQ(os.LaunchIntentExtras().count(DYNAMIC_LINK_DATA_EXTRA), 1u);
  EXPECT_EQ(os.LaunchIntentExtras().count(REFERRAL_BUNDLE_EXTRA), 1u);

  // Two frames without a subscriber must leave the link pending, not drop it.
  fixture.Frame();
  fixture.Frame();
  EXPECT_EQ(links.Pending(), 1u);
  links.OnDynamicLinkReceived.Subscribe([this](const std::string& url) { received.push_back(url); });
  links.Deliver("vantrel://invite?code=CD34");
  fixture.Frame();
  EXPECT_EQ(received, (std::vector<std::string>{LINK, "vantrel://invite?code=CD34"}));
  EXPECT_EQ(links.Pending(), 0u);
}

TEST_F(DynamicLinksTest, AThrowingListenerDoesNotHoldBackLaterLinks) {
  links.OnDynamicLinkReceived.Subscribe([this](const std::string& url) {
    received.push_back(url);
    // Thrown after the push_back, so "first" is still recorded; the exception becomes one log
    // entry.
    if (url == "first") throw std::runtime_error("bad link");
  });
  links.Deliver("first");
  links.Deliver("second");
  fixture.Frame();
  fixture.Frame();
  EXPECT_EQ(received, (std::vector<std::string>{"first", "second"}));
  EXPECT_EQ(fixture.device.GetLog().Count(LogType::Exception), 1);
}

}  // namespace
}  // namespace platform::links
