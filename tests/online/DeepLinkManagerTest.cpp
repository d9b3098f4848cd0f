/*
 * Runs the link manager, the code sharer and the party joiner on one simulated device. Links enter
 * through the OS services or the dynamic link service, the manager holds the latest invite, and
 * HeldCode reads it back. The joiner then takes the held code, types it and presses the join
 * button. Calls to the device's services go through On(0, ...), and frames are stepped where the
 * reaction comes later.
 */
#include <gtest/gtest.h>

#include "OnlineTestSupport.h"
#include "online/DeepLinkManager.h"
#include "online/DeepLinkPartyJoiner.h"
#include "online/GameCodeSharer.h"
#include "platform/links/DynamicLinks.h"
#include "platform/os/OsServices.h"

namespace online::testing {
namespace {

using platform::os::OsServices;

// Gives an empty string when there is no manager or no held data, so a failed hold shows up as a
// plain mismatch.
std::string HeldCode(OnlineFixture& f) {
  return f.On(0, [] {
    std::string code;
    const auto links = DeepLinkManager::Instance();
    if (links && links->HasDeeplinkData()) links->CurrentDeepLinkData()->TryGetInviteCode(code);
    return code;
  });
}

TEST(DeepLinkManagerTest, HoldsTheLatestInviteFromAnySourceAndAnnouncesIt) {
  OnlineFixture f(OnlineFixture::Config(1));
  int raised = 0;
  // The handler refers to a local counter, so the event is cleared at the end of the test, before
  // that counter goes away.
  f.On(0, [&] { DeepLinkManager::OnDeepLinkActivatedEvent().Subscribe([&] { ++raised; }); });
  f.On(0, [] { OsServices::Current().OpenLinkWhileRunning("vantrel://invite?code=ABC234"); });
  EXPECT_EQ(HeldCode(f), "ABC234");
  // A link that is not an invite neither replaces the held code nor raises the event, which is why
  // the count below is 2 after three links.
  f.On(0, [] { OsServices::Current().OpenLinkWhileRunning("vantrel://settings"); });
  EXPECT_EQ(HeldCode(f), "ABC234");
  const std::string link = f.On(0, [] { return DeepLinkManager::Instance()->GetInviteDeepLink("XYZ987"); });
  f.On(0, [&] { platform::links::DynamicLinks::Current().Deliver(link); });
  f.harness.StepFor(0.1);
  EXPECT_EQ(HeldCode(f), "XYZ987");
  EXPECT_EQ(raised, 2);
  // When editing the intent fails, a newly delivered invite is not taken and the earlier code
  // stays.
  f.On(0, [] { OsServices::Current().SetIntentEditsFail(true); });
  f.On(0, [] { platform::links::DynamicLinks::Current().Deliver("vantrel://invite?code=QQQ222"); });
  f.harness.StepFor(0.1);
  EXPECT_EQ(HeldCode(f), "XYZ987");
  f.On(0, [] { DeepLinkManager::OnDeepLinkActivatedEvent().Clear(); });
}

TEST(DeepLinkManagerTest, TheLaunchLinkIsHeldAndASecondManagerRemovesItself) {
  platform::sim::HarnessConfig config = OnlineFixture::Config(1);
  const auto install = config.install;
  // The launch link is set before the usual install runs, so it is already there when the scene's
  // manager looks for it. The old install function is copied first because this assignment
  // replaces it.
  config.install = [install](platform::Device& device) {
    OsServices::Current().SetLaunchIntent("vantrel://invite?code=ABC234");
    install(device);
  };
  OnlineFixture f(config);
  EXPECT_EQ(HeldCode(f), "ABC234");
  const auto first = f.On(0, [] { return DeepLinkManager::Instance(); });
  const auto extra = f.On(0, [] {
    auto object = platform::SceneObject::Create("Extra");
    object->AddComponent<DeepLinkManager>();
    return object;
  });
  f.harness.StepFrames(2);
  // The handle turns false once its object is destroyed, so the second manager has taken its whole
  // object with it.
  EXPECT_FALSE(extra);
  EXPECT_TRUE(f.On(0, [] { return DeepLinkManager::Instance(); }) == first);
}

TEST(DeepLinkManagerTest, SharingACodeSendsTheMessageWithItsInviteLink) {
  OnlineFixture f(OnlineFixture::Config(1));
  f.On(0, [] { GameCodeSharer::ShareCode("ABC234"); });
  const auto shares = f.On(0, [] { return OsServices::Current().Shares(); });
  ASSERT_EQ(shares.size(), 1u);
  EXPECT_EQ(shares[0].title, "Partager le code");
  const std::string start = "Voici le code pour me rejoindre sur Vantrel: ABC234\nOu clique sur ce lien: ";
  // Must hold before the next step, which takes everything after this prefix as the link.
  ASSERT_EQ(shares[0].text.rfind(start, 0), 0u) << shares[0].text;
  const auto link = shares[0].text.substr(start.size());
  const auto data = f.On(0, [&] { return DeepLinkBuilder(DeepLinkConfig::LoadDefault()).ParseLink(link); });
  std::string code;
  ASSERT_TRUE(data && data->TryGetInviteCode(code));
  EXPECT_EQ(code, "ABC234");
}

}  // namespace
}  // namespace online::testing

namespace online::testing {
namespace {

TEST(DeepLinkPartyJoinerTest, AHeldCodeIsTypedAndJoinedOnce) {
  OnlineFixture f(OnlineFixture::Config(1));
  int clicks = 0;
  const auto joiner = f.On(0, [&] {
    auto object = platform::SceneObject::Create("Joiner");
    auto component = object->AddComponent<DeepLinkPartyJoiner>();
    component->input = object->AddComponent<platform::ui::InputField>();
    component->joinCodeButton = object->AddComponent<platform::ui::Button>();
    component->joinCodeButton->onClick.AddListener([&] { ++clicks; });
    // The field and button are wired and the link opened within one action, before any frame lets
    // the joiner run.
    OsServices::Current().OpenLinkWhileRunning("vantrel://invite?code=ABC234");
    return component;
  });
  f.harness.StepFrames(2);
  EXPECT_EQ(joiner->input->GetText(), "ABC234");
  EXPECT_EQ(clicks, 1);
  EXPECT_FALSE(f.On(0, [] { return DeepLinkManager::Instance()->HasDeeplinkData(); }));
  // The joiner acts once: a second invite causes no click and stays held by the manager.
  f.On(0, [] { OsServices::Current().OpenLinkWhileRunning("vantrel://invite?code=XYZ987"); });
  f.harness.StepFrames(2);
  EXPECT_EQ(clicks, 1);
  EXPECT_TRUE(f.On(0, [] { return DeepLinkManager::Instance()->HasDeeplinkData(); }));
}

}  // namespace
}  // namespace online::testing
